/*
 * Runs one unit of work as a transaction, or as a savepoint when one is already open; the
 * savepoint is named after the depth it opens at, for example sp1 at the first nested level.
 */
#include "NestedTransaction.h"

void runNested(int& depth, const QString& begin, const TransactionSteps& steps, const std::function<void()>& work) {
    const bool outermost = depth == 0;
    const QString savepoint = QStringLiteral("sp%1").arg(depth);
    steps.run(outermost ? begin : QStringLiteral("SAVEPOINT ") + savepoint);
    if (outermost && steps.afterBegin)
        steps.afterBegin();
    // Raised before work runs, so any transaction that work opens becomes a savepoint of this one.
    ++depth;
    try {
        work();
        if (steps.beforeCommit)
            steps.beforeCommit();
    } catch (...) {
        --depth;
        steps.undo(outermost, savepoint);
        throw;
    }
    --depth;
    try {
        steps.run(outermost ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint);
    } catch (...) {
        // A failed COMMIT (on the file: another program still reads) leaves the transaction open.
        steps.undo(outermost, savepoint);
        throw;
    }
}
