/*
 * Defines report table 7 as a height table of bull calves (TM7b cells) and heifers (TM7t cells)
 * over four age columns, with a rule against a zero total average. The definition is built once on
 * first use. The check and both totals writers reuse the same group objects, so their cell names
 * always match it.
 */
#include "Table7.h"

#include "HeightTables.h"

namespace {

const HeightGroup& bullCalves() {
    static const HeightGroup group{QStringLiteral("TM7b"), 1, CellMask::Digits4};
    return group;
}

const HeightGroup& heifers() {
    static const HeightGroup group{QStringLiteral("TM7t"), 11, CellMask::Digits4};
    return group;
}

// Asked even when the group has no head at all.
Rule totalAverageNotZero(const HeightGroup& group) {
    // The predicate is true when the fourth height cell holds 0, and that cell is also the one the
    // rule names.
    const QString average = group.height(4);
    return {[average](const RuleContext& c) { return c.integer(average) == 0; },
            QStringLiteral("Не может быть равно 0."), average};
}

TableDefinition build() {
    return heightTable({
        7,
        QStringLiteral(" РАСПРЕДЕЛЕНИЕ МОЛОДНЯКА ПО ВЫСОТЕ В КРЕСТЦЕ В"),
        {QStringLiteral("205 дней"), QStringLiteral("12 мес."), QStringLiteral("15 мес."), QStringLiteral("18 мес.")},
        {bullCalves(), heifers()},
        totalAverageNotZero,
    });
}

} // namespace

const TableDefinition& table7() {
    static const TableDefinition definition = build();
    return definition;
}

CheckResult ControlSumTable7(CellTexts& cells) { return runCheck(table7(), cells); }

void ItogoSredVysotaBychka7(CellTexts& cells) { writeHeightTotals(cells, bullCalves()); }

void ItogoSredVysotaTelki7(CellTexts& cells) { writeHeightTotals(cells, heifers()); }
