#pragma once

#include <QJsonObject>
#include <QStringList>
#include <vector>

// How a program draws a width unit of a saved sheet: Excel, and LibreOffice with Calibri's metric
// twin, 7 pixels of 0.75 point; LibreOffice without the twin 7 points, a third wider.
enum class WidthMeasure { Calibri, Widest };

// A saved sheet's printed pages, worked out from what the file itself says (column widths, row
// heights, breaks, repeated rows, print area, margins, paper, orientation, and the fixed scale or
// the fit that leaves the scale to the program), as a program of that measure prints them.
struct PrintedPages {
    double scale = 1;        // the fixed scale, or the one the program picks to fit
    double width = 0;        // the printed columns, at that scale
    double tallest = 0;      // the tallest page with its repeated rows, at that scale
    double paperWidth = 0;   // the paper less its margins
    double paperHeight = 0;
    // For every page, the smallest printed size of a number on it in points (font size times
    // scale); 0 for a page without numbers.
    std::vector<double> smallestNumbers;
};

// `sheet` as read by readXlsx. Fails the current test where a printed column has no width.
PrintedPages printedPages(const QJsonObject& sheet, WidthMeasure measure);

// The number cells whose digits, in the cell's font, are wider than their column or merged range,
// which a spreadsheet program prints as "###": each as its reference ("E4").
QStringList hashedNumbers(const QJsonObject& sheet);
