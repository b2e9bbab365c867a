/*
 * Draws the dynamics charts on one fixed-size page with QPainter. paintChartPage fills the page
 * white, writes the heading and gives each chart an area from chartAreas, two a row. paintChart
 * frames a chart, carves its plot out of the area and draws the legend, value axis, category
 * labels and lines or columns there. Heights are a value over the top from valueScale times the
 * plot height, and fonts are set in pixels so a scale on the painter carries the text with the
 * drawing.
 */
#include "ChartPainter.h"

#include "domain/dynamics/DynamicsCharts.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kMargin = 12;
constexpr qreal kHeadingHeight = 34;
constexpr qreal kTitleHeight = 24;
constexpr qreal kAxisWidth = 56;
constexpr qreal kLegendWidth = 124;
constexpr qreal kCategoryHeight = 34;
// Room over the plot for the value axis's title above its top number.
constexpr qreal kAxisTitleHeight = 32;
constexpr qreal kSwatch = 12;
constexpr int kTextPixels = 11;
constexpr int kTitlePixels = 13;
// Wanted count of axis steps; the rounded step often gives fewer.
constexpr int kTicks = 5;

QFont pixelFont(const QPainter& painter, int pixels, bool bold = false) {
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Decimal comma, no group separator and six significant digits: 1234.5 shows as 1234,5, and a tick
// summed to 0.6000000000000001 shows as 0,6.
QString number(double value) {
    QLocale russian(QLocale::Russian, QLocale::Russia);
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    return russian.toString(value, 'g', 6);
}

// The top of the value axis and its step: a round step of 1, 2 or 5 times a power of ten.
std::pair<double, double> valueScale(double highest) {
    // A zero or negative highest value, as in an empty chart, gets 0 to 1 in steps of 0.2, which
    // keeps log10 and the division by the top off zero.
    if (highest <= 0)
        return {1, 0.2};
    // For a highest value of 37: rough is 7.4 and power is 1, and none of 1, 2 or 5 covers 7.4, so
    // the step stays 10 and the top is 40. For 120 the step is 50 and the top is 150.
    const double rough = highest / kTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (const double m : {1.0, 2.0, 5.0})
        if (rough <= m * power) {
            step = m * power;
            break;
        }
    return {std::ceil(highest / step) * step, step};
}

double highestValue(const DynamicsChart& chart) {
    double highest = 0;
    for (const QList<double>& category : chart.values) {
        // Stacked columns need room for the sum of a category's positive values, as negatives get
        // no height; other kinds need only the largest value.
        if (chart.kind == SheetChart::StackedColumn) {
            double sum = 0;
            for (const double v : category)
                sum += std::max(0.0, v);
            highest = std::max(highest, sum);
        } else {
            for (const double v : category)
                highest = std::max(highest, v);
        }
    }
    return highest;
}

void paintLegend(QPainter& painter, const QRectF& area, const QStringList& names) {
    painter.setFont(pixelFont(painter, kTextPixels));
    const qreal line = QFontMetricsF(painter.font()).height() + 4;
    for (int s = 0; s < names.size(); ++s) {
        const qreal y = area.top() + s * line;
        painter.fillRect(QRectF(area.left(), y + (line - kSwatch) / 2, kSwatch, kSwatch), seriesColor(s));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left() + kSwatch + 6, y, area.width() - kSwatch - 6, line),
                         Qt::AlignLeft | Qt::AlignVCenter, names.at(s));
    }
}

