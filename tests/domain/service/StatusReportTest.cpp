/*
 * Tests the status report. buildStatusReport fills a report table from farm rows stored in tables
 * 1 to 9, and statusReportRows reads that table back. buildStatusWorkbook turns those rows into a
 * sheet, which saveXlsxToDoc writes and readXlsx reads back for checking. Every table holding one
 * title is merged into one line of plus and minus marks, and the lines are numbered in title
 * order. buildStatusReport returns nullopt when it accepts the choice and a message when it
 * refuses it, so each test builds before it reads rows.
 */
#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "XlsxReadBack.h"
#include "domain/service/StatusReport.h"
#include "domain/service/StatusWorkbook.h"
#include "PrintedPages.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The region as the chooser names it; the expected lines show its rows with 56 in the region
// field.
const QString kRegion = QStringLiteral("Оренбургская область");
// A farm stored with this oblm lies outside kRegion, so only "Все регионы" lists it.
constexpr int kOtherRegion = 2; // Республика Башкортостан
// The first 16 fields of a line are its number, the six title codes (region, rnm, khm, kkhm, porm,
// year) and the nine table marks; the name fields start here.
constexpr int kMarkedFields = 16;

class StatusReportTest : public ::testing::Test {
protected:
    // One line of the report as text: number, the six title codes, the nine marks (the names that
    // follow are left to the test of names).
    QStringList lines() {
        QStringList all;
        // Reads through statusReportRows, so the result is whatever the latest buildStatusReport
        // left in the report table.
        for (const SqlRow& row : statusReportRows(home.db())) {
            QStringList fields;
            // Stops before kMarkedFields so that the trailing name fields stay out of the compared
            // text.
            for (int i = 0; i < kMarkedFields; ++i)
                fields << row.text(i);
            all << fields.join(u',');
        }
        return all;
    }

    // Each test gets its own temporary folder and database, so stored rows never carry over into
    // another test.
    TempProgramFolder home;
};

TEST_F(StatusReportTest, ATitleStoredOnlyInTable5IsMarkedThereAlone) {
    // A default title stored only in table 5 gives a + in the fifth of the nine mark fields and a
    // - in the other eight.
    storeFarmRow(home.db(), 5, FarmTitle{});
    EXPECT_EQ(buildStatusReport(home.db(), kRegion, "2026"), std::nullopt);
    EXPECT_EQ(lines(), QStringList{"1,56,1,1,22,2,2026,-,-,-,-,+,-,-,-,-"});
}

// After the described columns each line names the district, farm, farm category and breed, so
// titles that differ in a code alone are told apart; a code without a name leaves it empty.
TEST_F(StatusReportTest, EachLineNamesTheDistrictFarmCategoryAndBreedOfItsTitle) {
    // The demo farms supply the district, farm, category and breed names that the first expected
    // line shows.
    home.addDemoFarms();
    storeFarmRow(home.db(), 2, FarmTitle{});
    // khm 99 has no farm name in the demo data, so its farm field is empty; kkhm 21 and porm 3
    // name another category and breed.
    storeFarmRow(home.db(), 2, FarmTitle{.khm = 99, .kkhm = 21, .porm = 3});
    ASSERT_EQ(buildStatusReport(home.db(), kRegion, "2026"), std::nullopt);
    QStringList names;
    for (const SqlRow& row : statusReportRows(home.db())) {
        QStringList fields;
        // Reads from the first name field to the end of the row, leaving out the fields checked by
        // lines().
        for (int i = kMarkedFields; i < row.fieldCount(); ++i)
            fields << row.text(i);
        names << fields.join(u',');
    }
    EXPECT_EQ(names, (QStringList{"Адамовский,СПК Заря,Племенные репродукторы,Казахская белоголовая",
                                  "Адамовский,,Племенные заводы,Герефордская"}));
}

