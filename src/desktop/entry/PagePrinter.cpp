#include "PagePrinter.h"

#include "domain/UserError.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

PrinterChooser printDialogChooser(QWidget* parent) {
    return [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("PrintDialog1"));
        return dialog.exec() == QDialog::Accepted;
    };
}

namespace {

// Where a page's image goes: its size at the printer's resolution, shrunk to the printable area
// where larger, keeping its proportions, from the area's top left corner.
QRectF pageImageRect(const QSizeF& scaled, const QRectF& printable) {
    const qreal shrink = std::min({qreal(1), printable.width() / scaled.width(), printable.height() / scaled.height()});
    return {printable.topLeft(), scaled * shrink};
}

} // namespace

void printWindowImage(QWidget& window, int skipRows, QPrinter& printer) {
    const QPixmap image = window.grab();
    const QRectF source(0, skipRows, image.width(), image.height() - skipRows);
    const QSizeF scaled(source.width() * printer.logicalDpiX() / window.logicalDpiX(),
                        source.height() * printer.logicalDpiY() / window.logicalDpiY());
    QPainter painter;
    if (!painter.begin(&printer))
        throw UserError(QStringLiteral("Не удалось начать печать на выбранном принтере."));
    // The painter's origin is the printable area's corner, inside the printer's margins.
    const QRectF printable(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    painter.drawPixmap(pageImageRect(scaled, printable), image, source);
    painter.end();
}
