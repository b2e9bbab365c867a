/*
 * Exercises the commands that write a farm's workbook, edit the reference books and read filled
 * workbooks back, each run through the built program on a temporary folder. Written workbooks are
 * checked through readXlsx, whose JSON gives each sheet's cells by address. Reference books are
 * checked through the printed tab-separated lines and through direct queries. Exit 1 marks a
 * refused value, exit 2 an unknown or read-only book, and exit 3 an import in which some tables
 * were not saved.
 */
#include "FarmForms.h"
#include "FarmRows.h"
#include "StavorProcess.h"
#include "TempProgramFolder.h"
#include "XlsxReadBack.h"

#include <QFile>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The region name is given in mixed case, and the commands still find it.
QStringList titleArgs(const TempProgramFolder& home, const QString& farm = "ООО Степное", const QString& year = "2025") {
    return {"--home", home.path(), "--region", "оренбургская ОБЛАСТЬ", "--district", "Адамовский", "--farm", farm,
            "--category", "Племенные заводы", "--breed", "Герефордская", "--year", year};
}

// Walks down through sheets, cells and address to the cell's value entry.
QJsonValue valueAt(const QJsonObject& book, const QString& sheet, const QString& address) {
    return sheetOf(book, sheet).value("cells").toObject().value(address).toObject().value("value");
}

TEST(FarmWorkbookCommandTest, WritesTheStoredTablesOfTheNamedTitle) {
    TempProgramFolder home;
    home.addDemoFarms();
    storeFarmRow(home.db(), 2, FarmTitle{.khm = 2, .kkhm = 21, .porm = 3, .godm = 2025}, {{"tm201", 41}});
    // The 2026 row is stored to show that the command picks the year named in titleArgs, which is
    // 2025.
    storeFarmRow(home.db(), 2, FarmTitle{.khm = 2, .kkhm = 21, .porm = 3, .godm = 2026}, {{"tm201", 99}});
    const ProcessRun run = runStavor(QStringList{"farm-workbook"} + titleArgs(home));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject book = readXlsx(home.file("doc/stavor.xlsx"));
    EXPECT_EQ(valueAt(book, "table2", "D10").toDouble(), 41);
    EXPECT_EQ(valueAt(book, "table2", "H4").toDouble(), 2025);
    // Table 1 has no stored row, so its data cell stays empty.
    EXPECT_TRUE(valueAt(book, "table1", "D11").isNull());

    // With --blank the form is written without stored values, but header cell F2 is still filled.
    const ProcessRun blank = runStavor(QStringList{"farm-workbook"} + titleArgs(home) + QStringList{"--blank"});
    ASSERT_EQ(blank.exitCode, 0) << blank.err.toStdString();
    const QJsonObject form = readXlsx(home.file("doc/stavor.xlsx"));
    EXPECT_TRUE(valueAt(form, "table2", "D10").isNull());
    EXPECT_EQ(valueAt(form, "table2", "F2").toDouble(), 2);
}

