/*
 * Tests the cross-table consistency check over stored Tables 1 to 5 and the workbook built from
 * its report. Each test stores farm rows in a temporary program folder seeded with demo farms,
 * runs checkConsistency for a region code (empty for all regions) and a year, and compares the
 * findings or the report's titles and texts with expected values. Expected and found() reduce each
 * finding to its message and two values so that gtest can compare whole lists, and operator== and
 * PrintTo make a mismatch readable. The last two tests pass the report to consistencyWorkbook,
 * save it as xlsx and read the cells and print settings back.
 */
#include "FarmRows.h"
#include "StoredColumns.h"
#include "TempProgramFolder.h"
#include "PrintedPages.h"
#include "XlsxReadBack.h"
#include "domain/consistency/ConsistencyCheck.h"
#include "domain/consistency/ConsistencyWorkbook.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

using namespace CrossTableMessages;

// 40 cows (30 purebred and 4th generation, 10 3rd generation) and 3 breeding bulls in every table.
const StoredColumns kHerd = {{{1, "tm108"}, 3},  {{1, "tm122"}, 40}, {{1, "tm123"}, 30}, {{1, "tm124"}, 10},
                             {{2, "tm207"}, 40}, {{2, "tm214"}, 3},  {{3, "tm331"}, 40}, {{4, "tm401"}, 10},
                             {{4, "tm405"}, 10}, {{4, "tm409"}, 10}, {{4, "tm416"}, 4},  {{4, "tm420"}, 3},
                             {{4, "tm424"}, 3},  {{4, "tm431"}, 20}, {{4, "tm435"}, 15}, {{4, "tm439"}, 5},
                             {{5, "tm553"}, 3}};

// One finding as the tests compare it: left and right are the values in the order the message
// names their tables, so cows2 with 0 and 40 means Table 2 holds 0 and Table 1 holds 40.
struct Expected {
    QString message;
    qint64 left;
    qint64 right;
};

class ConsistencyCheckTest : public ::testing::Test {
protected:
    // The demo farms let stored codes resolve to region, district, farm, category and breed names,
    // which the title and scope tests read back.
    void SetUp() override { home.addDemoFarms(); }

    // Stores the given columns of Tables 1 to 5 under the title; every table of `tables` gets a row.
    void storeTitle(const FarmTitle& title, const StoredColumns& columns, QList<int> tables = {1, 2, 3, 4, 5}) {
        // A table listed in `tables` that has none of the given columns still gets a row with no
        // cells, so its title exists in that table.
        for (int table : tables) {
            QVariantMap cells;
            // key.first is the table number and key.second the column name; only the current
            // table's columns go into its row.
            for (const auto& [key, value] : columns)
                if (key.first == table)
                    cells.insert(key.second, value);
            storeFarmRow(home.db(), table, title, cells);
        }
    }

    // Keeps the report's order of findings, so any test comparing against it also fixes the order
    // in which comparisons and titles are reported.
    static QList<Expected> found(const ConsistencyReport& report) {
        QList<Expected> list;
        for (const ConsistencyFinding& f : report.findings)
            list << Expected{f.message(), f.leftValue, f.rightValue};
        return list;
    }

    TempProgramFolder home;
};

// EXPECT_EQ on QList<Expected> needs this element comparison, and PrintTo is the hook gtest calls
// to print each element when the lists differ.
bool operator==(const Expected& a, const Expected& b) {
    return a.message == b.message && a.left == b.left && a.right == b.right;
}
void PrintTo(const Expected& e, std::ostream* os) { *os << e.message.toStdString() << " " << e.left << "/" << e.right; }

