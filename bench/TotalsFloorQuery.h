#pragma once

#include <QString>

// The totals' floor in SQL: every level's total row of report table 1 … 9 in one statement, the
// farm rows summed once per category and breed and every level adding up these parts. Bound: the
// region code and the year; for every region (the country, under its code) the year alone. The
// rules' values in column order, then oblm, kkhm, porm, godm.
QString floorLevelsQuery(int table, bool allRegions = false);
