/*
 * Checks Table 4's definition and check: ControlSumTable4 never fails but still turns blanks into
 * zeros, the 45 cells are filled row by row across three columns, and head-count and age or weight
 * cells carry their masks.
 */
#include "domain/tables/CellValues.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/Table4.h"

#include <gtest/gtest.h>

namespace {

// No rule: a total that differs from its columns passes, and the blank-to-zero pass still runs
// over the whole window.
TEST(Table4Test, CheckAlwaysPassesAndZeroesBlanks) {
    CellValues cells(reportTables());
    cells.setText("TM401", "10");
    cells.setText("TM416", "5");
    cells.setText("TM431", "99");
    cells.setText("TM403", "  7");
    // TM431 is not forced to match its row, and the leading spaces of TM403 survive, because only
    // blank text is replaced.
    const CheckResult result = ControlSumTable4(cells);
    EXPECT_TRUE(result.passed);
    EXPECT_TRUE(result.notices.isEmpty());
    EXPECT_EQ(cells.text("TM431"), "99");
    EXPECT_EQ(cells.text("TM403"), "  7");
    EXPECT_EQ(cells.text("TM445"), "0");
    // TM101 belongs to Table 1, so the zeroing pass covers every table in the window.
    EXPECT_EQ(cells.text("TM101"), "0");
}

// Stored column after column, filled row after row.
TEST(Table4Test, FilledAcrossEachRow) {
    QStringList order;
    for (const CellDefinition* c : table4().inFillingOrder())
        order << c->name;
    // 45 cells form three columns of 15: TM401–TM415, TM416–TM430 and TM431–TM445, taken one row
    // at a time.
    ASSERT_EQ(order.size(), 45);
    EXPECT_EQ(order.mid(0, 6), QStringList({"TM401", "TM416", "TM431", "TM402", "TM417", "TM432"}));
    EXPECT_EQ(order.mid(42), QStringList({"TM415", "TM430", "TM445"}));
}

struct MaskCase {
    const char* cell;
    CellMask mask;
};

TEST(Table4Test, HeadCountsTakeFiveDigitsWeightsAndAgesThree) {
    const MaskCase cases[] = {
        {"TM401", CellMask::Digits5}, {"TM402", CellMask::Digits5}, {"TM403", CellMask::Digits3},
        {"TM404", CellMask::Digits3}, {"TM420", CellMask::Digits5}, {"TM440", CellMask::Digits5},
        {"TM442", CellMask::Digits3}, {"TM413", CellMask::Digits3}, {"TM430", CellMask::Digits3},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(table4().cell(c.cell).mask, c.mask) << c.cell;
}

} // namespace
