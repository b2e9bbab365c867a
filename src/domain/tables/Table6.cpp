/*
 * Defines Table 6, young stock by live weight. For bulls and for heifers there are five age rows
 * and a total row, each holding head, class and average weight. Cell names are a prefix plus a
 * two-digit number. Leaving a head, weight or class field recomputes that sex's totals and may
 * return a notice. After the rules run, the check recomputes both sexes' totals with the table's
 * rounding. table6() uses half-even rounding; table6Definition builds a fresh definition with any
 * rounding.
 */
#include "Table6.h"

#include "ComputedCells.h"
#include "FieldGuards.h"

#include <limits>

namespace {

// The cells of one sex: six rows (five age groups, then the total) of head, class 1+ and
// average weight, numbered on from `first`.
struct Sex {
    const char* prefix;
    int first;
};

const Sex kBulls{"TM6b", 1};
// The heifers start at 19, which is 1 plus the bulls' 6 rows times 3 columns.
const Sex kHeifers{"TM6t", 19};

enum Column { Head, Class, Weight };
const int kAgeRows = 5;
// Rows 0 to 4 are the age rows, so the total row's index equals the age-row count.
const int kTotalRow = 5;
// Indexed by age row, from the newborns (0) to 18 months (4).
const int kMinimumWeight[kAgeRows] = {15, 100, 180, 200, 240};

QString cell(const Sex& sex, int row, Column column) {
    // The number is first + row × 3 + column, padded to two digits. The bulls' newborn head is
    // TM6b01, the bulls' total weight is 1 + 15 + 2, so TM6b18, and the heifers' newborn head is
    // TM6t19.
    return QString::fromLatin1(sex.prefix) + QStringLiteral("%1").arg(sex.first + row * 3 + column, 2, 10, QLatin1Char('0'));
}

QStringList ageCells(const Sex& sex, Column column) {
    QStringList names;
    for (int row = 0; row < kAgeRows; ++row)
        names << cell(sex, row, column);
    return names;
}

CellMask maskOf(int row, Column column) {
    if (column == Weight)
        return CellMask::Digits3;
    // Total heads and classes get five digits, age-row heads and classes four, and every weight
    // three.
    return row == kTotalRow ? CellMask::Digits5 : CellMask::Digits4;
}

// Stored all bulls first, then all heifers; on the form the heifers' columns follow the bulls'.
QList<CellDefinition> cells() {
    QList<CellDefinition> list;
    int group = 0;
    for (const Sex& sex : {kBulls, kHeifers}) {
        for (int row = 0; row <= kTotalRow; ++row)
            for (Column column : {Head, Class, Weight}) {
                // The form column is group × 3 + column + 1, so the heifers' head column is form
                // column 4.
                CellDefinition c{cell(sex, row, column), maskOf(row, column), row + 1, group * 3 + column + 1};
                // Newborns are not classed.
                c.readOnly = row == 0 && column == Class;
                list << c;
            }
        ++group;
    }
    return list;
}

// Rows with no head are exempt; there is no upper bound.
Rule minimumWeightRule(const Sex& sex, int row) {
    const int minimum = kMinimumWeight[row];
    // An upper bound of the qint64 maximum leaves only the minimum in effect.
    return outOfRangeWithCount(cell(sex, row, Head), cell(sex, row, Weight), minimum,
                               std::numeric_limits<qint64>::max(),
                               QStringLiteral("Не может быть меньше %1.").arg(minimum), cell(sex, row, Weight));
}

Rule classAboveHead(const Sex& sex, int row) {
    return cellAbove(cell(sex, row, Class), cell(sex, row, Head), QStringLiteral("Не может быть больше общего."),
                     cell(sex, row, Class));
}

QList<Rule> rules() {
    // The column messages use form columns 1, 2, 4 and 5. The weight columns 3 and 6 get no sum
    // rule because their totals are averages.
    QList<Rule> list = {
        sumDiffers(ageCells(kBulls, Head), cell(kBulls, kTotalRow, Head), columnSumMessage(1),
                   cell(kBulls, kTotalRow, Head)),
        sumDiffers(ageCells(kBulls, Class), cell(kBulls, kTotalRow, Class), columnSumMessage(2),
                   cell(kBulls, kTotalRow, Class)),
        sumDiffers(ageCells(kHeifers, Head), cell(kHeifers, kTotalRow, Head), columnSumMessage(4),
                   cell(kHeifers, kTotalRow, Head)),
        sumDiffers(ageCells(kHeifers, Class), cell(kHeifers, kTotalRow, Class), columnSumMessage(5),
                   cell(kHeifers, kTotalRow, Class)),
    };
    // The class rules differ between the sexes: bulls skip the newborns and check their total,
    // heifers check their newborns and skip the total.
    for (int row : {1, 2, 3, 4, kTotalRow})
        list << classAboveHead(kBulls, row);
    for (int row : {0, 1, 2, 3, 4})
        list << classAboveHead(kHeifers, row);
    return list;
}

// The class total sums all five age rows, including the read-only newborn row.
void writeClassTotal(CellTexts& cells, const Sex& sex) {
    writeSum(cells, ageCells(sex, Class), cell(sex, kTotalRow, Class));
}

void writeTotals(CellTexts& cells, const Sex& sex, AverageRounding rounding) {
    // Blanks become zeros before any sum, so empty fields count as 0.
    cells.blankToZero();
    QList<WeightedRow> rows;
    for (int row = 0; row < kAgeRows; ++row)
        rows << WeightedRow{cell(sex, row, Head), cell(sex, row, Weight)};
    // The summed head total is the divisor for the total weight, which is rounded as the caller
    // chose.
    const qint64 head = writeSum(cells, ageCells(sex, Head), cell(sex, kTotalRow, Head));
    writeClassTotal(cells, sex);
    writeWeightedAverage(cells, rows, head, cell(sex, kTotalRow, Weight), rounding);
}

QList<FieldAction> leaveActions(const Sex& sex, AverageRounding rounding) {
    // Leaving any age head, the total head or the total weight recomputes every total for that sex
    // without a notice.
    QStringList totalsFields = ageCells(sex, Head);
    totalsFields << cell(sex, kTotalRow, Head) << cell(sex, kTotalRow, Weight);
    QList<FieldAction> list{{totalsFields, [sex, rounding](CellTexts& cells) {
                                 writeTotals(cells, sex, rounding);
                                 return QList<Notice>{};
                             }}};
    for (int row = 0; row < kAgeRows; ++row)
        list << FieldAction{{cell(sex, row, Weight)}, [sex, row, rounding](CellTexts& cells) {
                                writeTotals(cells, sex, rounding);
                                return guardByRule(minimumWeightRule(sex, row), cells);
                            }};
    // This starts at row 1 because the newborn class is read-only.
    for (int row = 1; row < kAgeRows; ++row)
        list << FieldAction{{cell(sex, row, Class)}, [sex, row](CellTexts& cells) {
                                cells.blankToZero();
                                // The class total is rewritten whether or not the guard raised a
                                // notice.
                                const QList<Notice> notices = guardByRule(classAboveHead(sex, row), cells);
                                writeClassTotal(cells, sex);
                                return notices;
                            }};
    // The newborn class and the total class only recompute the class total.
    list << FieldAction{{cell(sex, 0, Class), cell(sex, kTotalRow, Class)}, [sex](CellTexts& cells) {
                            cells.blankToZero();
                            writeClassTotal(cells, sex);
                            return QList<Notice>{};
                        }};
    return list;
}

TableDefinition build(AverageRounding rounding) {
    TableDefinition t;
    t.number = 6;
    t.heading = QStringLiteral("РАСПРЕДЕЛЕНИЕ   МОЛОДНЯКА   ПО   ЖИВОЙ   МАССЕ   В   ");
    t.rowCaptions = {QStringLiteral("Новорожденные"), QStringLiteral("в возрасте: 205 дней"), QStringLiteral("12 мес."),
                     QStringLiteral("15 мес."),       QStringLiteral("18 мес."),              QStringLiteral("ИТОГО")};
    t.cells = cells();
    t.leaveActions = leaveActions(kBulls, rounding) + leaveActions(kHeifers, rounding);
    t.rules = rules();
    // After the rules, both sexes' totals are recomputed, bulls first, with the same rounding.
    t.afterRules = [rounding](CellTexts& cells) {
        ItogoSredGivMassa1Bychka6(cells, rounding);
        ItogoSredGivMassa1Telki6(cells, rounding);
    };
    return t;
}

} // namespace

const TableDefinition& table6() {
    // Built once with half-even rounding and shared by every caller of table6().
    static const TableDefinition definition = build(AverageRounding::HalfEven);
    return definition;
}

CheckResult ControlSumTable6(CellTexts& cells) { return runCheck(table6(), cells); }

// Unlike table6(), this builds a new definition on every call.
TableDefinition table6Definition(AverageRounding rounding) { return build(rounding); }

void ItogoSredGivMassa1Bychka6(CellTexts& cells, AverageRounding rounding) { writeTotals(cells, kBulls, rounding); }

void ItogoSredGivMassa1Telki6(CellTexts& cells, AverageRounding rounding) { writeTotals(cells, kHeifers, rounding); }
