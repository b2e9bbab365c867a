/*
 * Lays out the Table 3 page: cows by age group and live weight. A header picture has ten numbered
 * columns, and a row-captions picture has three age groups and the herd total. The fields form ten
 * columns by four rows, and each field column's x falls inside one header column.
 */
#include "TableLayouts.h"

namespace {

using L = PaintedLine;

PaintedPicture columnHeader() {
    PaintedPicture p{0, 48, 681, 105, {}, {}};
    // The line at 25 runs only up to 540, under the weight caption. The class-count and average
    // columns to its right keep one tall header cell.
    p.lines = {L::horizontal(2, 2, 679), L::horizontal(80, 2, 679), L::horizontal(104, 2, 679),
               L::horizontal(25, 2, 540)};
    for (int x : {2, 90, 540, 620, 679})
        p.lines << L::vertical(x, 2, 104);
    // These start at 25 and divide 90 to 540 into eight columns: total cows from 90 to 146, then
    // seven weight bands from 146 to 540.
    for (int x : {146, 202, 258, 314, 370, 427, 483})
        p.lines << L::vertical(x, 25, 104);
    p.texts = {
        {15, 30, QStringLiteral("Группы")},
        {15, 47, QStringLiteral("коров по")},
        {15, 64, QStringLiteral("возрасту")},
        {95, 30, QStringLiteral("Всего")},
        {95, 47, QStringLiteral("коров")},
        {255, 10, QStringLiteral("Из них имеют массу,кг")},
        {155, 30, QStringLiteral("  350")},
        {155, 47, QStringLiteral("   и ")},
        {152, 64, QStringLiteral(" менее")},
        {220, 30, QStringLiteral("351-")},
        {220, 47, QStringLiteral("400")},
        {270, 30, QStringLiteral("401-")},
        {270, 47, QStringLiteral("450")},
        {325, 30, QStringLiteral("451-")},
        {325, 47, QStringLiteral("500")},
        {390, 30, QStringLiteral("501-")},
        {390, 47, QStringLiteral("550")},
        {440, 30, QStringLiteral("551-")},
        {440, 47, QStringLiteral("600")},
        {500, 30, QStringLiteral("более")},
        {500, 47, QStringLiteral("  600")},
        {545, 10, QStringLiteral("Число ко-")},
        {545, 22, QStringLiteral("ров с жив.")},
        {545, 34, QStringLiteral("массой, ")},
        {545, 46, QStringLiteral("соотв.1 кл ")},
        {545, 58, QStringLiteral("и выше")},
        {625, 10, QStringLiteral("Средн.")},
        {625, 22, QStringLiteral("живая")},
        {625, 34, QStringLiteral("масса")},
        {625, 46, QStringLiteral("1 гол.")},
        {625, 58, QStringLiteral("кг")},
        {40, 87, QStringLiteral("А")},
        {115, 87, QStringLiteral("1")},
        {170, 87, QStringLiteral("2")},
        {230, 87, QStringLiteral("3")},
        {280, 87, QStringLiteral("4")},
        {340, 87, QStringLiteral("5")},
        {395, 87, QStringLiteral("6")},
        {450, 87, QStringLiteral("7")},
        {505, 87, QStringLiteral("8")},
        {570, 87, QStringLiteral("9")},
        {640, 87, QStringLiteral("10")},
    };
    return p;
}

PaintedPicture rowCaptions() {
    PaintedPicture p{0, 154, 92, 150, {}, {}};
    // The edges at 2 and 90 continue the header's group column downwards.
    p.lines = {L::vertical(2, 0, 149), L::vertical(90, 0, 149), L::horizontal(149, 2, 90)};
    p.texts = {
        {15, 17, QStringLiteral("2-х и 3-х лет")}, {15, 37, QStringLiteral("4-х лет")},
        {15, 62, QStringLiteral("5 лет")},         {15, 75, QStringLiteral("и старше")},
        {15, 105, QStringLiteral("Всего")},        {15, 118, QStringLiteral("по стаду")},
    };
    return p;
}

} // namespace

PageLayout table3Layout() {
    PageLayout page;
    page.pageName = QStringLiteral("TabSheet3");
    page.tabCaption = QStringLiteral("Таблица 3");
    page.heading = {40, 456, 520, 600, 32};
    page.pictures = {columnHeader(), rowCaptions()};
    // There are ten fields, one for each of columns 1 to 10. For example, 96 lies in the total
    // column (90 to 146), 560 in the class-count column (540 to 620) and 632 in the average column
    // (620 to 679).
    for (int x : {96, 152, 208, 264, 320, 376, 432, 488, 560, 632})
        page.columns << FieldColumn{x, 48};
    // Four rows, one per caption group: 2 and 3 years, 4 years, 5 years and older, and the herd
    // total.
    for (int y : {160, 192, 232, 272})
        page.rows << FieldRow{y};
    page.buttonsY = 344;
    return page;
}
