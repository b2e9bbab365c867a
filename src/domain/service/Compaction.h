#pragma once

#include "WorkingFileSwap.h"

#include <QString>
#include <functional>

class Database;

inline constexpr const char* kCompactionWorkFile = "tempstavor.mdb";

// "Сжать БД": the connection is closed, a leftover work file removed, the working database
// compacted into the work file, the uncompacted file kept in arch (stamp with seconds) and the
// work file renamed over the working database; the connection is then opened again. Other
// processes cannot write from the compaction's start until the compacted file is in place (see
// replaceWorkingFile). A server's database is vacuumed and analysed in place instead (its
// owner only), the work file and arch untouched.
//
// tell receives the messages for the user as they come. A failure throws ServiceError with its
// message; the working database is then the one that was there before.
void compactDatabase(Database& data, const std::function<void(const QString&)>& tell, const SwapSeam& seam = {});