// Title khm 2 also gets rows in Tables 6 to 9 without cells, and khm 3 has only an empty Table 8
// row. Its Tables 1 to 5 all read as zero and so agree, yet it is still counted among the three
// titles checked.
TEST_F(ConsistencyCheckTest, AgreeingTitlesGiveNoFinding) {
    storeTitle({.khm = 1}, kHerd);
    storeTitle({.khm = 2}, kHerd, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    storeFarmRow(home.db(), 8, {.khm = 3});
    const ConsistencyReport report = checkConsistency(home.db(), "56", "2026");
    EXPECT_TRUE(report.findings.isEmpty());
    EXPECT_EQ(report.titleCount(), 3);
    EXPECT_EQ(findingsCountText(report), "Найдено расхождений: 0 (проверено заголовков: 3).");
}

// Each comparison found once, with both windows' messages and the values in the order the message
// names their tables; three values that must all agree (bulls of Tables 1, 2 and 5) break two
// comparisons when one of them differs.
TEST_F(ConsistencyCheckTest, EachKindOfDisagreementIsFoundOnceWithItsValues) {
    // Each case names the one column it changes from kHerd and the findings that single change
    // must produce, with their values.
    const struct {
        const char* name;
        StoredColumns change;
        QList<Expected> expected;
    } cases[] = {
        {"Table 2 cows", {{{2, "tm207"}, 39}}, {{cows2, 39, 40}}},
        {"Table 3 cows", {{{3, "tm331"}, 41}}, {{cows3, 41, 40}}},
        {"Table 4 all cows", {{{4, "tm431"}, 21}}, {{total4, 41, 40}}},
        {"Table 4 purebred", {{{4, "tm401"}, 11}}, {{pure4, 31, 30}}},
        {"Table 4 3rd generation", {{{4, "tm424"}, 2}}, {{third4, 9, 10}}},
        {"Table 1 bulls", {{{1, "tm108"}, 4}}, {{bulls2, 3, 4}, {bulls5, 3, 4}}},
        {"Table 2 bulls", {{{2, "tm214"}, 4}}, {{bulls2, 4, 3}, {bulls25, 4, 3}}},
        {"Table 5 bulls", {{{5, "tm553"}, 5}}, {{bulls5, 5, 3}, {bulls25, 3, 5}}},
    };
    // Each case uses a fresh folder, so the rows stored by earlier cases cannot add findings or
    // titles to this one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder fresh;
        fresh.addDemoFarms();
        for (int table = 1; table <= 5; ++table) {
            QVariantMap cells;
            // Worked numbers: the Table 4 values 41, 31 and 9 in the cases equal the sums 21+15+5,
            // 11+10+10 and 4+3+2 of the shown Table 4 columns after the change.
            for (const auto& [key, value] : with(kHerd, c.change))
                if (key.first == table)
                    cells.insert(key.second, value);
            // The empty title stores every table under the default title, so all five rows of a
            // case belong to one title.
            storeFarmRow(fresh.db(), table, {}, cells);
        }
        EXPECT_EQ(found(checkConsistency(fresh.db(), "56", "2026")), c.expected);
    }
}

// Only Table 1 holds cows (tm122 = 40), so exactly the three comparisons against that column fail.
// The bulls, purebred and 3rd-generation comparisons see zero on both sides and stay silent.
TEST_F(ConsistencyCheckTest, OnlyTable1StoredComparesWithZeroAndNamesTheTitle) {
    storeTitle({.khm = 2, .porm = 3}, {{{1, "tm122"}, 40}}, {1});
    // An empty region code widens the scope to every region.
    const ConsistencyReport report = checkConsistency(home.db(), "", "2026");
    EXPECT_EQ(found(report), (QList<Expected>{{cows2, 0, 40}, {cows3, 0, 40}, {total4, 0, 40}}));
    const ConsistencyFinding& first = report.findings.first();
    const NamedTitle& title = report.titleOf(first);
    EXPECT_EQ(QStringList({title.region, title.district, title.farm, title.category, title.breed, title.title.godm}),
              QStringList({"Оренбургская область", "Адамовский", "ООО Степное", "Племенные репродукторы",
                           "Герефордская", "2026"}));
    // The message names Table 2 first, so leftTable is 2 and its value is Table 2's 0.
    EXPECT_EQ((std::pair<int, int>(first.leftTable, first.rightTable)), std::pair(2, 1)) << "as the message names them";
    // Table 4 is not stored: its comparison is corrected on Table 1.
    EXPECT_EQ(report.findings.last().tableToCorrect, 1);
    // Entry 6 of the finding's texts is the pair of tables, and the entries from 8 on are the two
    // values, each prefixed by its table's name. Entry 7 is left out of the comparison.
    EXPECT_EQ(findingTexts(report, first).mid(6, 1) + findingTexts(report, first).mid(8),
              (QStringList{"Таблица 2 – Таблица 1", "Таблица 2: 0", "Таблица 1: 40"}));
}

