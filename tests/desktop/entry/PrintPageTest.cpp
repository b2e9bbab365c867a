/*
 * Checks the page print command. A printer chooser installed on the window stands in for the print
 * dialog: it points the printer at a PDF file in a temporary folder and returns whether to go on.
 * The tests then read that PDF back. They check that a PDF was written and the page's buttons are
 * visible again. They check where the page image lies on A4 in both orientations, and that a
 * cancelled chooser writes nothing.
 */
#include "EntryWindowFixture.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>
#include <QtEndian>
#include <cmath>

namespace {

class PrintPageTest : public EntryWindowFixture {
protected:
    // With accept false the chooser acts as a cancelled dialog, so the click must produce no file.
    void chooseFile(bool accept) {
        window->setPrinterChooser([this, accept](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return accept;
        });
    }

    QTemporaryDir dir;
    // Declared after dir, so the temporary folder exists before its path is taken.
    QString pdf = dir.filePath("page.pdf");
};

TEST_F(PrintPageTest, PrintingAPageWritesAPdfAndShowsTheButtonsAgain) {
    open();
    showTable(3);
    field("TM301")->setText("10");
    chooseFile(true);
    click("sbPrint3");
    EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_GT(file.size(), 1000);
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    // These buttons must be visible after printing, not left as they were while the page was
    // drawn.
    EXPECT_TRUE(child<QToolButton>("sbSave3")->isVisible());
    EXPECT_TRUE(child<QToolButton>("sbClose3")->isVisible());
}

// Where the PDF's one image lies on its page, in points from the top left corner, and its size
// in pixels: read from the page's content, every "cm" applied in its q … Q nesting.
struct PlacedImage {
    QRectF rect;
    QSizeF pixels;
};

// Reads the MediaBox height so PDF coordinates, which start bottom left, can be flipped to start
// top left. It inflates each zlib content stream and replays its q, Q and cm operators up to the
// first image draw. For example, "0.5 0 0 0.5 10 20 cm" followed by "800 0 0 600 0 0 cm" maps the
// unit square to 400×300 at (10, 20), so pixels come out as 800×600. On a page 842 high the
// image's top then lies at 842 − 20 − 300 = 522.
PlacedImage placedImage(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    const qreal pageHeight = QRegularExpression(R"(/MediaBox \[0 0 [\d.]+ ([\d.]+)\])").match(pdf).captured(1).toDouble();
    static const QRegularExpression stream(R"(stream\r?\n(.*?)endstream)", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression operation(R"(([-\d. ]+) cm|\bq\b|\bQ\b|/Im\d+\s+Do)");
    for (auto it = stream.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const QByteArray packed = it.next().captured(1).toLatin1();
        // A zlib stream's first byte is 0x78, which is the character 'x'; other streams are
        // skipped.
        if (!packed.startsWith('x')) // not a zlib stream
            continue;
        QByteArray sized(4, 0);
        // qUncompress expects a 4-byte big-endian expected length in front of the data; 1 << 24 is
        // only a size hint, not the real length.
        qToBigEndian(quint32(1 << 24), sized.data()); // qUncompress takes the size first
        const QString content = QString::fromLatin1(qUncompress(sized + packed));
        QTransform ctm;
        QList<QTransform> saved;
        QTransform image;
        // Operators are taken in document order: q saves the current matrix, Q restores the last
        // saved one, and cm multiplies the new matrix onto it.
        for (auto op = operation.globalMatch(content); op.hasNext();) {
            const QRegularExpressionMatch m = op.next();
            if (m.captured(0) == "q")
                saved << ctm;
            else if (m.captured(0) == "Q")
                ctm = saved.takeLast();
            else if (m.captured(0).endsWith("Do"))
                return {QTransform(1, 0, 0, -1, 0, pageHeight).mapRect(ctm.mapRect(QRectF(0, 0, 1, 1))),
                        QSizeF(std::abs(image.m11()), std::abs(image.m22()))};
            else {
                // The captured numbers may start with a space, so empty pieces are dropped before
                // the six matrix values are read.
                const QStringList v = m.captured(1).split(' ', Qt::SkipEmptyParts);
                image = QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                                   v[5].toDouble());
                // image * ctm applies the new matrix first and the current one after, as each
                // later cm in a PDF works inside the earlier ones.
                ctm = image * ctm;
            }
        }
    }
    // ADD_FAILURE rather than an ASSERT, because gtest's fatal assertions only work in functions
    // returning void.
    ADD_FAILURE() << "no image in " << path.toStdString();
    return {};
}

// The window's image, on either orientation of A4, lies inside the printable area within the
// printer's margins, at the printer's scale where that fits and shrunk to fit otherwise, never
// stretched.
TEST_F(PrintPageTest, ThePageImageStaysInsideThePrintableAreaOfThePaper) {
    open();
    showTable(3);
    for (QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(int(orientation));
        QRectF printable;
        window->setPrinterChooser([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(orientation);
            // The printable area, in points, is read inside the chooser, where the orientation has
            // just been set, and is compared after the click.
            printable = printer.pageLayout().paintRect(QPageLayout::Point);
            return true;
        });
        click("sbPrint3");
        ASSERT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();
        const PlacedImage placed = placedImage(pdf);
        const QRectF& image = placed.rect;
        // A half-point margin on each side allows for rounding in the PDF's numbers.
        EXPECT_TRUE(printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(image))
            << image.x() << "," << image.y() << " " << image.width() << "×" << image.height();
        // Equal aspect ratios of the drawn rectangle and the image's pixels mean the image was not
        // stretched.
        EXPECT_NEAR(image.width() / image.height(), placed.pixels.width() / placed.pixels.height(), 0.01);
        // The image's width at the window's logical DPI, in points at 72 per inch: 960 pixels at
        // 96 DPI give 720 points. On a printable width of 540 points that is too wide, so the
        // expected width is 540.
        const qreal natural = placed.pixels.width() * 72 / window->logicalDpiX();
        EXPECT_NEAR(image.width(), std::min(natural, printable.width()), 0.5);
        // The image is anchored at the printable area's top left corner, not centred.
        EXPECT_NEAR(image.topLeft().x(), printable.left(), 0.5);
        EXPECT_NEAR(image.topLeft().y(), printable.top(), 0.5);
    }
}

// The chooser returns false, so no file may appear and no error is shown.
TEST_F(PrintPageTest, CancelledPrintDialogPrintsNothing) {
    open();
    chooseFile(false);
    click("sbPrint1");
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(dialogs->errors.isEmpty());
}

} // namespace