TEST_F(StatusReportTest, LinesAreNumberedInTitleOrderWhateverTableHoldsThem) {
    // Stored in an order unlike the report's, spread over tables found early and late.
    storeFarmRow(home.db(), 9, FarmTitle{.rnm = 2, .khm = 1});
    storeFarmRow(home.db(), 1, FarmTitle{.rnm = 1, .khm = 3});
    storeFarmRow(home.db(), 7, FarmTitle{.rnm = 1, .khm = 3});
    storeFarmRow(home.db(), 3, FarmTitle{.rnm = 1, .khm = 1, .porm = 5});
    storeFarmRow(home.db(), 8, FarmTitle{.rnm = 1, .khm = 1, .kkhm = 11});
    // Tables 1 and 8 hold the same title, so its single line carries + in both mark positions.
    storeFarmRow(home.db(), 1, FarmTitle{.rnm = 1, .khm = 1, .kkhm = 11});

    ASSERT_EQ(buildStatusReport(home.db(), kRegion, "2026"), std::nullopt);

    // Sorted by rnm, then khm, then the later codes: (1,1,11,2), (1,1,22,5), (1,3,22,2),
    // (2,1,22,2); the table numbers the rows were stored in play no part.
    EXPECT_EQ(lines(), (QStringList{"1,56,1,1,11,2,2026,+,-,-,-,-,-,-,+,-", "2,56,1,1,22,5,2026,-,-,+,-,-,-,-,-,-",
                                    "3,56,1,3,22,2,2026,+,-,-,-,-,-,+,-,-", "4,56,2,1,22,2,2026,-,-,-,-,-,-,-,-,+"}));
}

// Titles beyond what one statement stores go in numbered and marked like the first ones.
TEST_F(StatusReportTest, ManyTitlesAreNumberedAndMarkedThroughout) {
    QStringList expected;
    // Stores all 60 rows (45 in table 2, plus 15 in table 7 for each khm divisible by 3) in one
    // transaction.
    home.db().transaction([&] {
        for (int khm = 1; khm <= 45; ++khm) {
            storeFarmRow(home.db(), 2, FarmTitle{.khm = khm});
            if (khm % 3 == 0)
                storeFarmRow(home.db(), 7, FarmTitle{.khm = khm});
            // The line number equals khm because khm alone sets the order; for khm 6 the table 7
            // mark is +, for khm 4 it is -.
            expected << QStringLiteral("%1,56,1,%1,22,2,2026,-,+,-,-,-,-,%2,-,-").arg(khm).arg(khm % 3 ? "-" : "+");
        }
    });

    ASSERT_EQ(buildStatusReport(home.db(), kRegion, "2026"), std::nullopt);

    EXPECT_EQ(lines(), expected);
}

// An empty code is a title of its own, apart from a code of 0, and comes first on every engine;
// the tables holding it are still merged into one line.
TEST_F(StatusReportTest, ATitleWithAnEmptyCodeIsOneLineBeforeTheOthers) {
    // Table 1 keeps rnm 0, while the updates below leave tables 3 and 6 with NULL for the same
    // title.
    storeFarmRow(home.db(), 1, FarmTitle{.rnm = 0});
    storeFarmRow(home.db(), 3, FarmTitle{});
    storeFarmRow(home.db(), 6, FarmTitle{});
    // NULL prints as an empty field and forms a title separate from 0.
    home.db().execute("UPDATE tmjs3 SET rnm=NULL");
    home.db().execute("UPDATE tmjs6 SET rnm=NULL");

    ASSERT_EQ(buildStatusReport(home.db(), kRegion, "2026"), std::nullopt);

    // The NULL title comes first and merges tables 3 and 6; the 0 title follows with table 1
    // alone.
    EXPECT_EQ(lines(), (QStringList{"1,56,,1,22,2,2026,-,-,+,-,-,+,-,-,-", "2,56,0,1,22,2,2026,+,-,-,-,-,-,-,-,-"}));
}

