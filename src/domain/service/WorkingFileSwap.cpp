#include "WorkingFileSwap.h"

#include "ServiceError.h"
#include "domain/db/Database.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace {

void pass(const SwapSeam& seam, SwapStep step) {
    if (seam)
        seam(step);
}

QString swapLocked(const QString& working, const QString& programFolder, const WorkingFileSwap& swap, bool present) {
    swap.prepare();
    pass(swap.seam, SwapStep::Prepared);
    const QString kept = present ? keepInArchive(programFolder, working, swap.precision) : QString();
    if (!kept.isEmpty() && swap.kept)
        swap.kept(kept);
    pass(swap.seam, SwapStep::Kept);
    try {
        swap.placeOver(working);
    } catch (...) {
        // The old file never left its place: its second name in arch is not a copy anyone made.
        if (!kept.isEmpty())
            QFile::remove(kept);
        throw;
    }
    return kept;
}

// None for a file the engine cannot open (a damaged one, which restore is there to replace):
// no other process can write to it either.
std::unique_ptr<SqlEngine> openToLock(const QString& working) {
    try {
        return std::make_unique<SqlEngine>(working);
    } catch (const SqlError&) {
        return nullptr;
    }
}

} // namespace

QString replaceWorkingFile(const QString& programFolder, const WorkingFileSwap& swap) {
    const QString working = QDir(programFolder).filePath(QLatin1String(Database::kWorkingFile));
    try {
        const bool present = QFile::exists(working);
        const std::unique_ptr<SqlEngine> lock = present ? openToLock(working) : nullptr;
        if (!lock)
            return swapLocked(working, programFolder, swap, present);
        QString kept;
        // The transaction writes nothing: it only holds the lock that keeps other writers out.
        lock->transaction([&] { kept = swapLocked(working, programFolder, swap, true); });
        return kept;
    } catch (const SqlError& e) {
        throw ServiceError(QStringLiteral("%1 (%2)").arg(swap.failure, e.text()));
    } catch (const FileError& e) {
        throw ServiceError(QStringLiteral("%1 (%2)").arg(swap.failure, e.text()));
    }
}