TEST(FarmWorkbookCommandTest, AnUnknownNameIsToldAndNothingWritten) {
    TempProgramFolder home;
    home.addDemoFarms();
    const ProcessRun run = runStavor(QStringList{"farm-workbook"} + titleArgs(home, "Нет такого"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Хозяйство «Нет такого» не найдено в районе «Адамовский».")) << run.err.toStdString();
    // The refusal comes before any workbook is written.
    EXPECT_FALSE(QFile::exists(home.file("doc/stavor.xlsx")));
}

TEST(ReferenceCommandsTest, ListSearchAddAndDeleteByFullKey) {
    TempProgramFolder home;
    home.addDemoFarms();
    const QStringList at{"--home", home.path(), "--book", "kodra"};
    // A kodra entry takes a region code, a district code and a name; the pair of codes is the key
    // checked for duplicates.
    EXPECT_EQ(runStavor(QStringList{"reference-add"} + at + QStringList{"1", "3", "Район Адыгеи"}).exitCode, 0);
    const ProcessRun duplicate = runStavor(QStringList{"reference-add"} + at + QStringList{"1", "3", "Снова"});
    EXPECT_EQ(duplicate.exitCode, 1);
    EXPECT_TRUE(duplicate.err.contains("уже есть")) << duplicate.err.toStdString();
    // Deletes by the full key, region 56 and district 3, which leaves the new district 3 of region
    // 1 in place.
    EXPECT_EQ(runStavor(QStringList{"reference-delete"} + at + QStringList{"56", "3"}).exitCode, 0);
    // The search text has spaces around it and still matches code 3.
    const ProcessRun found = runStavor(QStringList{"reference-list"} + at + QStringList{"--search", " 3 "});
    ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_EQ(found.out.last(), "1\tРеспублика Адыгея\t3\tРайон Адыгеи\t");
    const ProcessRun list = runStavor(QStringList{"reference-list"} + at);
    EXPECT_EQ(list.out.first(), "Кодификатор РАЙОНОВ");
    EXPECT_EQ(list.out.size(), 2 + 4);
    // An unknown book is bad usage.
    EXPECT_EQ(runStavor(QStringList{"reference-list", "--home", home.path(), "--book", "nosuch"}).exitCode, 2);
}

// Region code 0 holds the country's totals: neither a region of that code nor its districts and
// farms come in by hand.
TEST(ReferenceCommandsTest, TheCountrysRegionCodeIsNeverAddedByHand) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    // Each case pairs the arguments that follow the home folder with the expected exit code and
    // message. The read-only region book is bad usage; the other cases fail the check that the
    // parent code exists.
    const QList<Case> cases{
        {{"--book", "spobl", "0", "", "Вся страна"}, 2, "Справочник «spobl» только для чтения."},
        {{"--book", "kodra", "0", "1", "Район страны"}, 1, "Региона с кодом 0 нет в справочнике регионов."},
        {{"--book", "kodra", "00", "1", "Район страны"}, 1, "Региона с кодом 00 нет в справочнике регионов."},
        {{"--book", "kodxoz", "0", "1", "1", "Хозяйство страны"}, 1, "Района с кодом 1 нет в регионе с кодом 0."},
    };
    TempProgramFolder home;
    for (const Case& c : cases) {
        const ProcessRun run = runStavor(QStringList{"reference-add", "--home", home.path()} + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    }
    // Whatever was refused, no row with code 0 reached any of the three books.
    for (const char* sql : {"SELECT count(*) FROM spobl WHERE kod=0", "SELECT count(*) FROM kodra WHERE kodr=0",
                            "SELECT count(*) FROM kodxoz WHERE kodr=0"})
        EXPECT_EQ(home.db().select(sql).first().integer(0), 0) << sql;
}

} // namespace

namespace {

TEST(ImportFarmWorkbookCommandTest, ReportsEachPageAndExitsByTheOutcome) {
    TempProgramFolder home;
    home.addDemoFarms();
    // The blank form for this title is the starting point of both copies.
    ASSERT_EQ(runStavor(QStringList{"farm-workbook", "--blank"} + titleArgs(home)).exitCode, 0);
    const QString good = home.file("good.xlsx");
    const QString broken = home.file("broken.xlsx");
    for (const QString& path : {good, broken})
        ASSERT_TRUE(QFile::copy(home.file("doc/stavor.xlsx"), path));
    QMap<QString, QVariant> values = filledFormValues();
    fillXlsx(good, formCells(values));
    // A word where table 9's TM91 cell needs a whole number of up to four digits spoils only that
    // table.
    values["TM91"] = "много";
    fillXlsx(broken, formCells(values));

    const ProcessRun run = runStavor({"import-farm-workbook", "--home", home.path(), good});
    EXPECT_EQ(run.exitCode, 0) << run.out.join('\n').toStdString();
    EXPECT_EQ(run.out.at(1), "  Таблица 1: сохранена");
    const ProcessRun twice = runStavor({"import-farm-workbook", "--home", home.path(), good, broken});
    EXPECT_EQ(twice.exitCode, 3);
    EXPECT_TRUE(twice.out.contains("  Таблица 9: не сохранена: лист «table9», ячейка D11 (графа «Реализовано всего, "
                                   "гол.»): значение «много» не подходит, нужно целое число не больше 4 цифр."))
        << twice.out.join('\n').toStdString();
    // Two files of nine tables each give 18 tables, and only table 9 of the broken file fails: 17
    // saved, 1 not.
    EXPECT_EQ(twice.out.last(), "Итого: файлов 2, таблиц сохранено 17, не сохранено 1.");
    // A missing file is a plain error, exit 1.
    EXPECT_EQ(runStavor({"import-farm-workbook", "--home", home.path(), home.file("none.xlsx")}).exitCode, 1);
}

} // namespace
