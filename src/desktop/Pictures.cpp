/*
 * Draws the toolbar pictures in code through a QIconEngine. Each Picture maps to a function that
 * paints on a 32 × 32 grid, and the engine scales that grid to whatever rectangle Qt asks for. The
 * colours depend only on the icon mode: a grey set for Disabled and the colour set otherwise, so
 * greyed actions get greyed pictures without separate images. pictureIcon is the way in, and clone
 * gives Qt its own copy of an engine.
 */
#include "Pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

// Every picture is drawn on a 32 × 32 grid and scaled to the asked size.
constexpr double kGrid = 32;

struct Inks {
    QColor line;
    QColor accent; // what comes in, what is fine
    QColor warm;   // what goes out, what is written
    QColor paper;
};

// Active and Selected modes use the Normal colours; only Disabled differs.
Inks inksFor(QIcon::Mode mode) {
    if (mode == QIcon::Disabled)
        return {QColor(0x9a, 0x9a, 0x9a), QColor(0xb4, 0xb4, 0xb4), QColor(0xb4, 0xb4, 0xb4), QColor(0xf2, 0xf2, 0xf2)};
    return {QColor(0x1f, 0x4e, 0x8c), QColor(0x2e, 0x9d, 0x4a), QColor(0xd9, 0x82, 0x2b), Qt::white};
}

void usePen(QPainter& p, const QColor& color, double width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// An arrow along a vertical line, its head at `to`.
void verticalArrow(QPainter& p, const QColor& color, double x, double from, double to) {
    usePen(p, color, 3);
    // The barbs sit back toward `from`. Example: drawReceive goes from 3 to 21, so the tip is at y
    // 21 and the barbs end at y 15.
    const double head = to > from ? -6 : 6;
    p.drawLine(QPointF(x, from), QPointF(x, to));
    p.drawPolyline(QPolygonF{QPointF(x - 6, to + head), QPointF(x, to), QPointF(x + 6, to + head)});
}

// A database: a cylinder between top and bottom.
void cylinder(QPainter& p, const Inks& ink, double top, double bottom) {
    // The sides run from top + 3 to bottom - 3. The top ellipse is drawn after the body, so it
    // covers the body's upper end.
    usePen(p, ink.line, 2);
    p.setBrush(ink.paper);
    QPainterPath body;
    body.moveTo(6, top + 3);
    body.lineTo(6, bottom - 3);
    // In degrees, counter-clockwise: it starts at the left edge and sweeps through the bottom to
    // the right edge, giving the front half of the base.
    body.arcTo(QRectF(6, bottom - 6, 20, 6), 180, 180);
    body.lineTo(26, top + 3);
    p.drawPath(body);
    p.drawEllipse(QRectF(6, top, 20, 6));
}

void tray(QPainter& p, const Inks& ink) {
    usePen(p, ink.line, 2.5);
    p.drawPolyline(QPolygonF{QPointF(4, 19), QPointF(4, 27), QPointF(28, 27), QPointF(28, 19)});
}

void drawInput(QPainter& p, const Inks& ink) {
    usePen(p, ink.line, 2);
    p.setBrush(ink.paper);
    p.drawPolygon(QPolygonF{QPointF(5, 3), QPointF(18, 3), QPointF(23, 8), QPointF(23, 29), QPointF(5, 29)});
    usePen(p, ink.line, 1.5);
    for (double y : {11.0, 16.0, 21.0})
        p.drawLine(QPointF(9, y), QPointF(18, y));
    usePen(p, ink.warm, 4);
    p.drawLine(QPointF(28, 10), QPointF(17, 25));
    usePen(p, ink.line, 1.5);
    p.drawLine(QPointF(15.5, 27), QPointF(17, 25));
}

void drawReceive(QPainter& p, const Inks& ink) {
    tray(p, ink);
    verticalArrow(p, ink.accent, 16, 3, 21);
}

void drawSend(QPainter& p, const Inks& ink) {
    tray(p, ink);
    verticalArrow(p, ink.warm, 16, 22, 4);
}

void drawSettings(QPainter& p, const Inks& ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink.line);
    constexpr int kTeeth = 8;
    // Each tooth spans 6 to 14 units from the centre. The body circle of radius 10 covers its
    // inner part, and the paper hole of radius 4, drawn last, sits on top.
    for (int i = 0; i < kTeeth; ++i) {
        p.save();
        p.translate(16, 16);
        p.rotate(360.0 * i / kTeeth);
        p.drawRoundedRect(QRectF(-2.5, -14, 5, 8), 1, 1);
        p.restore();
    }
    p.drawEllipse(QPointF(16, 16), 10, 10);
    p.setBrush(ink.paper);
    p.drawEllipse(QPointF(16, 16), 4, 4);
}

