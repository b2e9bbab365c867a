/*
 * Runs each report row of a RegionFile through its table's checks against what the working
 * database stores for that row's title. failingRows walks the nine tables in order; titleOf takes
 * the six codes starting at oblm, checkRow loads the stored cells of that title into a fresh
 * CellValues and runs runCheck with the store's reader, and each row with messages becomes one
 * text. The file's values serve only to name the titles.
 */
#include "RegionRowChecks.h"

#include "RegionFile.h"
#include "domain/exchange/SourceLayouts.h"
#include "domain/tables/CellValues.h"
#include "domain/tables/ControlSums.h"
#include "domain/tables/ReportTableStore.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"

namespace {

TableTitle titleOf(const SourceTableSpec& table, const SourceRow& row) {
    const int at = int(table.columnNames().indexOf(QStringLiteral("oblm")));
    const auto code = [&](int i) { return row.values.at(at + i).toString(); };
    return {code(0), code(1), code(2), code(3), code(4), code(5)};
}

QString titleText(const TableTitle& t) {
    return QStringLiteral("район %1, хозяйство %2, категория %3, порода %4").arg(t.rnm, t.khm, t.kkhm, t.porm);
}

// The messages of a failing check; empty when the row passes.
QStringList checkRow(SqlEngine& db, const TableDefinition& table, const TableTitle& title) {
    ReportTableStore store(db, title);
    CellValues cells({&table});
    store.load(table, cells);
    QStringList messages;
    // A CellConversionError becomes the row's message instead of ending the walk over the rows.
    try {
        const CheckResult result = runCheck(table, cells, store.storedReader());
        // A passing result returns no messages even if it carries notices; repeated notice
        // messages are kept once.
        if (result.passed)
            return {};
        for (const Notice& n : result.notices)
            if (!messages.contains(n.message))
                messages << n.message;
    } catch (const CellConversionError& e) {
        messages << QString::fromStdString(e.what());
    }
    return messages;
}

} // namespace

QStringList failingRows(SqlEngine& db, const RegionFile& file) {
    QStringList failures;
    for (int t = 1; t <= 9; ++t) {
        const TableDefinition& table = reportTable(t);
        const SourceTableSpec& shape = SourceLayouts::reportTable(t);
        for (const SourceRow& row : file.tables.at(size_t(t - 1))) {
            const TableTitle title = titleOf(shape, row);
            const QStringList messages = checkRow(db, table, title);
            if (!messages.isEmpty())
                failures << QStringLiteral("%1, %2: %3").arg(titleText(title), table.tableName(),
                                                            messages.join(QLatin1Char(' ')));
        }
    }
    return failures;
}
