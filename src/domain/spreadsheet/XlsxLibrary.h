#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <xlsxwriter.h>

struct CellFormat;
class Worksheet;

// A workbook as the library's calls take it. The writer makes it from the in-memory workbook;
// applying it is plain library calls in the writer module (libstavor_xlsx.so, loaded on the first
// save so that the program starts without the library), whose format and sheet setup calls the
// benchmark's floor, a program of library calls alone, shares.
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

struct LibraryRange {
    lxw_row_t firstRow = 0;
    lxw_row_t lastRow = 0;
    lxw_col_t firstColumn = 0;
    lxw_col_t lastColumn = 0;
};

struct LibraryChart {
    struct Series {
        std::string name;
        LibraryRange categories;
        LibraryRange values;
    };
    std::uint8_t type = LXW_CHART_COLUMN;
    std::string title;
    std::string valueAxisTitle;
    std::vector<Series> series;
    lxw_row_t row = 0; // the cell under the chart's top left corner
    lxw_col_t column = 0;
};

struct LibraryCell {
    enum Kind : std::uint8_t { Number, Text, Blank };
    lxw_row_t row;
    lxw_col_t column;
    Kind kind;
    double number;
    const char* text; // UTF-8, valid during the visit
    std::uint32_t format;
};

struct LibrarySheet {
    std::string name;
    LibrarySheetSetup setup;
    std::vector<std::pair<LibraryRange, std::uint32_t>> merges; // with their first cell's format
    std::vector<LibraryChart> charts;
    std::optional<LibraryRange> autoFilter;
};

struct LibraryBook {
    std::vector<LibraryFormat> formats;
    std::vector<LibrarySheet> sheets;
    std::size_t activeSheet = 0;
    // Hands each cell of a sheet to write, row by row: a large sheet's cells are not copied out.
    std::function<void(std::size_t sheet, const std::function<void(const LibraryCell&)>& write)> forEachCell;
};

LibraryFormat libraryFormat(const CellFormat& format);
LibrarySheetSetup librarySheetSetup(const Worksheet& sheet);

lxw_format* applyLibraryFormat(lxw_workbook* book, const LibraryFormat& format);
// The first call the library refused, or LXW_NO_ERROR.
lxw_error applyLibrarySheetSetup(lxw_worksheet* target, const LibrarySheetSetup& setup);

// The writer module's entry: writes the book to fileName (in the file system's encoding); null
// when written, else the library's own reason.
extern "C" const char* stavorWriteXlsx(const LibraryBook& book, const char* fileName);
