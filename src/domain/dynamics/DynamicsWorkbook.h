#pragma once

#include <QList>
#include <QStringList>

class Workbook;
struct DynamicsComparison;

inline constexpr const char* kDynamicsWorkbookFile = "dynamics.xlsx";

// The comparison as a workbook: a sheet per total table ("табл1" … "табл9"), a row per level, table
// row and column with the tables' own captions, a column per compared year and beside them each
// later year's change and change in per cent; filter buttons on the heading row, which is printed
// atop every page, and a paper on which the numbers stay legible.
Workbook dynamicsWorkbook(const DynamicsComparison& comparison);

// The heading of the comparison's columns: level, row and column, each year, then each later
// year's change and change in per cent against the year before it.
QStringList dynamicsHeadings(const QList<int>& years);
