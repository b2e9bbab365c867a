/*
 * Lays out the Table 9 page: stock sold. The header has a total-sold column and two "of which"
 * columns, elite-record with elite and class 1. These sit over three rows: bull calves, heifers
 * and the total.
 */
#include "TableLayouts.h"

namespace {

using L = PaintedLine;

const int kRowY[] = {152, 192, 232};

PaintedPicture columnHeader() {
    PaintedPicture p{0, 48, 681, 89, {}, {}};
    p.lines = {L::horizontal(2, 2, 679), L::horizontal(88, 2, 679), L::horizontal(60, 2, 679),
               L::horizontal(30, 340, 679), L::vertical(550, 30, 88)};
    for (int x : {2, 70, 340, 679})
        p.lines << L::vertical(x, 2, 88);
    p.texts = {
        {100, 25, QStringLiteral("Продано - всего,гол")},
        {460, 10, QStringLiteral("в том числе")},
        {370, 35, QStringLiteral("элита-рекорд,элита")},
        {570, 35, QStringLiteral("  1 класс")},
        {40, 70, QStringLiteral("А")},
        {200, 70, QStringLiteral("1")},
        {440, 70, QStringLiteral("2")},
        {610, 70, QStringLiteral("3")},
    };
    return p;
}

// Captions sit a little below the top of their row's fields, level with the fields' text.
QList<PageLabel> rowCaptions() {
    const QString captions[] = {QStringLiteral("Бычки"), QStringLiteral("Телки"), QStringLiteral("ИТОГО")};
    QList<PageLabel> labels;
    for (int row = 0; row < 3; ++row)
        labels << PageLabel{16, kRowY[row] + 3, captions[row]};
    return labels;
}

} // namespace

PageLayout table9Layout() {
    PageLayout page;
    page.pageName = QStringLiteral("TabSheet7");
    page.tabCaption = QStringLiteral("Таблица 9");
    page.heading = {8, 440, 504, 592, 24};
    page.pictures = {columnHeader()};
    page.labels = rowCaptions();
    // 176 lies in the total column (70 to 340); 424 and 576 lie in the two class columns.
    for (int x : {176, 424, 576})
        page.columns << FieldColumn{x, 48};
    for (int y : kRowY)
        page.rows << FieldRow{y};
    page.buttonsY = 368;
    return page;
}
