#pragma once

#include "domain/spreadsheet/SheetChart.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class Workbook;
struct DynamicsComparison;
struct DynamicsLevel;

inline constexpr const char* kChartSheetName = "диаграммы";

// One chart of a comparison, as the workbook's sheet and the windows both draw it.
struct DynamicsChart {
    SheetChart::Kind kind = SheetChart::Column;
    QString title;
    QString valueAxisTitle;
    QStringList seriesNames;
    QStringList categories;
    QList<QList<double>> values; // by category, then series
};

// The charts of one level of the comparison: the class structure of the cows by breed in the last
// year and across the years (stacked columns), the cows of the herd by live-weight class in each
// year (columns), the average live weight of cows and bulls and the bulls' average score across
// the years (lines).
std::vector<DynamicsChart> dynamicsCharts(const DynamicsComparison& comparison, const DynamicsLevel& level);

// The sheet "диаграммы": the region's charts, each beside the table it draws.
void addChartSheet(Workbook& book, const DynamicsComparison& comparison);
