/*
 * Checks the charts of the dynamics workbook and of the totals workbook. Tests save a workbook as
 * xlsx and open chart parts straight from the zip package to check each chart's kind and the cell
 * ranges it draws on the sheet "диаграммы". They then read that sheet back and compare its cells
 * with the year comparison. The last test checks the chart data built for the breeding-farm level
 * without saving anything.
 */
#include "TwoStoredYears.h"
#include "XlsxReadBack.h"
#include "domain/dynamics/DynamicsCharts.h"
#include "domain/dynamics/DynamicsWorkbook.h"
#include "domain/dynamics/YearComparison.h"
#include "domain/spreadsheet/CellAddress.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"
#include "domain/spreadsheet/ZipPackage.h"
#include "domain/totals/TotalsExport.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr qint64 kPartBound = 1 << 20;
const QStringList kWeightClasses{"до 350", "351-400", "401-450", "451-500", "501-550", "551-600", "более 600"};

// Returns an empty string when the workbook has no chart of that number, so a check past the last
// chart reads as empty.
QString chartPart(const QString& path, int number) {
    ZipPackage package(path, kPartBound);
    const QString part = QStringLiteral("xl/charts/chart%1.xml").arg(number);
    if (!package.has(part))
        return {};
    ZipPart reader(package, part, part);
    return QString::fromUtf8(reader.readAll());
}

// The value of one cell of the comparison: table, region level, row and column caption, year.
double compared(const DynamicsComparison& comparison, int table, const QString& row, const QString& column, size_t year) {
    // Only Region-level rows are searched. A row that is not found is reported as a test failure
    // and read as 0.
    for (const DynamicsRow& r : comparison.rows)
        if (r.table == table && r.level.kind == TotalsBlock::Region && r.rowCaption == row && r.columnCaption == column)
            return r.values.at(year).value_or(0);
    ADD_FAILURE() << "no " << row.toStdString() << " / " << column.toStdString();
    return 0;
}

class DynamicsChartsTest : public TwoStoredYears {};

// Each chart of the sheet is a part of its own of the right kind, drawing the ranges of its table;
// the tables hold the comparison's values.
TEST_F(DynamicsChartsTest, ChartsDrawTheirTablesOnTheChartSheet) {
    // One earlier year, so the comparison holds 2025 and 2026 as year indexes 0 and 1.
    const DynamicsComparison comparison = compareYears(home.db(), kRegion, "2026", 1);
    const QString path = saveXlsxToDoc(dynamicsWorkbook(comparison), home.path(), "dynamics.xlsx");

    struct Expected {
        QString kind;
        QStringList ranges;
    };
    // Two breeds in 2026, two years, seven weight classes, two years, two years.
    const QList<Expected> charts{
        {"<c:grouping val=\"stacked\"/>", {"$A$3:$A$4", "$B$3:$B$4", "$E$3:$E$4"}},
        {"<c:grouping val=\"stacked\"/>", {"$A$19:$A$20", "$E$19:$E$20"}},
        {"<c:grouping val=\"clustered\"/>", {"$A$35:$A$41", "$B$35:$B$41", "$C$35:$C$41"}},
        {"<c:lineChart>", {"$A$51:$A$52", "$B$51:$B$52", "$C$51:$C$52"}},
        {"<c:lineChart>", {"$A$67:$A$68", "$B$67:$B$68"}}};
    // Each chart's table starts 16 rows below the previous one: rows 3, 19, 35, 51 and 67. The
    // expected text puts the sheet's closing quote before the "!" of each reference.
    for (int i = 0; i < charts.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QString xml = chartPart(path, i + 1);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_TRUE(xml.contains(charts.at(i).kind));
        for (const QString& range : charts.at(i).ranges)
            EXPECT_TRUE(xml.contains(QStringLiteral("диаграммы'!") + range)) << range.toStdString();
    }
    // There are five charts only, so a sixth part is absent.
    EXPECT_TRUE(chartPart(path, 6).isEmpty());

    const QJsonObject cells = sheetOf(readXlsx(path), "диаграммы").value("cells").toObject();
    auto cell = [&](int row, int column) { return cells.value(cellName({row, column})).toObject().value("value"); };
    EXPECT_EQ(cell(35, 1).toString(), "до 350");
    EXPECT_EQ(cell(41, 1).toString(), "более 600");
    // Rows 35 to 41 hold the seven weight classes, and columns B and C hold the two years. Each
    // cell is the region's table 3 "ИТОГО ПО СТАДУ" value for that class.
    for (int c = 0; c < 7; ++c)
        for (size_t y = 0; y < 2; ++y)
            EXPECT_EQ(cell(35 + c, 2 + int(y)).toDouble(),
                      compared(comparison, 3, "ИТОГО ПО СТАДУ", kWeightClasses.at(c), y));
    // E20, the 2026 row of the second chart's table, holds the cows outside Элита-рекорд, Элита
    // and 1 класс, clamped at zero: a total of 300 with 320 in those classes shows 0.
    const double total = compared(comparison, 1, "коровы", "Всего пробонитировано, гол.", 1);
    const double classes = compared(comparison, 1, "коровы", "Элита-рекорд", 1) + compared(comparison, 1, "коровы", "Элита", 1) +
                           compared(comparison, 1, "коровы", "1 класс", 1);
    EXPECT_EQ(cell(20, 5).toDouble(), std::max(0.0, total - classes));
    // B52 and B68, the 2026 rows of the two line charts' tables, hold the region's mean live mass
    // and mean score.
    EXPECT_EQ(cell(52, 2).toDouble(),
              compared(comparison, 3, "ИТОГО ПО СТАДУ", "Средняя живая масса 1 головы, кг", 1));
    EXPECT_EQ(cell(68, 2).toDouble(), compared(comparison, 5, "ИТОГО", "Средняя оценка в баллах одной головы", 1));
}

