/*
 * Builds the Table 7 and Table 8 pages from one shape. A HeightPage holds only what differs
 * between the two pages: names, heading place, two group captions and four age captions.
 * heightLayout adds the shared header picture, row captions, field columns and rows to it. The
 * header has two groups, each with a head count and an average height column. The five rows are
 * four age groups and then a total.
 */
#include "TableLayouts.h"

namespace {

using L = PaintedLine;

// Tops of the five field rows, four ages then the total, with a wider last gap from 272 to 320.
// rowCaptions and heightLayout both read this table, which keeps captions and fields level.
const int kRowY[] = {152, 192, 232, 272, 320};

// What the pages of Tables 7 and 8 print differently.
struct HeightPage {
    QString pageName;
    QString tabCaption;
    HeadingPlace heading;
    QString groupCaptions[2]; // over each group's columns
    QString ageRowCaptions[4];
};

PaintedPicture columnHeader(const HeightPage& shape) {
    PaintedPicture p{0, 40, 681, 89, {}, {}};
    p.lines = {L::horizontal(2, 2, 679), L::horizontal(88, 2, 679), L::horizontal(68, 2, 679),
               L::horizontal(25, 200, 679)};
    // Full-height edges at 2 and 679, the age column's right edge at 200, and the divider at 440
    // between the two groups.
    for (int x : {2, 200, 440, 679})
        p.lines << L::vertical(x, 2, 88);
    // These start at 25, under the group captions, so each group caption spans both its head and
    // height columns.
    for (int x : {310, 550})
        p.lines << L::vertical(x, 25, 88);
    p.texts = {
        {20, 30, QStringLiteral("Половозрастные")},
        {20, 45, QStringLiteral("группы")},
        {300, 10, shape.groupCaptions[0]},
        {540, 10, shape.groupCaptions[1]},
    };
    for (int headX : {245, 480})
        p.texts << PaintedText{headX, 27, QStringLiteral("Всего,")} << PaintedText{headX, 39, QStringLiteral("гол.")};
    for (int heightX : {355, 590})
        p.texts << PaintedText{heightX, 27, QStringLiteral("Средняя")}
                << PaintedText{heightX, 39, QStringLiteral("высота в")}
                << PaintedText{heightX, 51, QStringLiteral("крестце,см")};
    // The numbering row sits between the lines at 68 and 88.
    p.texts << PaintedText{100, 73, QStringLiteral("А")} << PaintedText{250, 73, QStringLiteral("1")}
            << PaintedText{370, 73, QStringLiteral("2")} << PaintedText{490, 73, QStringLiteral("3")}
            << PaintedText{610, 73, QStringLiteral("4")};
    return p;
}

// Captions sit a little below the top of their row's fields, level with the fields' text.
QList<PageLabel> rowCaptions(const HeightPage& shape) {
    QList<PageLabel> labels;
    for (int row = 0; row < 4; ++row)
        labels << PageLabel{64, kRowY[row] + 3, shape.ageRowCaptions[row]};
    // The total's caption starts at 16 instead of 64, apart from the age captions, and lands at
    // 320 + 3 = 323.
    labels << PageLabel{16, kRowY[4] + 3, QStringLiteral("ИТОГО")};
    return labels;
}

PageLayout heightLayout(const HeightPage& shape) {
    PageLayout page;
    page.pageName = shape.pageName;
    page.tabCaption = shape.tabCaption;
    page.heading = shape.heading;
    page.pictures = {columnHeader(shape)};
    page.labels = rowCaptions(shape);
    // Each group's head, then its height.
    page.columns = {{216, 57}, {336, 48}, {464, 57}, {576, 48}};
    for (int y : kRowY)
        page.rows << FieldRow{y};
    page.buttonsY = 368;
    return page;
}

} // namespace

PageLayout table7Layout() {
    // The page name is TabSheet9 here and TabSheet8 for Table 8; it does not follow the table
    // number.
    return heightLayout({
        QStringLiteral("TabSheet9"),
        QStringLiteral("Таблица 7"),
        {48, 360, 424, 592, 24},
        {QStringLiteral("Б Ы Ч К И"), QStringLiteral("Т Е Л К И")},
        {QStringLiteral("205 дней"), QStringLiteral("12 мес."), QStringLiteral("15 мес."), QStringLiteral("18 мес.")},
    });
}

PageLayout table8Layout() {
    return heightLayout({
        QStringLiteral("TabSheet8"),
        QStringLiteral("Таблица 8"),
        {24, 368, 432, 592, 24},
        {QStringLiteral("Б Ы К И"), QStringLiteral("К О Р О В Ы")},
        {QStringLiteral("2-Х ЛЕТ И МЛАДШЕ"), QStringLiteral("3-Х ЛЕТ"), QStringLiteral("4-Х ЛЕТ"),
         QStringLiteral("5-ТИ ЛЕТ И СТАРШЕ")},
    });
}
