#pragma once

#include <QString>

struct TableDefinition;

// Where a cell stands on its form, in the words printed there: the row by its caption, the column
// by its number or, where the form numbers no columns, by its caption.
struct CellPlace {
    QString row;    // "строка «Всего КРС»"
    QString column; // "колонка 4", "колонка «Итого»"
};
CellPlace cellPlace(const TableDefinition& table, const QString& cell);

// "Таблица 1, строка «Всего КРС», колонка 4"; empty for a cell of no report table.
QString describeCellPlace(const QString& cell);
