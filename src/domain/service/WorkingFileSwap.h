#pragma once

#include "ArchiveCopy.h"

#include <QString>
#include <functional>

// The moments between the steps of a replacement of the working database; a seam lets a test
// act there (store a page, end the run) as another process or a kill would.
enum class SwapStep {
    Prepared, // the new file is ready, the working database not yet kept in arch
    Kept,     // the working database is kept in arch, the new file not yet in its place
};
using SwapSeam = std::function<void(SwapStep)>;

// How compaction and restore put a new working database in place of the old one.
struct WorkingFileSwap {
    StampPrecision precision = StampPrecision::Minutes; // of the arch name of the old file
    QString failure;                                    // the user's message of a failed step
    std::function<void()> prepare;                      // makes the new file
    std::function<void(const QString& working)> placeOver; // renames it over the working file; throws SqlError
    std::function<void(const QString& kept)> kept;       // told where the old file is kept
    SwapSeam seam;
};

// Replaces the working database of programFolder. From before `prepare` until after the rename the
// working database's write lock is held, so another process's write waits and then goes into the
// new file (or is refused when the wait is too long): none is made into the old file and lost.
// The old file is kept in arch by a second name before the new one is renamed over it, so there
// is never a moment without the working database; a run killed on the way leaves the old one.
// A working database that is missing is neither locked nor kept. Returns the kept path (empty
// when there was none); throws ServiceError `failure (reason)` when a step fails, with the old
// working database in place and nothing kept.
QString replaceWorkingFile(const QString& programFolder, const WorkingFileSwap& swap);
