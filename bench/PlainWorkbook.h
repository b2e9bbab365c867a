#pragma once

// The totals workbook as plain library-call arguments, for the export's floor: writing it is the
// same libxlsxwriter calls as the program's writer makes, and nothing else. It is kept in a file so
// that the floor can also run as a whole process of its own (ExportFloor.cpp), which loads only
// the library.
#include "domain/spreadsheet/XlsxLibrary.h"

#include <cstdint>
#include <string>
#include <vector>

struct PlainCell {
    enum Kind : std::uint8_t { Number, Text, Blank };
    lxw_row_t row;
    lxw_col_t column;
    Kind kind;
    double number;
    std::string text;
    std::uint32_t format;
};

struct PlainMerge {
    lxw_row_t firstRow;
    lxw_row_t lastRow;
    lxw_col_t firstColumn;
    lxw_col_t lastColumn;
    std::uint32_t format;
};

struct PlainSheet {
    std::string name;
    LibrarySheetSetup setup;
    std::vector<PlainMerge> merges;
    std::vector<PlainCell> cells;
};

struct PlainWorkbook {
    std::vector<LibraryFormat> formats;
    std::vector<PlainSheet> sheets;
    int activeSheet = 0;
};

// Writes the workbook with the library; false when it refuses a call.
bool writePlainWorkbook(const PlainWorkbook& book, const std::string& path);

bool savePlainWorkbook(const PlainWorkbook& book, const std::string& path);
bool loadPlainWorkbook(PlainWorkbook& book, const std::string& path);
