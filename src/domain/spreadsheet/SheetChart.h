#pragma once

#include "CellAddress.h"

#include <QList>
#include <QString>

// A spreadsheet's own chart on a sheet, drawing ranges of that sheet: the spreadsheet program
// draws it, so it stays true to the cells and prints with them.
struct SheetChart {
    enum Kind { Column, StackedColumn, Line };

    // One series: its name, the cells of its categories and of its values (one row or column each).
    struct Series {
        QString name;
        CellRange categories;
        CellRange values;
    };

    Kind kind = Column;
    QString title;
    QString valueAxisTitle;
    QList<Series> series;
    CellAddress anchor; // the cell under the chart's top left corner
};
