/*
 * Lays out the Table 2 page: cows and breeding bulls counted by age. The header has seven columns,
 * six age bands and a total, over two rows of fields.
 */
#include "TableLayouts.h"

namespace {

using L = PaintedLine;

PaintedPicture columnHeader() {
    PaintedPicture p{0, 56, 681, 73, {}, {}};
    p.lines = {L::horizontal(2, 2, 679), L::horizontal(71, 2, 679), L::horizontal(30, 170, 679)};
    for (int x : {2, 170, 679})
        p.lines << L::vertical(x, 2, 71);
    // These start at 30, under the age caption, and cut the span from 170 to 679 into seven
    // columns.
    for (int x : {242, 314, 387, 459, 532, 604})
        p.lines << L::vertical(x, 30, 71);
    p.texts = {
        {25, 25, QStringLiteral("Группы")},
        {350, 15, QStringLiteral("Возраст в годах")},
        {175, 37, QStringLiteral("до 2-х лет")},
        {278, 37, QStringLiteral("2")},
        {344, 37, QStringLiteral("3")},
        {410, 37, QStringLiteral("4-5")},
        {490, 37, QStringLiteral("6-7")},
        {540, 37, QStringLiteral("8 лет")},
        {540, 54, QStringLiteral("и старше")},
        {620, 37, QStringLiteral("Итого")},
    };
    return p;
}

PaintedPicture rowCaptions() {
    PaintedPicture p{0, 128, 171, 89, {}, {}};
    p.lines = {L::vertical(2, 0, 87), L::vertical(170, 0, 87), L::horizontal(87, 2, 170)};
    p.texts = {{10, 20, QStringLiteral("Коровы")}, {10, 50, QStringLiteral("Быки-производители")}};
    return p;
}

} // namespace

PageLayout table2Layout() {
    PageLayout page;
    page.pageName = QStringLiteral("TabSheet2");
    page.tabCaption = QStringLiteral(" Таблица 2");
    page.heading = {48, 440, 504, 592, 32};
    page.pictures = {columnHeader(), rowCaptions()};
    // The last column, the total, is 57 wide; the other columns are 48.
    page.columns = {{184, 48}, {256, 48}, {328, 48}, {400, 48}, {472, 48}, {544, 48}, {616, 57}};
    // One row for cows and one for breeding bulls, as in the caption picture.
    page.rows = {{144}, {176}};
    page.buttonsY = 344;
    return page;
}