TEST_F(StatusReportTest, RegionChoiceListsOneRegionOrAllOfThemForTheYear) {
    storeFarmRow(home.db(), 2, FarmTitle{});
    storeFarmRow(home.db(), 4, FarmTitle{.oblm = kOtherRegion});
    // A row for 2025 is left out of every 2026 report.
    storeFarmRow(home.db(), 6, FarmTitle{.godm = 2025});
    const struct {
        const char* region;
        QStringList lines;
    } cases[] = {
        {"Все регионы", {"1,2,1,1,22,2,2026,-,-,-,+,-,-,-,-,-", "2,56,1,1,22,2,2026,-,+,-,-,-,-,-,-,-"}},
        {"оренбургская ОБЛАСТЬ", {"1,56,1,1,22,2,2026,-,+,-,-,-,-,-,-,-"}},
        {"Оренбургская", {}},
        {"Оренбургская%", {}},
    };
    // The region name matches regardless of letter case, but a partial name or a trailing % lists
    // nothing, so neither a prefix nor a pattern is matched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        // The year " 2026 " has spaces around it and is still accepted.
        EXPECT_EQ(buildStatusReport(home.db(), QString::fromUtf8(c.region), " 2026 "), std::nullopt);
        EXPECT_EQ(lines(), c.lines);
    }
}

TEST_F(StatusReportTest, AnEmptyChoiceOrAYearNotOfFourDigitsEmptiesTheTableAndSaysSo) {
    storeFarmRow(home.db(), 1, FarmTitle{});
    const QString bothNeeded = QStringLiteral("Нужно выбрать оба параметра!");
    const struct {
        const char* region;
        const char* year;
        QString message;
    } cases[] = {{"", "2026", bothNeeded},
                 {"Все регионы", "", bothNeeded},
                 {"Все регионы", "  ", bothNeeded},
                 {"Все регионы", "26", "Год «26» должен состоять из четырех цифр."},
                 {"Все регионы", "20261", "Год «20261» должен состоять из четырех цифр."},
                 {"Все регионы", "2026 г", "Год «2026 г» должен состоять из четырех цифр."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.region) + "/" + c.year);
        // Rebuilds a valid one-line report first, so each case shows that a refusal empties the
        // table.
        ASSERT_EQ(buildStatusReport(home.db(), kRegion, "2026"), std::nullopt);
        ASSERT_EQ(lines().size(), 1);
        // A blank region or blank year gets bothNeeded; a year that is not four digits is quoted
        // back in its message.
        EXPECT_EQ(buildStatusReport(home.db(), QString::fromUtf8(c.region), QString::fromUtf8(c.year)), c.message);
        // A refused choice leaves the report table empty rather than keeping the earlier lines.
        EXPECT_TRUE(lines().isEmpty());
    }
}

TEST_F(StatusReportTest, WorkbookHoldsHeadingsAndTheLinesFromRowSixInColumnsAToT) {
    storeFarmRow(home.db(), 5, FarmTitle{});
    // khm 2 is stored in tables 1 and 9, so its line (the second) has + in the first and last mark
    // positions.
    storeFarmRow(home.db(), 1, FarmTitle{.khm = 2});
    storeFarmRow(home.db(), 9, FarmTitle{.khm = 2});
    ASSERT_EQ(buildStatusReport(home.db(), kRegion, "2026"), std::nullopt);

    // Written into the folder's doc subfolder under the kStatusWorkbookFile name.
    const QString path = saveXlsxToDoc(buildStatusWorkbook(statusReportRows(home.db())), home.path(),
                                       QString::fromLatin1(kStatusWorkbookFile));

    EXPECT_EQ(path, home.file("doc/spravka.xlsx"));
    const QJsonObject sheet = readXlsx(path).value("sheets").toArray().first().toObject();
    const QJsonObject cells = sheet.value("cells").toObject();
    const auto value = [&](const QString& cell) { return cells.value(cell).toObject().value("value").toVariant(); };
    EXPECT_EQ(value("A1").toString(), "С П Р А В К А");
    EXPECT_EQ(value("B5").toString(), "Код области");
    EXPECT_EQ(value("P5").toString(), "Таб 9");
    EXPECT_EQ(value("Q4").toString(), "Наименования");
    EXPECT_EQ(value("T5").toString(), "Порода");
    // Row 6 holds the first report line; columns Q and R are empty while S and T carry names, as
    // the rows read back give them.
    const QVariantList row6{1,   56,  1,   1,   22,  2,   2026, "-", "-", "-", "-", "+", "-", "-", "-", "-",
                            "",  "",  "Племенные репродукторы", "Казахская белоголовая"};
    const QVariantList row7{2,   56,  1,   2,   22,  2,   2026, "+", "-", "-", "-", "-", "-", "-", "-", "+",
                            "",  "",  "Племенные репродукторы", "Казахская белоголовая"};
    // Twenty columns: the 16 marked fields and the four names.
    const QString columns = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    for (int c = 0; c < columns.size(); ++c) {
        SCOPED_TRACE(columns.at(c).toLatin1());
        EXPECT_EQ(value(columns.at(c) + QString("6")).toString(), row6.at(c).toString());
        EXPECT_EQ(value(columns.at(c) + QString("7")).toString(), row7.at(c).toString());
    }
    // Nothing is written below the last line or to the right of column T.
    EXPECT_FALSE(cells.contains("A8"));
    EXPECT_FALSE(cells.contains("U6"));
}