TEST_F(ConsistencyCheckTest, ScopeIsOneYearAndOneRegionOrAll) {
    // Adds a district and a farm in region 57, so a title stored under oblm 57 resolves to names
    // and only the all-regions run lists it.
    home.db().execute("INSERT INTO kodra(kodr,kodraj,im) VALUES(57,1,'Болховский')");
    home.db().execute("INSERT INTO kodxoz(kodr,kodraj,kodx,im) VALUES(57,1,1,'СПК Рассвет')");
    // Each title stores only Table 2's cows (1 against Table 1's 0), so each title gives exactly
    // one cows2 finding and the farm list shows which titles fall in scope. The default year is
    // 2026.
    storeTitle({.khm = 3}, {{{2, "tm207"}, 1}}, {2});
    storeTitle({.khm = 1, .godm = 2025}, {{{2, "tm207"}, 1}}, {2});
    storeTitle({.oblm = 57}, {{{2, "tm207"}, 1}}, {2});
    storeTitle({.rnm = 3, .khm = 2}, {{{2, "tm207"}, 1}}, {2});

    // The farm name of each finding, in report order.
    const auto farms = [](const ConsistencyReport& r) {
        QStringList names;
        for (const ConsistencyFinding& f : r.findings)
            names << r.titleOf(f).farm;
        return names;
    };
    EXPECT_EQ(farms(checkConsistency(home.db(), "56", "2026")), (QStringList{"КФХ Иванов", "СПК Колос"}));
    EXPECT_EQ(farms(checkConsistency(home.db(), "", "2026")), (QStringList{"КФХ Иванов", "СПК Колос", "СПК Рассвет"}));
    // Only the khm 1 title stored for 2025 falls in that year.
    EXPECT_EQ(farms(checkConsistency(home.db(), "56", "2025")), QStringList{"СПК Заря"});
    EXPECT_TRUE(checkConsistency(home.db(), "56", "2024").findings.isEmpty());
}

// The tables are read in title order and matched by it: a title the engine orders otherwise (an
// empty category code, named by a category without a code) is matched across the tables all the
// same, and the titles are listed by their names.
TEST_F(ConsistencyCheckTest, TitlesOutOfTheEnginesOrderAreMatchedAcrossTablesAndListedByName) {
    // A category row with a NULL code gives the title whose kkhm becomes NULL a name to be listed
    // by.
    home.db().execute("INSERT INTO kodkx(kkx,imy) VALUES(NULL,'Без категории')");
    const StoredColumns fewerCows = with(kHerd, {{{2, "tm207"}, 39}});
    storeTitle({.kkhm = 99}, fewerCows);
    storeTitle({.kkhm = 22}, fewerCows);
    // storeTitle takes a numeric code, so the NULL is set afterwards by SQL in all five tables.
    // Otherwise the title would not match across the tables.
    for (int table = 1; table <= 5; ++table)
        home.db().execute(QStringLiteral("UPDATE tmjs%1 SET kkhm=NULL WHERE kkhm=99").arg(table));
    const ConsistencyReport report = checkConsistency(home.db(), "56", "2026");
    EXPECT_EQ(found(report), (QList<Expected>{{cows2, 39, 40}, {cows2, 39, 40}}));
    ASSERT_EQ(report.titleCount(), 2);
    EXPECT_EQ(report.title(0).category, "Без категории");
    EXPECT_EQ(report.title(1).category, "Племенные репродукторы");
    // The NULL category reads back as an empty code, and its title is listed first.
    EXPECT_EQ(report.titleOf(report.findings[0]).title.kkhm, "");
}

