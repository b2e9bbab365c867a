#include "Table5.h"

#include "ComputedCells.h"
#include "FieldGuards.h"
#include "Rounding.h"

namespace {

const int kColumns = 13;
// The head count (column 1) of each age row; the row's cells follow it: elite +10, weight +11, score +12.
const int kAgeRows[] = {501, 514, 527, 540};
const int kTotalRow = 553;

QString cellTM(int number) { return QStringLiteral("TM%1").arg(number); }
QString elite(int first) { return cellTM(first + 10); }
QString weight(int first) { return cellTM(first + 11); }
QString score(int first) { return cellTM(first + 12); }

const QString kWeightRange = QStringLiteral("Неправильная ср. живая масса 1 быка. Должно быть от 400 до 2000.");
const QString kScoreMinimum = QStringLiteral("Ср.оценка 1 гол. не может быть меньше 50 бал.");

QList<CellDefinition> cells() {
    QList<CellDefinition> list;
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= kColumns; ++column)
            list << CellDefinition{cellTM(500 + (row - 1) * kColumns + column),
                                   column == 13 ? CellMask::Decimal2_1 : CellMask::Digits4, row, column};
    return list;
}

Rule weightRule(int first) { return outOfRangeWithCount(cellTM(first), weight(first), 400, 2000, kWeightRange, weight(first)); }

// A row with bulls needs an average score of at least 50,0 points.
Rule scoreRule(int first) {
    const QString count = cellTM(first);
    const QString field = score(first);
    return {[=](const RuleContext& c) { return c.integer(count) > 0 && c.decimal(field) < 50.0; }, kScoreMinimum,
            field};
}

QList<Rule> rules() {
    QList<Rule> list;
    // Rows: the nine weight classes sum to the row's head.
    for (int row = 1; row <= 5; ++row) {
        const int first = 501 + (row - 1) * kColumns;
        list << sumDiffers(cellSeries(QStringLiteral("TM"), first + 1, first + 9), cellTM(first), rowSumMessage(row),
                           cellTM(first));
    }
    // Columns 1 to 11: the four age rows sum to the total row.
    for (int column = 1; column <= 11; ++column)
        list << sumDiffers(cellSeries(QStringLiteral("TM"), 500 + column, 539 + column, kColumns),
                           cellTM(kTotalRow - 1 + column), columnSumMessage(column), cellTM(kTotalRow - 1 + column));
    // Elite bulls may not outnumber the row; the first row's message is the short one.
    list << cellAbove(elite(501), cellTM(501), QStringLiteral("Неверное число."), elite(501));
    for (int first : {514, 527, 540, kTotalRow})
        list << cellAbove(elite(first), cellTM(first), QStringLiteral("Неверное число.Больше общего."), elite(first));
    for (int first : kAgeRows)
        list << weightRule(first) << scoreRule(first);
    return list;
}

// "00.0": at least two integer digits and one decimal, an exact half rounding up; always with a
// comma, as the score fields are read.
QString scoreText(long double value) {
    const qint64 tenThousandths = roundHalfEven(value * 10000);
    const qint64 tenths = (tenThousandths + 500) / 1000;
    return QStringLiteral("%1,%2").arg(tenths / 10, 2, 10, QLatin1Char('0')).arg(tenths % 10);
}

void writeAverageScore(CellTexts& cells) {
    const qint64 bulls = cells.integer(cellTM(kTotalRow));
    if (bulls == 0)
        return;
    long double weighted = 0;
    for (int first : kAgeRows)
        weighted += static_cast<long double>(cells.integer(cellTM(first))) * cells.decimal(score(first));
    cells.setText(score(kTotalRow), scoreText(weighted / bulls));
}

// A weight or score typed before the row's head count is reset and the user sent to the count;
// otherwise the row's rule warns and the focus returns to the field.
QList<Notice> guardRow(CellTexts& cells, int first, const QString& field, const QString& askCount, const Rule& rule) {
    const QString count = cellTM(first);
    if (cells.integer(count) <= 0) {
        cells.setText(field, QStringLiteral("0"));
        return {Notice{askCount, count}};
    }
    return guardByRule(rule, cells);
}

QList<FieldAction> leaveActions() {
    QList<FieldAction> list{
        recomputeOnLeaving({cellTM(501), cellTM(514), cellTM(527), cellTM(540), cellTM(553), cellTM(523), cellTM(564)},
                           ItogoSredGivMassa1Byka5),
        recomputeOnLeaving({cellTM(501), cellTM(514), cellTM(527), cellTM(540), cellTM(553), cellTM(565)},
                           ItogoSredOcenkaByka5),
    };
    for (int first : kAgeRows) {
        list << FieldAction{{weight(first)}, [first](CellTexts& cells) {
                                ItogoSredGivMassa1Byka5(cells);
                                return guardRow(cells, first, weight(first),
                                                QStringLiteral("Сначала нужно ввести кол. гол.,а потом живую массу"),
                                                weightRule(first));
                            }};
        list << FieldAction{{score(first)}, [first](CellTexts& cells) {
                                ItogoSredOcenkaByka5(cells);
                                return guardRow(cells, first, score(first),
                                                QStringLiteral("Сначала нужно ввести кол. гол.,а потом баллы"),
                                                scoreRule(first));
                            }};
    }
    return list;
}

TableDefinition build() {
    TableDefinition t;
    t.number = 5;
    t.heading = QStringLiteral("РАСПРЕДЕЛЕНИЕ   БЫКОВ   ПО   ЖИВОЙ   МАССЕ   ПРИ   БОНИТИРОВКЕ   В   ");
    t.rowCaptions = {QStringLiteral("Группа быков по возрасту 2-х лет"), QStringLiteral("3-х лет"),
                     QStringLiteral("4-х лет"), QStringLiteral("5 лет и старше"), QStringLiteral("ИТОГО")};
    t.cells = cells();
    t.leaveActions = leaveActions();
    t.rules = rules();
    return t;
}

} // namespace

const TableDefinition& table5() {
    static const TableDefinition definition = build();
    return definition;
}

CheckResult ControlSumTable5(CellTexts& cells) { return runCheck(table5(), cells); }

void ItogoSredGivMassa1Byka5(CellTexts& cells) {
    cells.blankToZero();
    QList<WeightedRow> rows;
    QStringList counts;
    for (int first : kAgeRows) {
        counts << cellTM(first);
        rows << WeightedRow{cellTM(first), weight(first)};
    }
    const qint64 bulls = writeSum(cells, counts, cellTM(kTotalRow));
    writeWeightedAverage(cells, rows, bulls, weight(kTotalRow));
    writeAverageScore(cells);
}

void ItogoSredOcenkaByka5(CellTexts& cells) {
    cells.blankToZero();
    writeAverageScore(cells);
}
