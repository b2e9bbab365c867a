/*
 * Checks that cutTexts reports a text that lacks room and stays silent when the text has room.
 * Each RoomCase places one kind of widget in a 400×120 window, first with its roomy spare and then
 * with its tight one. The window is shown and cutTexts must return nothing exactly for the roomy
 * placement. The cases cover label width and height, a label past its parent's edge or under a
 * neighbour, buttons, check boxes, input fields, grid cells and headers, grid columns in sight,
 * and painted text crossed by a line.
 */
#include "CutTexts.h"
#include "desktop/entry/PaintedPictureWidget.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kText = QStringLiteral("Корректировать таблицу");

// One way of giving a text its room: `spare` pixels more (or, negative, fewer) than the text
// needs, or a roomy and a tight variant where the exact need is the style's business.
struct RoomCase {
    const char* name;
    std::function<void(QWidget* window, int spare)> place;
    // The spare passed to place for the placement that must pass; tight is the spare for the one
    // that must be reported.
    int roomy;
    int tight;
};

// Lets gtest print a case by its name in test output instead of as raw bytes.
void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

// Width in pixels of the text in the widget's own font.
int advance(const QWidget* w, const QString& text) { return w->fontMetrics().horizontalAdvance(text); }

QLabel* label(QWidget* window, const QString& text) {
    auto* l = new QLabel(text, window);
    l->move(10, 10);
    return l;
}

// A 300×60 picture with a vertical line at lineX and a horizontal line at y 40; the two texts
// start at x 4, so lineX sets how far the vertical line is from them.
PaintedPicture picture(int lineX) {
    PaintedPicture p{0, 0, 300, 60, {}, {}};
    p.lines = {PaintedLine::vertical(lineX, 0, 60), PaintedLine::horizontal(40, 0, 300)};
    p.texts = {{4, 4, QStringLiteral("Средняя живая")}, {4, 20, QStringLiteral("масса")}};
    return p;
}

const RoomCase kCases[] = {
    {"label width", [](QWidget* w, int spare) {
         QLabel* l = label(w, kText);
         // Width is the text's advance plus spare; the tight spare of −1 leaves it one pixel
         // short.
         l->resize(advance(l, kText) + spare, l->sizeHint().height());
     }, 0, -1},
    {"label height (the breve of Й)", [](QWidget* w, int spare) {
         QLabel* l = label(w, QStringLiteral("ЖИВОЙ"));
         // Height is the font's ascent plus descent; −2 takes away room needed above the letters.
         l->resize(l->sizeHint().width(), l->fontMetrics().ascent() + l->fontMetrics().descent() + spare);
     }, 0, -2},
    {"label beyond its parent", [](QWidget* w, int spare) {
         QLabel* l = label(w, kText);
         l->adjustSize();
         // The parent ends at spare pixels past the label's right edge, so −1 hides its last
         // pixel.
         w->resize(l->geometry().right() + 1 + spare, 60);
     }, 0, -1},
    {"label under a neighbour", [](QWidget* w, int spare) {
         QLabel* l = label(w, kText);
         l->adjustSize();
         (new QLineEdit(w))->setGeometry(l->geometry().right() + 1 + spare, 10, 40, 21);
     }, 0, -1},
    {"push button", [](QWidget* w, int spare) {
         auto* b = new QPushButton(kText, w);
         // The 20 extra pixels stand in for the button's margins; because the exact need depends
         // on the style, roomy is +10 and tight is −25.
         b->setGeometry(10, 10, advance(b, kText) + 20 + spare, 25);
     }, 10, -25},
    {"check box", [](QWidget* w, int spare) {
         auto* c = new QCheckBox(kText, w);
         c->setGeometry(10, 10, advance(c, kText) + 24 + spare, 17);
     }, 10, -10},
    {"input field", [](QWidget* w, int spare) {
         auto* f = new QLineEdit(QStringLiteral("9999"), w);
         f->setGeometry(10, 10, advance(f, f->text()) + 10 + spare, 21);
     }, 6, -6},
    {"grid cell and header", [](QWidget* w, int spare) {
         auto* model = new QStandardItemModel(1, 2, w);
         model->setHorizontalHeaderLabels({QStringLiteral("Год"), QStringLiteral("Код хозяйства")});
         model->setItem(0, 0, new QStandardItem(QStringLiteral("2026")));
         auto* grid = new QTableView(w);
         grid->setModel(model);
         grid->setGeometry(0, 0, 400, 100);
         grid->resizeColumnsToContents();
         // Both columns first fit their contents and header, then gain or lose spare pixels.
         grid->setColumnWidth(0, grid->columnWidth(0) + spare);
         grid->setColumnWidth(1, grid->columnWidth(1) + spare);
     }, 0, -1},
    {"grid columns in sight", [](QWidget* w, int spare) {
         auto* model = new QStandardItemModel(1, 3, w);
         model->setHorizontalHeaderLabels({QStringLiteral("Хозяйство"), QStringLiteral("Порода"), QStringLiteral("Год")});
         auto* grid = new QTableView(w);
         grid->setModel(model);
         grid->verticalHeader()->hide();
         grid->resizeColumnsToContents();
         // The exact width is the header length plus both frame sides; −10 hides part of the last
         // column.
         grid->setGeometry(0, 0, grid->horizontalHeader()->length() + 2 * grid->frameWidth() + spare, 100);
     }, 0, -10},
    {"painted text and a line", [](QWidget* w, int spare) {
         static PaintedPicture roomy = picture(200);
         static PaintedPicture tight = picture(60);
         // The roomy spare is 0 and the tight one is −1, so the sign alone picks which picture is
         // shown.
         new PaintedPictureWidget(spare >= 0 ? roomy : tight, w);
     }, 0, -1},
};

class CutTextsTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(CutTextsTest, ATextWithoutItsRoomIsFoundAndOneWithItIsNot) {
    // Each spare gets a new window, so widgets from the other pass do not remain.
    for (const int spare : {GetParam().roomy, GetParam().tight}) {
        QWidget window;
        window.resize(400, 120);
        GetParam().place(&window, spare);
        window.show();
        // cutTexts runs only once the window is actually on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QStringList found = cutTexts(&window);
        // The result must be empty for the roomy spare and non-empty for the tight one.
        EXPECT_EQ(found.isEmpty(), spare == GetParam().roomy)
            << GetParam().name << ", spare " << spare << ": " << found.join(QLatin1Char('\n')).toStdString();
    }
}

// One test instance per entry of kCases, each named through PrintTo.
INSTANTIATE_TEST_SUITE_P(Rooms, CutTextsTest, ::testing::ValuesIn(kCases));

} // namespace
