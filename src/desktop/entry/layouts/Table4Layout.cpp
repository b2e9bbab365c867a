/*
 * Lays out the Table 4 page: calves raised to weaning, by the dam's calving. The header has three
 * columns: purebred and IV generation, III generation, and total. The caption picture holds three
 * calving blocks and a herd-average block. The fields form three columns by fifteen rows, 16
 * pixels apart, so this page sets its own field height.
 */
#include "TableLayouts.h"

namespace {

using L = PaintedLine;

PaintedPicture columnHeader() {
    PaintedPicture p{0, 40, 681, 41, {}, {}};
    p.lines = {L::horizontal(2, 2, 679), L::horizontal(40, 2, 679)};
    for (int x : {2, 300, 450, 600, 679})
        p.lines << L::vertical(x, 2, 40);
    p.texts = {
        {330, 5, QStringLiteral("Чистопородные")},
        {330, 25, QStringLiteral("и IV поколение")},
        {480, 5, QStringLiteral("III поколение")},
        {625, 5, QStringLiteral("ВСЕГО")},
    };
    return p;
}

PaintedPicture rowCaptions() {
    PaintedPicture p{0, 82, 302, 295, {}, {}};
    // The short verticals at 150 set the sub-captions for weaned calves (total head, average
    // weight) apart from each block's left-hand caption.
    p.lines = {L::vertical(2, 0, 294), L::vertical(300, 0, 294), L::horizontal(294, 2, 300),
               L::vertical(150, 40, 70), L::vertical(150, 111, 141), L::vertical(150, 182, 212),
               L::vertical(150, 243, 270)};
    p.texts = {
        {75, 10, QStringLiteral("ПЕРВЫЙ ОТЕЛ")},
        {70, 25, QStringLiteral("Количество коров")},
        {5, 50, QStringLiteral("Выращено телят к отъему")},
        {155, 40, QStringLiteral("Всего, гол. ")},
        {155, 60, QStringLiteral("Сред. живая масса 1 гол,кг")},
        {5, 73, QStringLiteral("Сред. живая масса в 205 дней")},
        {75, 86, QStringLiteral("ВТОРОЙ ОТЕЛ")},
        {70, 98, QStringLiteral("Количество коров")},
        {5, 115, QStringLiteral("Выращено телят к отъему")},
        {155, 111, QStringLiteral("Всего, гол. ")},
        {155, 131, QStringLiteral("Сред. живая масса 1 гол,кг")},
        {5, 144, QStringLiteral("Сред. живая масса в 205 дней")},
        {75, 157, QStringLiteral("ТРЕТИЙ ОТЕЛ и старше")},
        {70, 169, QStringLiteral("Количество коров")},
        {5, 186, QStringLiteral("Выращено телят к отъему")},
        {155, 182, QStringLiteral("Всего, гол. ")},
        {155, 202, QStringLiteral("Сред. живая масса 1 гол,кг")},
        {5, 215, QStringLiteral("Сред. живая масса в 205 дней")},
        {75, 228, QStringLiteral("СРЕДНЕЕ ПО СТАДУ")},
        {5, 245, QStringLiteral("При отъеме")},
        {155, 241, QStringLiteral("Возраст, мес. ")},
        {155, 261, QStringLiteral("Сред. живая масса,мес.")},
        {5, 274, QStringLiteral("Сред. живая масса в 205 дней")},
    };
    return p;
}

} // namespace

PageLayout table4Layout() {
    PageLayout page;
    page.pageName = QStringLiteral("TabSheet4");
    page.tabCaption = QStringLiteral("Таблица 4");
    page.heading = {56, 464, 528, 608, 24};
    page.pictures = {columnHeader(), rowCaptions()};
    page.columns = {{320, 72}, {472, 72}, {600, 72}};
    // Three calving blocks of four rows each: 104 to 152, 176 to 224 and 248 to 296. Rows step 16
    // within a block and 24 to the next block. The four rows match the block's captions: cows,
    // weaned head, their average weight, and the average at 205 days.
    for (int y : {104, 120, 136, 152, 176, 192, 208, 224, 248, 264, 280, 296})
        page.rows << FieldRow{y};
    // The herd's averages take three digits.
    for (int y : {320, 336, 352})
        page.rows << FieldRow{y, 64};
    // The rows lie 16 pixels apart, so the fields are no higher than that.
    page.fieldHeight = 16;
    page.buttonsY = 384;
    return page;
}
