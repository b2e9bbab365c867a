/*
 * Lays out the Table 1 page. A header picture gives seven numbered columns beside the group
 * column: the tested total, three breeding columns and three class columns. A second picture holds
 * the captions of five animal groups, and the fields form seven columns by five rows under them.
 */
#include "TableLayouts.h"

namespace {

using L = PaintedLine;

PaintedPicture columnHeader() {
    PaintedPicture p{0, 48, 681, 89, {}, {}};
    // The lines at 22 and 44 start at 250, past the group and total columns. Those two columns
    // keep one tall cell, while the breeding and class parts get a caption band and their own
    // sub-columns.
    p.lines = {L::horizontal(2, 2, 679),   L::horizontal(87, 2, 679), L::horizontal(70, 2, 679),
               L::horizontal(22, 250, 679), L::horizontal(44, 250, 679)};
    for (int x : {2, 170, 250, 679})
        p.lines << L::vertical(x, 2, 87);
    // Starts at 22 and splits the breeding half (250 to 465) from the class half (465 to 679)
    // under their shared caption.
    p.lines << L::vertical(465, 22, 87);
    for (int x : {322, 393, 537, 608})
        p.lines << L::vertical(x, 44, 87);
    p.texts = {
        {15, 15, QStringLiteral("Группы животных")},
        {172, 5, QStringLiteral("Всего пробо-")},
        {172, 17, QStringLiteral("нитировано,")},
        {172, 29, QStringLiteral("гол.")},
        {320, 5, QStringLiteral("В том числе распределение по")},
        {300, 30, QStringLiteral("породности")},
        {500, 30, QStringLiteral("по классам")},
        {255, 45, QStringLiteral("ч/п и 4")},
        {255, 57, QStringLiteral("поколения")},
        {330, 45, QStringLiteral("3 поко-")},
        {330, 57, QStringLiteral("ления")},
        {400, 45, QStringLiteral("2 поко-")},
        {400, 57, QStringLiteral("ления")},
        {470, 45, QStringLiteral("Элита-")},
        {470, 57, QStringLiteral("рекорд")},
        {542, 45, QStringLiteral("Элита")},
        {615, 45, QStringLiteral("1 класс")},
        {75, 72, QStringLiteral("А")},
        {195, 72, QStringLiteral("1")},
        {280, 72, QStringLiteral("2")},
        {345, 72, QStringLiteral("3")},
        {417, 72, QStringLiteral("4")},
        {487, 72, QStringLiteral("5")},
        {560, 72, QStringLiteral("6")},
        {630, 72, QStringLiteral("7")},
    };
    return p;
}

PaintedPicture rowCaptions() {
    PaintedPicture p{0, 136, 171, 161, {}, {}};
    // The edges at 2 and 170 repeat the header's first-column edges, so the caption column runs on
    // down from the header.
    p.lines = {L::vertical(2, 0, 160), L::vertical(170, 0, 160), L::horizontal(160, 2, 170)};
    p.texts = {
        {15, 5, QStringLiteral("Всего КРС")},
        {7, 25, QStringLiteral("В том числе")},
        {7, 45, QStringLiteral("быки-производители")},
        {7, 65, QStringLiteral("ремонтные бычки от 10")},
        {7, 77, QStringLiteral("до 18 месяцев")},
        {7, 97, QStringLiteral("коровы")},
        {7, 117, QStringLiteral("телки старше 2-х лет")},
        {7, 129, QStringLiteral("и нетели")},
    };
    return p;
}

} // namespace

PageLayout table1Layout() {
    PageLayout page;
    page.pageName = QStringLiteral("TabSheet1");
    page.tabCaption = QStringLiteral("Таблица 1");
    page.heading = {96, 376, 456, 592, 32};
    page.pictures = {columnHeader(), rowCaptions()};
    // There is one field per numbered header column. 184 lies in the total column from 170 to 250,
    // 272 in 250 to 322, and so on up to 624 in 608 to 679.
    for (int x : {184, 272, 344, 416, 488, 552, 624})
        page.columns << FieldColumn{x, 45};
    for (int y : {140, 172, 203, 230, 260})
        page.rows << FieldRow{y};
    page.buttonsY = 344;
    return page;
}