void drawStatusReport(QPainter& p, const Inks& ink) {
    cylinder(p, ink, 3, 26);
    usePen(p, ink.line, 1.5);
    // QPainter::drawArc takes sixteenths of a degree, unlike QPainterPath::arcTo, which takes
    // degrees: these are lower half-ellipses marking the bands of the cylinder.
    p.drawArc(QRectF(6, 10, 20, 6), 180 * 16, 180 * 16);
    p.drawArc(QRectF(6, 16, 20, 6), 180 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.accent);
    p.drawEllipse(QPointF(23.5, 23.5), 7.5, 7.5);
    usePen(p, ink.paper, 2.5);
    p.drawPolyline(QPolygonF{QPointF(19.5, 23.5), QPointF(22.5, 26.5), QPointF(27.5, 20.5)});
}

void drawArchive(QPainter& p, const Inks& ink) {
    usePen(p, ink.line, 2);
    p.setBrush(ink.paper);
    p.drawRect(QRectF(6, 12, 20, 16));
    p.setBrush(ink.warm);
    p.drawRect(QRectF(4, 6, 24, 6));
    usePen(p, ink.line, 3);
    p.drawLine(QPointF(13, 17), QPointF(19, 17));
}

void drawRestore(QPainter& p, const Inks& ink) {
    cylinder(p, ink, 11, 24);
    usePen(p, ink.accent, 3);
    QPainterPath arc;
    // The arc runs from 30° counter-clockwise to 150° over the cylinder, and the arrowhead is
    // placed at its end point.
    arc.arcMoveTo(QRectF(3, 3, 26, 26), 30);
    arc.arcTo(QRectF(3, 3, 26, 26), 30, 120);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const QPointF end = arc.currentPosition();
    p.drawPolyline(QPolygonF{end + QPointF(6, -1), end, end + QPointF(0, -6)});
}

void drawCompact(QPainter& p, const Inks& ink) {
    cylinder(p, ink, 11, 22);
    // Both arrows point inward at the cylinder, one down from y 1 to 8 and one up from y 31 to 25.
    verticalArrow(p, ink.warm, 16, 1, 8);
    verticalArrow(p, ink.warm, 16, 31, 25);
}

void drawProgram(QPainter& p, const Inks& ink) {
    const QRectF sheet(3, 5, 26, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.paper);
    p.drawRect(sheet);
    p.setBrush(ink.accent);
    p.drawRect(QRectF(3, 5, 26, 6));
    usePen(p, ink.line, 1.5);
    for (double x : {11.5, 20.5})
        p.drawLine(QPointF(x, 11), QPointF(x, 27));
    for (double y : {16.5, 21.5})
        p.drawLine(QPointF(3, y), QPointF(29, y));
    p.setBrush(Qt::NoBrush);
    usePen(p, ink.line, 2);
    p.drawRect(sheet);
}

using Drawing = void (*)(QPainter&, const Inks&);

Drawing drawingOf(Picture picture) {
    switch (picture) {
    case Picture::Input: return drawInput;
    case Picture::Receive: return drawReceive;
    case Picture::Send: return drawSend;
    case Picture::Settings: return drawSettings;
    case Picture::StatusReport: return drawStatusReport;
    case Picture::Archive: return drawArchive;
    case Picture::Restore: return drawRestore;
    case Picture::Compact: return drawCompact;
    // Program has no drawing of its own here; the break falls to drawProgram, which is also the
    // result for any value outside the enum.
    case Picture::Program: break;
    }
    return drawProgram;
}

class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(Picture picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // Grid units map to the rectangle: a 16 × 16 rectangle scales the grid by 0.5, a 48 × 48
        // one by 1.5.
        painter->scale(rect.width() / kGrid, rect.height() / kGrid);
        drawingOf(picture_)(*painter, inksFor(mode));
        painter->restore();
    }

    // The base class would leave the pixmap's own garbage around the drawing.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return drawn;
    }

    // Any size can be drawn; these are the ones offered where a list is asked for (the window
    // manager's icon), so that no large picture is drawn for it.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {48, 48}}; }

    // The picture is the engine's only state, so a copy needs nothing more.
    QIconEngine* clone() const override { return new PictureEngine(picture_); }

private:
    Picture picture_;
};

} // namespace

// QIcon takes ownership of the engine.
QIcon pictureIcon(Picture picture) { return QIcon(new PictureEngine(picture)); }
