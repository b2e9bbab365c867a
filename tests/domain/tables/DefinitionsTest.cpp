#include "domain/db/Schema.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"

#include <QSet>
#include <algorithm>
#include <utility>
#include <gtest/gtest.h>

namespace {

// Inserts are positional: the cells must follow the data table's column order exactly.
TEST(DefinitionsTest, CellsFollowTheColumnOrder) {
    for (const TableDefinition* t : reportTables()) {
        SCOPED_TRACE(t->number);
        QStringList lower;
        for (const QString& name : t->cellNames())
            lower << name.toLower();
        EXPECT_EQ(lower, Schema::dataColumns(t->number));
        for (const QString& name : t->cellNames())
            EXPECT_TRUE(name.startsWith(QLatin1String("TM"))) << name.toStdString();
    }
}

TEST(DefinitionsTest, TablesAreInOrderAndFoundByNumber) {
    for (int i = 0; i < reportTables().size(); ++i) {
        EXPECT_EQ(reportTables().at(i)->number, i + 1);
        EXPECT_EQ(&reportTable(i + 1), reportTables().at(i));
    }
}

// A misspelt cell in a rule or leave action would only show when that rule fires.
TEST(DefinitionsTest, RulesAndActionsNameCellsOfTheirTable) {
    for (const TableDefinition* t : reportTables()) {
        SCOPED_TRACE(t->number);
        const QStringList names = t->cellNames();
        for (const Rule& r : t->rules)
            EXPECT_TRUE(r.focus.isEmpty() || names.contains(r.focus)) << r.focus.toStdString();
        for (const FieldAction& a : t->leaveActions)
            for (const QString& f : a.fields)
                EXPECT_TRUE(names.contains(f)) << f.toStdString();
    }
}

// The cells fill the form's grid: each place holds one cell, every row has its caption and, where
// the form numbers no columns, every column too, so a message can name any cell's place.
TEST(DefinitionsTest, CellsFillTheCaptionedGridOfTheForm) {
    for (const TableDefinition* t : reportTables()) {
        SCOPED_TRACE(t->number);
        QSet<std::pair<int, int>> places;
        int columns = 0;
        for (const CellDefinition& c : t->cells) {
            places.insert({c.row, c.column});
            columns = std::max(columns, c.column);
            EXPECT_GE(c.row, 1);
            EXPECT_GE(c.column, 1);
        }
        EXPECT_EQ(places.size(), t->cells.size());
        EXPECT_EQ(t->rowCaptions.size() * columns, t->cells.size());
        EXPECT_TRUE(t->columnCaptions.isEmpty() || t->columnCaptions.size() == columns);
    }
}

// The headings the workbooks print before the year.
TEST(DefinitionsTest, Headings) {
    const char* const headings[] = {
        "ПОРОДНЫЙ   И   КЛАССНЫЙ   СОСТАВ   КРС   В   ",
        "РАСПРЕДЕЛЕНИЕ   ПРОБОНИТИРОВАННЫХ   КОРОВ   И   БЫКОВ   В   ",
        "РАСПРЕДЕЛЕНИЕ   КОРОВ   ПО   ЖИВОЙ   МАССЕ  ПРИ   БОНИТОРОВКЕ   В  ",
        "ХАРАКТЕРИСТИКА   КОРОВ   ПО   МОЛОЧНОСТИ (живая масса в 7 мес.)   В   ",
        "РАСПРЕДЕЛЕНИЕ   БЫКОВ   ПО   ЖИВОЙ   МАССЕ   ПРИ   БОНИТИРОВКЕ   В   ",
        "РАСПРЕДЕЛЕНИЕ   МОЛОДНЯКА   ПО   ЖИВОЙ   МАССЕ   В   ",
        " РАСПРЕДЕЛЕНИЕ МОЛОДНЯКА ПО ВЫСОТЕ В КРЕСТЦЕ В",
        " РАСПРЕДЕЛЕНИЕ БЫКОВ И КОРОВ ПО ВЫСОТЕ В КРЕСТЦЕ В",
        "КЛАССНОСТЬ   РЕАЛИЗОВАННОГО   ПЛЕМЕННОГО   МОЛОДНЯКА,гол.    В   ",
    };
    for (int table = 1; table <= 9; ++table)
        EXPECT_EQ(reportTable(table).heading, QString::fromUtf8(headings[table - 1])) << table;
}

// The masks that differ within a table: a field one digit short refuses a real count.
struct FieldMaskCase {
    const char* cell;
    CellMask mask;
};

TEST(DefinitionsTest, FieldMasks) {
    const FieldMaskCase cases[] = {
        {"TM101", CellMask::Digits6}, {"TM123", CellMask::Digits6}, {"TM130", CellMask::Digits6},
        {"TM103", CellMask::Digits5}, {"TM135", CellMask::Digits5}, {"TM207", CellMask::Digits6},
        {"TM214", CellMask::Digits5}, {"TM201", CellMask::Digits5}, {"TM301", CellMask::Digits5},
        {"TM302", CellMask::Digits4}, {"TM310", CellMask::Digits4}, {"TM321", CellMask::Digits4},
        {"TM329", CellMask::Digits5}, {"TM331", CellMask::Digits6}, {"TM339", CellMask::Digits6},
        {"TM340", CellMask::Digits4}, {"TM501", CellMask::Digits4}, {"TM564", CellMask::Digits4},
        {"TM513", CellMask::Decimal2_1}, {"TM565", CellMask::Decimal2_1}, {"TM7b01", CellMask::Digits4},
        {"TM7t19", CellMask::Digits6}, {"TM7t20", CellMask::Digits3}, {"TM91", CellMask::Digits4},
        {"TM97", CellMask::Digits4},
    };
    for (const FieldMaskCase& c : cases) {
        SCOPED_TRACE(c.cell);
        const QString cell = QString::fromUtf8(c.cell);
        const int number = cell.mid(2, 1).toInt();
        EXPECT_EQ(reportTable(number).cell(cell).mask, c.mask);
    }
}

} // namespace
