#pragma once

class SqlEngine;
class Workbook;

inline constexpr const char* kByRegionSheet = "по регионам";

// The country's workbook's sheet "по регионам": one row per region with Table 1 rows in the year
// (name order), then the country, each with its whole-region values of Table 1 in column order,
// so that the regions stand side by side; printed one page wide.
void addByRegionSheet(Workbook& book, SqlEngine& db, int year);