void paintValueAxis(QPainter& painter, const QRectF& plot, double top, double step, const QString& title) {
    painter.setFont(pixelFont(painter, kTextPixels));
    // Half a step of slack lets the top tick through should the summed steps land slightly above
    // the top.
    for (double v = 0; v <= top + step / 2; v += step) {
        const qreal y = plot.bottom() - v / top * plot.height();
        painter.setPen(QColor(0xD0, 0xD0, 0xD0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() - kAxisWidth, y - 8, kAxisWidth - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                         number(v));
    }
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawText(QRectF(plot.left() - kAxisWidth, plot.top() - kAxisTitleHeight, kAxisWidth, 16),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
}

void paintCategories(QPainter& painter, const QRectF& plot, const QStringList& categories) {
    const qreal width = plot.width() / qreal(std::max<qsizetype>(1, categories.size()));
    painter.setPen(Qt::black);
    painter.setFont(pixelFont(painter, kTextPixels));
    for (int c = 0; c < categories.size(); ++c)
        painter.drawText(QRectF(plot.left() + c * width, plot.bottom() + 3, width, kCategoryHeight - 3),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, categories.at(c));
}

void paintColumns(QPainter& painter, const QRectF& plot, const DynamicsChart& chart, double top) {
    const qreal width = plot.width() / qreal(chart.categories.size());
    const bool stacked = chart.kind == SheetChart::StackedColumn;
    // Side-by-side columns share 70% of a category's width among the series and start 15% in: with
    // a width of 100 and 3 series, each bar is 23.3 wide, at 15, 38.3 and 61.7.
    const int bars = stacked ? 1 : int(chart.seriesNames.size());
    const qreal bar = width * 0.7 / bars;
    for (int c = 0; c < chart.values.size(); ++c) {
        qreal base = plot.bottom();
        for (int s = 0; s < chart.values.at(c).size(); ++s) {
            const qreal height = std::max(0.0, chart.values.at(c).at(s)) / top * plot.height();
            const qreal left = plot.left() + c * width + width * 0.15 + (stacked ? 0 : s * bar);
            // In a stack each series is drawn above the last from the running base; side by side,
            // every bar rises from the plot's bottom.
            painter.fillRect(QRectF(left, (stacked ? base : plot.bottom()) - height, bar, height), seriesColor(s));
            if (stacked)
                base -= height;
        }
    }
}

void paintLines(QPainter& painter, const QRectF& plot, const DynamicsChart& chart, double top) {
    const qreal width = plot.width() / qreal(chart.categories.size());
    painter.setRenderHint(QPainter::Antialiasing);
    for (int s = 0; s < chart.seriesNames.size(); ++s) {
        QPainterPath line;
        QList<QPointF> points;
        for (int c = 0; c < chart.values.size(); ++c) {
            // Points sit at category centres, and each category's list must hold a value for every
            // series name, since at() is indexed by series.
            const QPointF point(plot.left() + (c + 0.5) * width, plot.bottom() - chart.values.at(c).at(s) / top * plot.height());
            points << point;
            c == 0 ? line.moveTo(point) : line.lineTo(point);
        }
        painter.setPen(QPen(seriesColor(s), 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
        painter.setBrush(seriesColor(s));
        for (const QPointF& point : points)
            painter.drawEllipse(point, 4, 4);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void paintChart(QPainter& painter, const QRectF& area, const DynamicsChart& chart) {
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    painter.setPen(Qt::black);
    painter.setFont(pixelFont(painter, kTitlePixels, true));
    painter.drawText(QRectF(area.left(), area.top() + 4, area.width(), kTitleHeight), Qt::AlignCenter, chart.title);
    // For a chart area of 562 by 395, the plot is 358 wide (562 - 56 - 124 - 24) and 293 high (395
    // - 24 - 32 - 34 - 12).
    const QRectF plot(area.left() + kAxisWidth + kMargin, area.top() + kTitleHeight + kAxisTitleHeight,
                      area.width() - kAxisWidth - kLegendWidth - 2 * kMargin,
                      area.height() - kTitleHeight - kAxisTitleHeight - kCategoryHeight - kMargin);
    paintLegend(painter, QRectF(plot.right() + kMargin, plot.top(), kLegendWidth - kMargin, plot.height()), chart.seriesNames);
    // The axis is drawn even with no categories, so an empty chart still shows its frame, a scale
    // from 0 to 1 and the no-data note.
    const auto [top, step] = valueScale(highestValue(chart));
    paintValueAxis(painter, plot, top, step, chart.valueAxisTitle);
    if (chart.categories.isEmpty()) {
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("нет данных"));
        return;
    }
    paintCategories(painter, plot, chart.categories);
    if (chart.kind == SheetChart::Line)
        paintLines(painter, plot, chart, top);
    else
        paintColumns(painter, plot, chart, top);
}

} // namespace

QColor seriesColor(int series) {
    static const QColor colours[] = {QColor(0x1F, 0x77, 0xB4), QColor(0xFF, 0x7F, 0x0E), QColor(0x2C, 0xA0, 0x2C),
                                     QColor(0xD6, 0x27, 0x28), QColor(0x94, 0x67, 0xBD), QColor(0x8C, 0x56, 0x4B),
                                     QColor(0xE3, 0x77, 0xC2), QColor(0x17, 0xBE, 0xCF)};
    return colours[size_t(series) % std::size(colours)];
}

QList<QRectF> chartAreas(int count) {
    // Rows are count/2 rounded up; with an odd count the last chart sits alone in the left column
    // and keeps half the width.
    const int rows = (count + 1) / 2;
    const qreal width = (kChartPageSize.width() - 3 * kMargin) / 2;
    // Two equal columns with margins around and between them; the rows share the height left under
    // the heading after rows + 1 margins. Three charts get 562 by 395 each, with rows at 46 and
    // 453.
    const qreal height = (kChartPageSize.height() - kHeadingHeight - (rows + 1) * kMargin) / std::max(1, rows);
    QList<QRectF> areas;
    for (int i = 0; i < count; ++i)
        areas << QRectF(kMargin + (i % 2) * (width + kMargin), kHeadingHeight + kMargin + (i / 2) * (height + kMargin),
                        width, height);
    return areas;
}

void paintChartPage(QPainter& painter, const QString& heading, const std::vector<DynamicsChart>& charts) {
    // The white fill matters for the PNG, whose image starts with undefined pixels.
    painter.fillRect(QRectF(QPointF(0, 0), kChartPageSize), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(pixelFont(painter, kTitlePixels + 2, true));
    painter.drawText(QRectF(kMargin, 0, kChartPageSize.width() - 2 * kMargin, kHeadingHeight + kMargin),
                     Qt::AlignCenter, heading);
    const QList<QRectF> areas = chartAreas(int(charts.size()));
    for (size_t i = 0; i < charts.size(); ++i)
        paintChart(painter, areas.at(qsizetype(i)), charts.at(i));
}
