#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class SqlEngine;

struct CollectOptions {
    bool acceptFailing = false; // take a file whose rows fail their table's checks, keeping the list
    bool force = false;         // take a file older than the one collected for its region and year
};

enum class CollectOutcome {
    Taken,
    AlreadyCollected, // the very file of the receipt: nothing changed
    Refused,          // nothing changed
    Failed,           // the working database failed: nothing changed
};

// What became of one file: its line for the information window, and the failing rows listed.
struct CollectedFile {
    QString path;
    CollectOutcome outcome = CollectOutcome::Refused;
    QString line;
    QStringList failures;
    bool failing = false; // refused for its failing rows (taken again with acceptFailing)
    bool older = false;   // refused as older than the collected file (taken again with force)
};

// "Сбор данных регионов": takes one region's sent file (SQLite or Jet) in one transaction. The
// region's districts and farms are replaced by the file's and its report rows of the file's year
// by the file's; every row passes its table's checks as the entry page runs them; a receipt is
// kept. The same file again changes nothing; an older one (by the stamp in its name) is refused
// unless forced.
CollectedFile collectFile(SqlEngine& db, const QString& path, const CollectOptions& options, const QDateTime& now);

// Every file's line, each failing row indented below its file.
QStringList collectReport(const QList<CollectedFile>& files);
// 0 when every file was taken (or was taken before), 3 when one was refused, 1 on a failure.
int collectExitCode(const QList<CollectedFile>& files);
