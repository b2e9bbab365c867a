#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;
struct DynamicsChart;

// The charts are drawn by the program itself with Qt's painter, on a page of one size whatever
// they are shown on: the window shows the page as it is, the printer, PDF and picture scale it.
// Fonts are given in the page's pixels, so the scaling keeps text and drawing together.
inline constexpr QSizeF kChartPageSize{1160, 860};

// The colour of a chart's series `series`: the same in every chart and in the legend.
QColor seriesColor(int series);

// Where each of `count` charts goes on the page: two a row under the heading.
QList<QRectF> chartAreas(int count);

// The page: the heading (region, level and years) over the charts, on white.
void paintChartPage(QPainter& painter, const QString& heading, const std::vector<DynamicsChart>& charts);
