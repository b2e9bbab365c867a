/*
 * Runs the table's check, with cross-table reads going through the store, and stores only when the
 * check passes.
 */
#include "SaveTable.h"

SaveOutcome saveTable(const TableDefinition& table, CellTexts& cells, ReportTableStore& store, const PageLoad& loaded) {
    SaveOutcome outcome{runCheck(table, cells, store.storedReader()), {}};
    if (outcome.check.passed)
        outcome.storeMessage = store.store(table, cells, loaded);
    return outcome;
}
