#pragma once

class SqlEngine;

// The benchmarks' synthetic region: farms of eight breeds each, 25 to a district, categories
// cycling through ordinary and breeding farms, every table of every title filled.
struct GeneratedRegion {
    int code = 56;
    int firstYear = 2017;
    int years = 1;
    int titlesPerYear = 2000;
};

// The region's districts and farms, named: the consistency report lists only named titles.
void addRegionNames(SqlEngine& db, const GeneratedRegion& region);
// Every title of every year in report table 1 … 9.
void fillRegionTable(SqlEngine& db, int table, const GeneratedRegion& region);
