/*
 * Checks ChartsWindow's drawing, printing and saving on data made in SetUp: random values for
 * tables 1, 3 and 5 for two breeds in each year from 2022 to 2026, with regional totals computed
 * for every year. comparison() turns those totals into the DynamicsComparison the window shows,
 * either the 2026 totals alone or a comparison of several years ending in 2026. The drawing test
 * grabs the view and counts series colours inside each chart area. It relies on chartAreas and
 * seriesColor from ChartPainter matching what the view paints.
 */
#include "FarmRows.h"
#include "WindowFixture.h"
#include "desktop/charts/ChartPainter.h"
#include "desktop/charts/ChartsWindow.h"
#include "domain/db/Schema.h"
#include "domain/dynamics/YearComparison.h"
#include "domain/totals/RegionalTotals.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

const QString kRegion = QStringLiteral("Оренбургская область");

// Tables 1, 3 and 5 of two farms of two breeds, drawn at random, computed for 2022 … 2026.
class ChartsWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A fixed seed means every run stores the same values.
        QRandomGenerator random(5);
        RecordedLog log;
        for (int year = 2022; year <= 2026; ++year) {
            for (const int table : {1, 3, 5})
                for (const int breed : {1, 2}) {
                    QVariantMap cells;
                    for (const QString& column : Schema::dataColumns(table))
                        cells.insert(column, int(random.bounded(1, 400)));
                    storeFarmRow(home.db(), table, FarmTitle{.porm = breed, .godm = year}, cells);
                }
            // Totals are computed after each year's six rows are stored, so each year's totals
            // cover only that year.
            computeRegionalTotals(home.db(), kRegion, QString::number(year), log);
        }
    }

    DynamicsComparison comparison(int years) {
        // One year reads the stored 2026 totals inside a read transaction. More years go through
        // compareYears with years - 1, for example 4 when five years are wanted.
        if (years == 1) {
            DynamicsComparison totals;
            home.db().readTransaction([&] { totals = readYearTotals(home.db(), kRegion, "2026"); });
            return totals;
        }
        return compareYears(home.db(), kRegion, "2026", years - 1);
    }
};

// The alpha byte is forced to 0xFF, so the same colour counts once whatever its transparency; both
// area edges are included.
std::set<QRgb> coloursIn(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000);
    return colours;
}

// Each chart shows one colour per series of the data and no more: its bars or lines and its
// legend; and the page is drawn, not left white.
TEST_F(ChartsWindowTest, DrawsEverySeriesOfOneAndOfFiveYears) {
    // For each chart, the number of series colours that must appear in its area.
    const struct {
        int years;
        std::vector<int> series; // classes by breed, classes by year, weights by year, mean weights, score
    } cases[] = {{1, {4, 4, 1, 2, 1}}, {5, {4, 4, 5, 2, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.years);
        ChartsWindow w(home.path());
        w.showComparison(comparison(c.years), DynamicsLevel{});
        w.show();
        auto* view = child<ChartsView>(w, "ChartsView");
        const QImage image = view->grab().toImage();

        const std::set<QRgb> page = coloursIn(image, image.rect());
        EXPECT_GT(page.size(), 20u) << "a blank page";
        const QList<QRectF> areas = chartAreas(int(c.series.size()));
        ASSERT_EQ(view->charts().size(), c.series.size());
        for (size_t i = 0; i < c.series.size(); ++i) {
            SCOPED_TRACE(view->charts().at(i).title.toStdString());
            const std::set<QRgb> colours = coloursIn(image, areas.at(qsizetype(i)).toRect());
            // The loop runs one past the count: colours 0 to n-1 must each be present and colour n
            // absent, which shows there is no extra series.
            for (int s = 0; s <= c.series.at(i); ++s)
                EXPECT_EQ(colours.count(seriesColor(s).rgb()), s < c.series.at(i) ? 1u : 0u) << "series " << s;
        }
        EXPECT_EQ(view->charts().at(2).categories.size(), 7) << "the seven live-weight classes";
    }
}

// The charts go to the printer and into doc/charts.png and doc/charts.pdf.
TEST_F(ChartsWindowTest, PrintsAndSavesThePage) {
    ChartsWindow w(home.path());
    w.showComparison(comparison(2), DynamicsLevel{});
    QTemporaryDir printed;
    // The chooser sends the print to a PDF file in a temporary folder and returns true as an
    // accepting user would, so btnPrint writes a file that can be inspected.
    w.setPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed.filePath("print.pdf"));
        return true;
    });
    click(w, "btnPrint");
    click(w, "btnPng");
    click(w, "btnPdf");
    EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();

    const QImage png(QDir(home.path()).filePath("doc/charts.png"));
    // The saved PNG is twice the chart page size.
    EXPECT_EQ(png.size(), (kChartPageSize * 2).toSize());
    for (const QString& pdf : {printed.filePath("print.pdf"), QDir(home.path()).filePath("doc/charts.pdf")}) {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
        // Both PDFs must start with the PDF header and be larger than 10000 bytes, which separates
        // a drawn page from an empty document.
        EXPECT_TRUE(file.read(5) == "%PDF-") << pdf.toStdString();
        EXPECT_GT(file.size(), 10000) << pdf.toStdString();
    }
}

} // namespace