TEST_F(ConsistencyCheckTest, WorkbookHasHeadingCountAndOneRowAFinding) {
    // Table 1 alone under the default title gives the three findings cows2, cows3 and total4,
    // which fill rows 4 to 6 of the sheet.
    storeTitle({}, {{{1, "tm122"}, 40}}, {1});
    const ConsistencyReport report = checkConsistency(home.db(), "56", "2026");
    const QString path = saveXlsxToDoc(consistencyWorkbook(report, "Оренбургская область", "2026"), home.path(),
                                       QString::fromLatin1(kConsistencyWorkbookFile));
    // The file name comes from kConsistencyWorkbookFile and is saved under the folder's doc
    // directory.
    EXPECT_TRUE(path.endsWith("doc/check.xlsx"));
    const QJsonObject cells = sheetOf(readXlsx(path), "Проверка").value("cells").toObject();
    const auto value = [&cells](const char* cell) { return cells.value(cell).toObject().value("value").toVariant(); };
    EXPECT_EQ(value("A1").toString(), "Проверка согласованности таблиц: Оренбургская область, 2026 год");
    EXPECT_EQ(value("A2").toString(), "Найдено расхождений: 3 (проверено заголовков: 1).");
    EXPECT_EQ(value("H3").toString(), "Сообщение");
    EXPECT_EQ(value("C4").toString(), "СПК Заря");
    EXPECT_EQ(value("H4").toString(), cows2);
    // The values are numbers, in the message's order, each shown with its table's name.
    EXPECT_EQ(value("G4").toString(), "Таблица 2 – Таблица 1");
    EXPECT_EQ(value("I3").toString(), "В первой таблице");
    // The cells hold plain numbers. The number formats below prefix each value with its table's
    // name, so the sheet still shows "Таблица 2: 0" while the cell stays numeric.
    EXPECT_EQ(value("I4").toInt(), 0);
    EXPECT_EQ(value("J4").toInt(), 40);
    EXPECT_EQ(cells.value("I4").toObject().value("numberFormat").toString(), "\"Таблица 2: \"0");
    EXPECT_EQ(cells.value("J4").toObject().value("numberFormat").toString(), "\"Таблица 1: \"0");
    // Row 6 is the third finding, total4, whose right value is Table 1's 40.
    EXPECT_EQ(value("J6").toInt(), 40);
    // Nothing after row 6: exactly one row per finding under the three heading rows.
    EXPECT_FALSE(value("A7").isValid());
}

// The findings flow over the pages under the repeated heading, every column across the paper.
TEST_F(ConsistencyCheckTest, WorkbookPrintsAllColumnsUnderTheHeadingOnEveryPage) {
    // The default title gives findings, and the agreeing khm 2 title adds none but is still
    // checked.
    storeTitle({}, {{{1, "tm122"}, 40}}, {1});
    storeTitle({.khm = 2}, kHerd);
    const ConsistencyReport report = checkConsistency(home.db(), "56", "2026");
    ASSERT_FALSE(report.findings.isEmpty());
    const Workbook book = consistencyWorkbook(report, "Оренбургская область", "2026");
    EXPECT_EQ(sheetsOverflowingPaper(book), QStringList{});
    const QJsonObject sheet = sheetOf(
        readXlsx(saveXlsxToDoc(book, home.path(), QString::fromLatin1(kConsistencyWorkbookFile))), "Проверка");
    // Rows 1 to 3 (heading, count and column headings) repeat at the top of every printed page.
    EXPECT_EQ(sheet.value("printTitleRows").toString(), "$1:$3");
    EXPECT_TRUE(sheet.value("fitToPage").toBool());
    EXPECT_EQ(sheet.value("fitToWidth").toInt(), 1);
    EXPECT_EQ(sheet.value("fitToHeight").toInt(), 0) << "as many pages down as the findings need";
    EXPECT_EQ(sheet.value("orientation").toString(), "landscape");
    // Each program scales the columns to the paper by its own measure: Excel and LibreOffice with
    // Calibri's metric twin at a legible size, LibreOffice without it smaller but as wide.
    const PrintedPages excel = printedPages(sheet, WidthMeasure::Calibri);
    // The same sheet measured as LibreOffice would without Calibri's metric twin.
    const PrintedPages widest = printedPages(sheet, WidthMeasure::Widest);
    // The smallest printed number size under the Calibri measure must stay at least 7.5.
    EXPECT_GE(excel.smallestNumbers.front(), 7.5);
    for (const PrintedPages& printed : {excel, widest})
        EXPECT_LE(printed.width, printed.paperWidth + 0.5);
}

} // namespace