TEST_F(DynamicsChartsTest, TheTotalsWorkbookChartsItsYear) {
    RecordedLog log;
    // The totals workbook covers one year, so its weight chart draws only column B, and B34 heads
    // that column with the year.
    const QString path = saveXlsxToDoc(buildTotalsWorkbook(home.db(), kRegion, "2026", log), home.path(), "outstavor.xlsx");
    const QString weights = chartPart(path, 3);
    EXPECT_TRUE(weights.contains("диаграммы'!$B$35:$B$41"));
    EXPECT_FALSE(weights.contains("$C$35:$C$41")) << "one year, one series";
    EXPECT_FALSE(chartPart(path, 5).isEmpty());
    const QJsonObject cells = sheetOf(readXlsx(path), "диаграммы").value("cells").toObject();
    EXPECT_EQ(cells.value("B34").toObject().value("value").toString(), "2026");
}

} // namespace

namespace {

// The windows chart any level: the breeding farms' charts draw their own breeds (named without the
// level's caption) and their own values, not the region's.
TEST_F(DynamicsChartsTest, ALevelsChartsDrawItsOwnBreedsAndValues) {
    const DynamicsComparison comparison = compareYears(home.db(), kRegion, "2026", 1);
    // The test takes the first breeding-farm level among the comparison's levels.
    const QList<DynamicsLevel> levels = comparisonLevels(comparison);
    const auto breeding = std::find_if(levels.begin(), levels.end(),
                                       [](const DynamicsLevel& l) { return l.kind == TotalsBlock::Breeding; });
    ASSERT_NE(breeding, levels.end());
    // Unlike compared, this also matches kind and breed, and it always reads the 2026 value at
    // index 1.
    auto value = [&](TotalsBlock::Kind kind, qint64 breed, int table, const QString& row, const QString& column) {
        for (const DynamicsRow& r : comparison.rows)
            if (r.table == table && r.level.kind == kind && r.level.breed == breed && r.rowCaption == row &&
                r.columnCaption == column)
                return r.values.at(1).value_or(0);
        ADD_FAILURE() << row.toStdString() << " / " << column.toStdString();
        return 0.0;
    };

    const std::vector<DynamicsChart> charts = dynamicsCharts(comparison, *breeding);
    ASSERT_EQ(charts.size(), 5u);
    const DynamicsChart& byBreed = charts.at(0);
    // Two categories, because breed 3 has rows only in 2025.
    ASSERT_EQ(byBreed.categories.size(), 2) << byBreed.categories.join(", ").toStdString();
    for (const QString& breed : byBreed.categories)
        EXPECT_FALSE(breed.contains(breeding->caption)) << breed.toStdString();
    // The first chart's categories follow breeds 1 and 2. Its inner index 1 is the 2026 value,
    // checked against the BreedingBreed level's Элита cows.
    for (int b = 0; b < 2; ++b)
        EXPECT_EQ(byBreed.values.at(b).at(1), value(TotalsBlock::BreedingBreed, b + 1, 1, "коровы", "Элита"));
    // The third chart's first category is the "до 350" class. The fifth chart's second category
    // holds the 2026 mean score.
    EXPECT_EQ(charts.at(2).values.at(0).at(1), value(TotalsBlock::Breeding, 0, 3, "ИТОГО ПО СТАДУ", "до 350"));
    EXPECT_EQ(charts.at(4).values.at(1).at(0),
              value(TotalsBlock::Breeding, 0, 5, "ИТОГО", "Средняя оценка в баллах одной головы"));
}

} // namespace
