/*
 * A modal dialog that shows a comparison's charts for one level and prints them or saves them as
 * PNG or PDF. showComparison fills the level box and draws the chosen level. showLevel builds the
 * heading and hands the charts to ChartsView, which keeps them and paints the page at its fixed
 * size in a scroll area. Printing and both files repaint from what the view holds, so they match
 * the screen.
 */
#include "ChartsWindow.h"

#include "ChartPainter.h"
#include "desktop/CommandRunner.h"
#include "desktop/Controls.h"
#include "desktop/WorkbookViewer.h"
#include "desktop/WindowPlacement.h"
#include "domain/UserError.h"
#include "domain/db/PlacedFile.h"
#include "domain/db/ProgramFolder.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The picture is twice the page's size, sharp enough to print or put into a report.
constexpr int kPictureScale = 2;
// Dots per inch of the PDF; paintOnPaper scales the page to fill the printable area at this
// density, so the value sets how finely the drawing is placed, not its size on paper.
constexpr int kPdfResolution = 300;

// The page drawn on a paper's printable area, scaled to fit it and keeping its proportions.
void paintOnPaper(QPagedPaintDevice& paper, const QString& heading, const std::vector<DynamicsChart>& charts) {
    QPainter painter;
    // A painter that cannot start raises PlacingFailure: print turns it into a message about the
    // printer, and saveToDoc into one naming the file.
    if (!painter.begin(&paper))
        throw PlacingFailure{QStringLiteral("не удалось начать печать")};
    // The painter's origin is already the printable area's corner, so only the area's size is
    // taken, in device pixels.
    const QRectF printable(QPointF(0, 0), paper.pageLayout().paintRectPixels(paper.logicalDpiX()).size());
    // The smaller ratio keeps the proportions: a printable area of 3300 by 2250 gives min(2.84,
    // 2.62) = 2.62, which fills the height and leaves room at the right.
    const qreal scale =
        std::min(printable.width() / kChartPageSize.width(), printable.height() / kChartPageSize.height());
    painter.scale(scale, scale);
    paintChartPage(painter, heading, charts);
    painter.end();
}

// Writes doc/fileName through `write`; a failure tells the file and why.
QString saveToDoc(const QString& programFolder, const QString& fileName,
                  const std::function<void(const QString& temporary)>& write) {
    const QString doc = ProgramPaths::doc(programFolder);
    QDir().mkpath(doc);
    const QString path = QDir(doc).filePath(fileName);
    try {
        writeInPlace(path, write);
    } catch (const PlacingFailure& failure) {
        throw FileError(QStringLiteral("Не удалось сохранить диаграммы «%1»: %2.")
                            .arg(QDir::toNativeSeparators(path), failure.reason));
    }
    showWorkbook(path);
    return path;
}

} // namespace

ChartsView::ChartsView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChartsView"));
    // A fixed size keeps one page pixel per screen pixel; the scroll area scrolls the page when it
    // does not fit.
    setFixedSize(kChartPageSize.toSize());
}

void ChartsView::setCharts(QString heading, std::vector<DynamicsChart> charts) {
    heading_ = std::move(heading);
    charts_ = std::move(charts);
    update();
}

void ChartsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChartPage(painter, heading_, charts_);
}

