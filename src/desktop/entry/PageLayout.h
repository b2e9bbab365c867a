#pragma once

#include <QList>
#include <QRect>
#include <QString>

struct CellDefinition;

// Where a table's page shows it, in pixels as the paper form's layout fixes them: the fields
// line up under the painted header only when both are placed exactly. The texts are the page's
// own; the cells, their masks and rules are the table's definition.

// Painted in black with a solid pen of width 1, in the coordinates of its picture.
struct PaintedLine {
    int x1, y1, x2, y2;
    static PaintedLine horizontal(int y, int x1, int x2) { return {x1, y, x2, y}; }
    static PaintedLine vertical(int x, int y1, int y2) { return {x, y1, x, y2}; }
};

// (x, y) is the top-left corner of the text, as a canvas places text; texts keep their blanks.
struct PaintedText {
    int x, y;
    QString text;
};

// A picture area of the page (column header or row captions): placed at (x, y) on the page,
// width × height pixels, repainted with its lines and texts every time the page is loaded.
struct PaintedPicture {
    int x, y, width, height;
    QList<PaintedLine> lines;
    QList<PaintedText> texts;
};

// A plain label on the page (row captions that are not painted).
struct PageLabel {
    int x, y;
    QString text;
};

// The heading row, all at one y: the definition's heading, the year label, the word "ГОДУ" and
// the table's name ("Таблица K").
struct HeadingPlace {
    int textX;
    int yearX;
    int yearWordX;
    int tableNameX;
    int y;
};

// The fields of one column of the form: left edge and width.
struct FieldColumn {
    int x;
    int width;
};

// The fields of one row of the form: top edge; a width here is that of the row's every field.
struct FieldRow {
    int y;
    int width = 0;
};

struct PageLayout {
    QString pageName;   // "TabSheet1"; pages 7 to 9 hold Tables 9, 7, 8 by name
    QString tabCaption; // "Таблица 1", " Таблица 2" (with its leading blank), …
    HeadingPlace heading;
    QList<PaintedPicture> pictures;
    QList<PageLabel> labels;
    QList<FieldColumn> columns; // by the definition's column, from 1
    QList<FieldRow> rows;       // by the definition's row, from 1
    int fieldHeight = 21;
    int buttonsY = 0;           // the row of Save, Cancel, To spreadsheet, Print, Close

    QRect fieldRect(const CellDefinition& cell) const;
};

// The entry window's page of Table 1 … 9.
const PageLayout& pageLayout(int table);
