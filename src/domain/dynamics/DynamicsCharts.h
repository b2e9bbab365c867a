#pragma once

class Workbook;
struct DynamicsComparison;

inline constexpr const char* kChartSheetName = "диаграммы";

// The sheet "диаграммы": the tables the charts draw and the charts themselves — the class
// structure of the cows by breed in the last year and across the years (stacked columns), the cows
// of the herd by live-weight class in each year (columns), the average live weight of cows and
// bulls and the bulls' average score across the years (lines).
void addChartSheet(Workbook& book, const DynamicsComparison& comparison);
