#pragma once

#include "WorkingFileSwap.h"

#include <QString>
#include <QStringList>

class Database;

// Replaces the working database with a copy of source, which must be a sound working database of
// this program. The connection is closed, the current working database kept in arch under an
// archive name (so the restore itself can be undone; its path is returned, empty when there was
// none) and the copy renamed over it (see replaceWorkingFile); the connection is then opened on the
// restored database. When the copy cannot be put in place ServiceError tells why and the current
// database stays.
//
// On a server the database is kept in arch as a file first, then every table is emptied and
// loaded from source in one transaction that other users wait for; the connection stays open.
//
// A file that is no such database (a text file, another program's database, a damaged file or
// index) is refused with ServiceError before anything changes; the chosen file itself is only read.
QString restoreDatabase(Database& data, const QString& source, const SwapSeam& seam = {});
// The same for a program folder whose working database is not open (or missing).
QString restoreWorkingFile(const QString& programFolder, const QString& source, const SwapSeam& seam = {});

// "Вы действительно хотите восстановиться из " … "?"
QString restoreQuestion(const QString& source);
// What the user is told after a restore: where the replaced database is kept, when there was one,
// and "БД успешно восстановлена из копии.".
QStringList restoredMessages(const QString& keptPath);
