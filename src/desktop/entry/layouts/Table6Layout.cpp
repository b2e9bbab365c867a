/*
 * Lays out the Table 6 page: young stock by age. The header picture has two groups, bull calves
 * and heifers. Each group has a head count, a class 1 and above count, and an average weight
 * column. These sit over six rows, from newborns through 18 months, plus a total. kRowY places
 * both the fields and their captions.
 */
#include "TableLayouts.h"

namespace {

using L = PaintedLine;

const int kRowY[] = {136, 168, 208, 240, 280, 328};

PaintedPicture columnHeader() {
    PaintedPicture p{0, 40, 681, 89, {}, {}};
    p.lines = {L::horizontal(2, 2, 679), L::horizontal(88, 2, 679), L::horizontal(68, 2, 679),
               L::horizontal(25, 200, 679)};
    for (int x : {2, 200, 440, 679})
        p.lines << L::vertical(x, 2, 88);
    for (int x : {260, 350, 510, 600})
        p.lines << L::vertical(x, 25, 88);
    p.texts = {
        {20, 30, QStringLiteral("Половозрастные")},
        {20, 45, QStringLiteral("группы")},
        {300, 10, QStringLiteral("Б Ы Ч К И")},
        {540, 10, QStringLiteral("Т Е Л К И")},
    };
    // One caption per column kind, used by both groups.
    const QStringList captions[] = {
        {QStringLiteral("Всего,"), QStringLiteral("гол.")},
        {QStringLiteral("Соответ."), QStringLiteral("1 классу"), QStringLiteral("и выше")},
        {QStringLiteral("Средняя жи-"), QStringLiteral("вая масса"), QStringLiteral("1 головы,кг")},
    };
    // The left edge plus 5 of each of the six columns, indexed by group * 3 + column. For example,
    // group 1, column 2 gives index 5, which is x 605.
    const int captionX[] = {205, 265, 355, 445, 515, 605};
    for (int group = 0; group < 2; ++group)
        for (int column = 0; column < 3; ++column) {
            // Lines go 12 apart from 27, so a three-line caption lands at 27, 39 and 51, above the
            // numbering line at 68.
            int y = 27;
            for (const QString& line : captions[column]) {
                p.texts << PaintedText{captionX[group * 3 + column], y, line};
                y += 12;
            }
        }
    p.texts << PaintedText{100, 73, QStringLiteral("А")};
    const int numberX[] = {220, 300, 380, 470, 550, 640};
    for (int column = 0; column < 6; ++column)
        p.texts << PaintedText{numberX[column], 73, QString::number(column + 1)};
    return p;
}

// Each caption sits a little below the top of its row's fields, level with their text.
QList<PageLabel> rowCaptions() {
    const int dy = 4;
    return {
        {8, kRowY[0] + dy, QStringLiteral("Новорожденные")},
        {8, kRowY[1] + dy, QStringLiteral("в возрасте: 205 дней")},
        {64, kRowY[2] + dy, QStringLiteral("12 мес.")},
        {64, kRowY[3] + dy, QStringLiteral("15 мес.")},
        {64, kRowY[4] + dy, QStringLiteral("18 мес.")},
        {16, kRowY[5] + dy, QStringLiteral("ИТОГО")},
    };
}

} // namespace

PageLayout table6Layout() {
    PageLayout page;
    page.pageName = QStringLiteral("TabSheet6");
    page.tabCaption = QStringLiteral("Таблица 6");
    page.heading = {56, 400, 464, 608, 24};
    page.pictures = {columnHeader()};
    page.labels = rowCaptions();
    // Bull calves, then heifers: head, class 1 and above, average weight.
    for (int x : {200, 280, 368, 448, 528, 608})
        page.columns << FieldColumn{x, 57};
    for (int y : kRowY)
        page.rows << FieldRow{y};
    page.buttonsY = 368;
    return page;
}
