/*
 * Checks the dynamics workbook's table sheets and their print layout. savedSheet writes a workbook
 * as xlsx into the program folder and reads one sheet back as JSON, and cell picks one cell's
 * value from it. The first test walks the comparison's table 3 rows in order against the sheet's
 * rows. The second checks every sheet for legible numbers and paper width, with one and with five
 * earlier years.
 */
#include "TwoStoredYears.h"
#include "XlsxReadBack.h"
#include "domain/dynamics/DynamicsWorkbook.h"
#include "domain/dynamics/YearComparison.h"
#include "domain/spreadsheet/CellAddress.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

class DynamicsWorkbookTest : public TwoStoredYears {
protected:
    QJsonObject savedSheet(const Workbook& book, const QString& name) {
        return sheetOf(readXlsx(saveXlsxToDoc(book, home.path(), QString::fromLatin1(kDynamicsWorkbookFile))), name);
    }
    static QJsonValue cell(const QJsonObject& sheet, int row, int column) {
        return sheet.value("cells").toObject().value(cellName({row, column})).toObject().value("value");
    }
};

TEST_F(DynamicsWorkbookTest, EachRowHoldsItsYearsAndChangesUnderFilteredHeadings) {
    const DynamicsComparison comparison = compareYears(home.db(), kRegion, "2026", 1);
    const QJsonObject sheet = savedSheet(dynamicsWorkbook(comparison), "табл3");

    QStringList headings;
    for (int c = 1; c <= 7; ++c)
        headings << cell(sheet, 2, c).toString();
    EXPECT_EQ(headings, (QStringList{"Уровень", "Строка", "Столбец", "2025", "2026", "Изменение 2026/2025", "%, 2026/2025"}));
    // Row 2 holds the headings, so the first table 3 row lands on row 3, and row ends on the last
    // row written.
    int row = 2;
    for (const DynamicsRow& r : comparison.rows) {
        if (r.table != 3)
            continue;
        ++row;
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(sheet, row, 1).toString(), r.level.caption);
        EXPECT_EQ(cell(sheet, row, 2).toString(), r.rowCaption);
        // A grouped column shows as "group: caption"; an ungrouped one shows its caption alone.
        EXPECT_EQ(cell(sheet, row, 3).toString(), r.columnGroup.isEmpty() ? r.columnCaption
                                                                          : r.columnGroup + ": " + r.columnCaption);
        const std::optional<double> expected[] = {r.values.at(0), r.values.at(1), r.change(1), r.percent(1)};
        // An empty cell reads as null and is compared as no value, so a missing year, change or
        // per cent must leave its cell empty.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(cell(sheet, row, 4 + i).isNull() ? std::nullopt : std::optional(cell(sheet, row, 4 + i).toDouble()),
                      expected[i]) << "column " << 4 + i;
    }
    EXPECT_GT(row, 3);
    // The filter spans the heading row and every data row, and rows 1 and 2 are set as print
    // titles.
    EXPECT_EQ(sheet.value("autoFilter").toString(), QStringLiteral("A2:G%1").arg(row));
    EXPECT_EQ(sheet.value("printTitleRows").toString(), "$1:$2");
}

// One earlier year and five: every sheet's columns fit its paper with the numbers at 7.5 points
// or more.
TEST_F(DynamicsWorkbookTest, NumbersPrintLegiblyOnTheirPaper) {
    for (const int earlier : {1, 5}) {
        const Workbook book = dynamicsWorkbook(compareYears(home.db(), kRegion, "2026", earlier));
        for (int i = 0; i < book.sheetCount(); ++i) {
            const Worksheet& sheet = book.sheetAt(i);
            SCOPED_TRACE(QStringLiteral("%1, %2 earlier").arg(sheet.name()).arg(earlier).toStdString());
            // Each sheet is measured both ways, and any printed number size under 7.5 points
            // fails.
            for (const PrintMeasure measure : {PrintMeasure::Calibri, PrintMeasure::Widest})
                for (const double points : printedNumberSizes(sheet, measure))
                    EXPECT_GE(points, 7.5);
            const PrintFit fit = printFit(sheet);
            EXPECT_LE(fit.width, fit.paperWidth);
            EXPECT_EQ(numbersTooWide(sheet), QStringList());
        }
    }
}

} // namespace
