#pragma once

#include <QtGlobal>

// Work that runs once at a time for its subject among every user of a server database (the
// totals of one region and year): a second connection waits for it or is told who runs it.
struct WorkLock {
    enum class Kind : int { Totals = 1 };

    Kind kind;
    qint32 subject;
};

// What a connection does when another one holds the work lock: wait for it (commands; bounded,
// then told as Try is), or leave the work undone at once and learn who holds it (windows).
enum class LockWait { Wait, Try };
