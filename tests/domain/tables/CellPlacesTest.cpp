/*
 * Checks the place texts that cellPlace and describeCellPlace build for report cells from a
 * table's row captions and its printed column numbers or column captions. The first test covers
 * cells of tables 1 to 9, the second runs over every cell of reportTables(), and the last checks
 * that CellValues reports a failed number conversion by place rather than by the cell's name.
 */
#include "domain/tables/CellPlaces.h"
#include "domain/tables/CellValues.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Rows named by their captions (with the caption that heads them, where one does), columns by the
// printed column number or, on forms without numbers, by their caption.
TEST(CellPlacesTest, CellsAreNamedAsTheirPagePrintsThem) {
    const struct {
        const char* cell;
        const char* place;
    } cases[] = {
        {"TM104", "Таблица 1, строка «Всего КРС», колонка 4"},
        {"TM122", "Таблица 1, строка «В том числе коровы», колонка 1"},
        {"TM130", "Таблица 1, строка «В том числе телки старше 2-х лет и нетели», колонка 2"},
        {"TM201", "Таблица 2, строка «Коровы», колонка «до 2-х лет»"},
        {"TM213", "Таблица 2, строка «Быки-производители», колонка «8 лет и старше»"},
        {"TM321", "Таблица 3, строка «5 лет и старше», колонка 1"},
        {"TM340", "Таблица 3, строка «Всего по стаду», колонка 10"},
        {"TM417", "Таблица 4, строка «ПЕРВЫЙ ОТЕЛ Выращено телят к отъему Всего, гол.», колонка «III поколение»"},
        {"TM437", "Таблица 4, строка «ВТОРОЙ ОТЕЛ Выращено телят к отъему Сред. живая масса 1 гол,кг», колонка «ВСЕГО»"},
        {"TM445", "Таблица 4, строка «СРЕДНЕЕ ПО СТАДУ Сред. живая масса в 205 дней», колонка «ВСЕГО»"},
        {"TM514", "Таблица 5, строка «3-х лет», колонка 1"},
        {"TM565", "Таблица 5, строка «ИТОГО», колонка 13"},
        {"TM6t20", "Таблица 6, строка «Новорожденные», колонка 5"},
        {"TM7b10", "Таблица 7, строка «ИТОГО», колонка 2"},
        {"TM8k11", "Таблица 8, строка «2-Х ЛЕТ И МЛАДШЕ», колонка 3"},
        {"TM95", "Таблица 9, строка «Телки», колонка 2"},
    };
    // The expected places are UTF-8 literals; the cell name goes into the failure output.
    for (const auto& c : cases)
        EXPECT_EQ(describeCellPlace(c.cell), QString::fromUtf8(c.place)) << c.cell;
    // TM136 gets an empty text rather than a place.
    EXPECT_EQ(describeCellPlace("TM136"), "");
}

// Every cell of every form can be told from the others by its row and column names alone.
TEST(CellPlacesTest, EveryCellHasItsOwnRowAndColumnName) {
    for (const TableDefinition* table : reportTables()) {
        QSet<QString> places;
        QSet<QString> rows;
        QSet<QString> columns;
        for (const CellDefinition& cell : table->cells) {
            const CellPlace place = cellPlace(*table, cell.name);
            // The row and column names are joined into one key per cell.
            places.insert(place.row + place.column);
            rows.insert(place.row);
            columns.insert(place.column);
        }
        // No two cells of a table share a key.
        EXPECT_EQ(places.size(), table->cells.size()) << table->number;
        // Distinct row names times distinct column names equals the cell count, so the names form
        // a full grid with every row name and every column name used once.
        EXPECT_EQ(rows.size() * columns.size(), table->cells.size()) << table->number;
    }
}

TEST(CellPlacesTest, ConversionErrorNamesThePlaceNotTheField) {
    CellValues cells(reportTables());
    // "1 2" has a space inside the digits, so it cannot be read as an integer.
    cells.setText("TM6b04", "1 2");
    try {
        cells.integer("TM6b04");
        FAIL() << "read";
    } catch (const CellConversionError& e) {
        // what() carries the message in UTF-8 and begins with the place rather than TM6b04.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Таблица 6, строка «в возрасте: 205 дней», колонка 1: значение «1 2» не является числом.");
    }
}

} // namespace
