/*
 * Lays out the Table 5 page: bulls by age and live weight. The header picture has thirteen
 * numbered columns: a total, nine weight bands, then a class count, average weight and average
 * score. There are five rows, four age groups and a total. Row captions are plain labels rather
 * than a picture, and the fields run thirteen across by five down.
 */
#include "TableLayouts.h"

namespace {

using L = PaintedLine;

// The number of header columns; numberX in columnHeader has to hold this many entries.
const int kColumns = 13;

// A caption written line under line, 11 pixels apart, as the narrow columns need.
void addLines(PaintedPicture& p, int x, const QStringList& lines) {
    // Starts at 5 and adds 11 per line, so the seven-line caption at 525 runs from 5 to 71, above
    // the numbering line at 85.
    int y = 5;
    for (const QString& line : lines) {
        p.texts << PaintedText{x, y, line};
        y += 11;
    }
}

PaintedPicture columnHeader() {
    PaintedPicture p{0, 40, 681, 113, {}, {}};
    p.lines = {L::horizontal(2, 2, 679), L::horizontal(85, 2, 679), L::horizontal(112, 2, 679),
               L::horizontal(42, 52, 520)};
    for (int x : {2, 52, 520, 572, 624, 679})
        p.lines << L::vertical(x, 2, 112);
    // These start at 42, under the weight caption, and divide 52 to 520 into nine weight bands,
    // each 52 wide.
    for (int x : {102, 154, 206, 258, 310, 362, 414, 466})
        p.lines << L::vertical(x, 42, 112);
    p.texts = {
        {5, 15, QStringLiteral("Всего,")},   {5, 35, QStringLiteral("гол.")},
        {150, 15, QStringLiteral("Из них имеют живую массу,кг")},
        {58, 45, QStringLiteral("Менее")},   {58, 65, QStringLiteral("500")},
        {110, 45, QStringLiteral("501-")},   {110, 65, QStringLiteral("600")},
        {162, 45, QStringLiteral("601-")},   {162, 65, QStringLiteral("700")},
        {212, 45, QStringLiteral("701-")},   {212, 65, QStringLiteral("800")},
        {264, 45, QStringLiteral("801-")},   {264, 65, QStringLiteral("900")},
        {316, 45, QStringLiteral("901-")},   {316, 65, QStringLiteral("1000")},
        {368, 45, QStringLiteral("1001-")},  {368, 65, QStringLiteral("1100")},
        {420, 45, QStringLiteral("1101-")},  {420, 65, QStringLiteral("1200")},
        {472, 45, QStringLiteral("1201-")},  {472, 65, QStringLiteral("и >")},
    };
    addLines(p, 525, {QStringLiteral("Число"), QStringLiteral("быков"), QStringLiteral("с жив."),
                      QStringLiteral("массой"), QStringLiteral("соотв."), QStringLiteral("кл.элита"),
                      QStringLiteral("и эл.рек.")});
    addLines(p, 577, {QStringLiteral("Средняя"), QStringLiteral("живая"), QStringLiteral("масса"),
                      QStringLiteral("одного"), QStringLiteral("быка,кг")});
    addLines(p, 629, {QStringLiteral("Средняя"), QStringLiteral("оценка"), QStringLiteral("в баллах"),
                      QStringLiteral("одной"), QStringLiteral("головы")});
    // One x per column, 52 apart like the header's column edges; col + 1 gives the printed numbers
    // 1 to 13.
    const int numberX[] = {24, 76, 128, 180, 232, 284, 336, 388, 440, 492, 544, 596, 648};
    for (int col = 0; col < kColumns; ++col)
        p.texts << PaintedText{numberX[col], 95, QString::number(col + 1)};
    return p;
}

QList<PageLabel> rowCaptions() {
    // Each label lies 16 above its row (160 over 176, through 320 over 336), so the captions read
    // as lines over the fields. The first label carries the group's title as well as its age.
    return {
        {168, 160, QStringLiteral("Группа   быков   по   возрасту    2-х   лет   ")},
        {333, 200, QStringLiteral("3-х   лет")},
        {333, 240, QStringLiteral("4-х   лет")},
        {312, 280, QStringLiteral("5   лет   и   старше")},
        {336, 320, QStringLiteral("ИТОГО")},
    };
}

} // namespace

PageLayout table5Layout() {
    PageLayout page;
    page.pageName = QStringLiteral("TabSheet5");
    page.tabCaption = QStringLiteral("Таблица 5");
    page.heading = {56, 480, 552, 608, 24};
    page.pictures = {columnHeader()};
    page.labels = rowCaptions();
    for (int x : {8, 56, 112, 160, 216, 264, 320, 368, 424, 480, 528, 584, 632})
        page.columns << FieldColumn{x, 40};
    for (int y : {176, 216, 256, 296, 336})
        page.rows << FieldRow{y};
    page.buttonsY = 368;
    return page;
}