ChartsWindow::ChartsWindow(QString programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(std::move(programFolder)), chooser_(printDialogChooser(this)) {
    setObjectName(QStringLiteral("TFormCharts"));
    setWindowTitle(QStringLiteral("Диаграммы"));
    setModal(true);
    cbLevel_ = makeListChoice("cbLevel");
    QPushButton* print = makeButton("btnPrint", QStringLiteral("Печать…"));
    QPushButton* png = makeButton("btnPng", QStringLiteral("Сохранить PNG"));
    QPushButton* pdf = makeButton("btnPdf", QStringLiteral("Сохранить PDF"));
    view_ = new ChartsView;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ChartsScroll"));
    scroll->setWidget(view_);

    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Уровень")));
    choices->addWidget(cbLevel_);
    choices->addStretch();
    for (QPushButton* button : {print, png, pdf})
        choices->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(scroll);
    // Room for the page plus the row of controls and margins, but no more than 95% of the screen;
    // centring needs this size first.
    resize(QSize(view_->width() + 40, view_->height() + 70).boundedTo(screen()->availableSize() * 0.95));
    centreOnScreen(*this);

    // activated fires only on the user's choice, not on setCurrentIndex, so showComparison calls
    // showLevel itself.
    connect(cbLevel_, &QComboBox::activated, this, [this](int index) { runCommand([&] { showLevel(index); }); });
    connect(print, &QPushButton::clicked, this, [this] {
        runCommand([this] {
            QPrinter printer(QPrinter::HighResolution);
            printer.setPageOrientation(QPageLayout::Landscape);
            // The chooser decides whether to print, with a print dialog by default; this-> is
            // needed because the local button named print hides the member here.
            if (chooser_(printer))
                this->print(printer);
        });
    });
    connect(png, &QPushButton::clicked, this, [this] { runCommand([this] { savePng(); }); });
    connect(pdf, &QPushButton::clicked, this, [this] { runCommand([this] { savePdf(); }); });
}

void ChartsWindow::showComparison(DynamicsComparison comparison, const DynamicsLevel& level) {
    comparison_ = std::move(comparison);
    levels_ = comparisonLevels(comparison_);
    QStringList captions;
    for (const DynamicsLevel& l : levels_)
        captions << l.caption;
    cbLevel_->clear();
    cbLevel_->addItems(captions);
    const qsizetype chosen = levels_.indexOf(level);
    // A level not in the list gives -1 and so the first level; with no levels, the emptied box
    // stays at -1 and showLevel falls back to the region.
    cbLevel_->setCurrentIndex(int(std::max<qsizetype>(0, chosen)));
    showLevel(cbLevel_->currentIndex());
}

void ChartsWindow::showLevel(int index) {
    const DynamicsLevel level =
        index >= 0 && index < levels_.size() ? levels_.at(index) : DynamicsLevel{TotalsBlock::Region, 0, 0, comparison_.regionName};
    QStringList years;
    for (const int year : comparison_.years)
        years << QString::number(year);
    // For the region itself, the heading is its name and the years; for any other level, it is the
    // region, the level's caption, then the years.
    const QString heading = level.caption == comparison_.regionName
                                ? QStringLiteral("%1, %2").arg(level.caption, years.join(QStringLiteral(", ")))
                                : QStringLiteral("%1: %2, %3").arg(comparison_.regionName, level.caption,
                                                                   years.join(QStringLiteral(", ")));
    view_->setCharts(heading, dynamicsCharts(comparison_, level));
}

void ChartsWindow::print(QPrinter& printer) const {
    try {
        paintOnPaper(printer, view_->heading(), view_->charts());
    } catch (const PlacingFailure&) {
        throw UserError(QStringLiteral("Не удалось начать печать на выбранном принтере."));
    }
}

QString ChartsWindow::savePng() const {
    return saveToDoc(programFolder_, QStringLiteral("charts.png"), [this](const QString& temporary) {
        // Twice the page, 2320 by 1720 pixels; scaling the painter by the same factor lets
        // paintChartPage draw in page coordinates.
        QImage image((kChartPageSize * kPictureScale).toSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        painter.scale(kPictureScale, kPictureScale);
        paintChartPage(painter, view_->heading(), view_->charts());
        painter.end();
        if (!image.save(temporary, "PNG"))
            throw PlacingFailure{QStringLiteral("ошибка записи рисунка")};
    });
}

QString ChartsWindow::savePdf() const {
    return saveToDoc(programFolder_, QStringLiteral("charts.pdf"), [this](const QString& temporary) {
        QPdfWriter writer(temporary);
        // Orientation and resolution are set before paintOnPaper reads the page layout and dpi
        // from the writer.
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setResolution(kPdfResolution);
        writer.setTitle(view_->heading());
        paintOnPaper(writer, view_->heading(), view_->charts());
    });
}
