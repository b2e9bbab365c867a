/*
 * Defines Table 4, cows by milk yield: 15 rows by 3 columns with masks and captions and no rules
 * or recomputation. It is stored column by column as TM401 to TM445.
 */
#include "Table4.h"

namespace {

const int kRows = 15;

// Head counts take five digits, live weights and ages three.
CellMask maskOfRow(int row) {
    // Rows 1 to 12 form three calving blocks of four rows. The first two rows of each block are
    // head counts. Row 5 has inBlock 0, so five digits; row 7 has inBlock 2, so three digits; rows
    // 13 to 15 always get three digits.
    const int inBlock = (row - 1) % 4;
    return row <= 12 && inBlock < 2 ? CellMask::Digits5 : CellMask::Digits3;
}

// The columns are stored one after the other; the form is filled across each row.
QList<CellDefinition> cells() {
    QList<CellDefinition> list;
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= kRows; ++row)
            list << CellDefinition{QStringLiteral("TM%1").arg(400 + (column - 1) * kRows + row), maskOfRow(row), row,
                                   column};
    return list;
}

// Three calvings of four rows each, then the herd's averages at weaning.
QStringList rowCaptions() {
    // The spaces on either side let the parts join into readable captions.
    const QString weaned = QStringLiteral(" Выращено телят к отъему ");
    QStringList captions;
    for (const QString& calving :
         {QStringLiteral("ПЕРВЫЙ ОТЕЛ"), QStringLiteral("ВТОРОЙ ОТЕЛ"), QStringLiteral("ТРЕТИЙ ОТЕЛ и старше")})
        captions << calving + QStringLiteral(" Количество коров") << calving + weaned + QStringLiteral("Всего, гол.")
                 << calving + weaned + QStringLiteral("Сред. живая масса 1 гол,кг")
                 << calving + QStringLiteral(" Сред. живая масса в 205 дней");
    const QString herd = QStringLiteral("СРЕДНЕЕ ПО СТАДУ ");
    return captions << herd + QStringLiteral("При отъеме Возраст, мес.")
                    << herd + QStringLiteral("При отъеме Сред. живая масса,мес.")
                    << herd + QStringLiteral("Сред. живая масса в 205 дней");
}

TableDefinition build() {
    TableDefinition t;
    t.number = 4;
    t.heading = QStringLiteral("ХАРАКТЕРИСТИКА   КОРОВ   ПО   МОЛОЧНОСТИ (живая масса в 7 мес.)   В   ");
    t.rowCaptions = rowCaptions();
    t.columnCaptions = {QStringLiteral("Чистопородные и IV поколение"), QStringLiteral("III поколение"),
                        QStringLiteral("ВСЕГО")};
    t.cells = cells();
    return t;
}

} // namespace

const TableDefinition& table4() {
    static const TableDefinition definition = build();
    return definition;
}

CheckResult ControlSumTable4(CellTexts& cells) { return runCheck(table4(), cells); }
