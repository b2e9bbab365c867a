#pragma once

class SqlEngine;

// The synthetic region of the benchmarks and of the engine comparison: farms of eight breeds each,
// 25 to a district, categories cycling through ordinary and breeding farms (11, 12, 21 … 24),
// every table of every title filled, Table 5's scores with one decimal. The same statements fill
// either engine with the same values.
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
