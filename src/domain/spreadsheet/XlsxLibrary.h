#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include <xlsxwriter.h>

struct CellFormat;
class Worksheet;

// A cell format and a sheet's sizes and print setup as the library's calls take them. The writer
// makes them from the in-memory workbook; applying them is plain library calls, shared by the
// writer and the benchmark's floor, which is a program of library calls alone.
struct LibraryFormat {
    std::string fontName; // empty: the workbook's default font
    double fontSize = 11;
    bool bold = false;
    bool italic = false;
    std::uint8_t left = LXW_BORDER_NONE;
    std::uint8_t right = LXW_BORDER_NONE;
    std::uint8_t top = LXW_BORDER_NONE;
    std::uint8_t bottom = LXW_BORDER_NONE;
    std::uint8_t horizontal = LXW_ALIGN_NONE; // none: general
    std::uint8_t vertical = LXW_ALIGN_NONE;   // none: bottom
    bool wrap = false;
    std::int16_t rotation = 0;
    std::string numberFormat; // empty: General
};

struct LibrarySheetSetup {
    double defaultRowHeight = LXW_DEF_ROW_HEIGHT;
    std::vector<std::pair<lxw_col_t, double>> columnWidths;
    std::vector<std::pair<lxw_row_t, double>> rowHeights;
    bool landscape = false;
    std::uint8_t paper = 9; // A4
    double margins[4] = {}; // left, right, top, bottom in inches
    bool centerHorizontally = false;
    bool hasPrintArea = false;
    lxw_row_t printArea[2] = {};      // first and last row
    lxw_col_t printColumns[2] = {};   // first and last column
    lxw_row_t repeatedRows = 0;       // rows 0 to repeatedRows − 1
    bool fitToPages = false;          // one page wide, fitHeight pages high (0: as many as needed)
    std::uint16_t fitHeight = 0;
    std::uint16_t scale = 100;        // when not fitting
    std::vector<lxw_row_t> breaks;    // manual breaks; the library wants them ended by 0
};

LibraryFormat libraryFormat(const CellFormat& format);
LibrarySheetSetup librarySheetSetup(const Worksheet& sheet);

lxw_format* applyLibraryFormat(lxw_workbook* book, const LibraryFormat& format);
// The first call the library refused, or LXW_NO_ERROR.
lxw_error applyLibrarySheetSetup(lxw_worksheet* target, const LibrarySheetSetup& setup);