TEST_F(StatusReportTest, AnEmptyReportGivesTheHeadingsAlone) {
    // With no build the report table holds nothing, so only the heading rows are written.
    const QJsonObject cells = readXlsx(saveXlsxToDoc(buildStatusWorkbook(statusReportRows(home.db())), home.path(),
                                                     QString::fromLatin1(kStatusWorkbookFile)))
                                  .value("sheets")
                                  .toArray()
                                  .first()
                                  .toObject()
                                  .value("cells")
                                  .toObject();
    EXPECT_TRUE(cells.contains("B5"));
    // B5 is a heading cell; A6 would hold the first line.
    EXPECT_FALSE(cells.contains("A6"));
}

// Forty titles a page under the repeated heading rows, at a scale that fits a page's width and
// height on its sheet of paper and prints every number whole at 7.5 points or more, in Excel and
// in LibreOffice with or without Calibri's metric twin (the scale is fixed).
TEST_F(StatusReportTest, ALongReportPrintsPagesOfFortyTitlesUnderTheHeading) {
    const struct {
        int titles;
        QJsonArray breaks;
    } cases[] = {{0, {}}, {40, {}}, {100, {45, 85}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titles);
        TempProgramFolder folder;
        for (int farm = 1; farm <= c.titles; ++farm)
            storeFarmRow(folder.db(), 1 + farm % 9, FarmTitle{.khm = farm});
        // With no titles the report is not built, so the table stays empty.
        if (c.titles > 0) {
            ASSERT_EQ(buildStatusReport(folder.db(), kRegion, "2026"), std::nullopt);
        }
        const Workbook book = buildStatusWorkbook(statusReportRows(folder.db()));
        // An empty list means every page fits its paper at the sheet's scale.
        EXPECT_EQ(sheetsOverflowingPaper(book), QStringList{});
        const QJsonObject sheet = readXlsx(saveXlsxToDoc(book, folder.path(), QString::fromLatin1(kStatusWorkbookFile)))
                                      .value("sheets")
                                      .toArray()
                                      .first()
                                      .toObject();
        EXPECT_EQ(sheet.value("rowBreaks").toArray(), c.breaks);
        EXPECT_EQ(sheet.value("printTitleRows").toString(), "$1:$5");
        // Fixed scale and no fit to page, so every printing program uses the same scale the book
        // sets.
        EXPECT_FALSE(sheet.value("fitToPage").toBool());
        EXPECT_EQ(sheet.value("scale").toInt(), book.sheetAt(0).pageSetup().scale);
        // hashedNumbers lists the numbers too wide for their cells, which would print as ###.
        EXPECT_TRUE(hashedNumbers(sheet).isEmpty()) << hashedNumbers(sheet).join(u' ').toStdString();
        for (WidthMeasure measure : {WidthMeasure::Calibri, WidthMeasure::Widest}) {
            const PrintedPages printed = printedPages(sheet, measure);
            EXPECT_LE(printed.width, printed.paperWidth);
            EXPECT_LE(printed.tallest, printed.paperHeight);
            // One smallest size per page: one more page than there are breaks.
            ASSERT_EQ(printed.smallestNumbers.size(), size_t(c.breaks.size() + 1));
            // Skipped when there are no titles, since that page holds only headings.
            for (size_t page = 0; page < printed.smallestNumbers.size() && c.titles > 0; ++page)
                EXPECT_GE(printed.smallestNumbers[page], 7.5) << "page " << page + 1;
        }
    }
}

} // namespace
