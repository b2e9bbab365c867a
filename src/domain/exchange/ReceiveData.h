#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class SqlEngine;

// What one receiving did: the information window's lines and the files that were refused.
struct ReceiveReport {
    QStringList lines;
    QStringList refusedFiles;
};

// Told every line of the report as soon as it is known, so that a window or a command shows how
// far a long receiving is.
using ReceiveProgress = std::function<void(const QString& line)>;

// "Принять данные": merges the seven reference books of every in/*.mdb (SQLite or Jet) into the
// working database, in the folder's listing order. Each file is one transaction: a file that
// cannot be read, lacks a table or column, or holds a value that does not fit changes nothing and
// is reported; the next files are still taken. Districts, farms and report tables are never read. A book of
// many rows says how far its merge is after every kReceiveProgressStep rows. Each look-up goes by
// the index on the book's key, so the time grows with the rows of a file, not with their square.
ReceiveReport receiveData(SqlEngine& db, const QString& programFolder, const ReceiveProgress& progress = {});

inline constexpr std::size_t kReceiveProgressStep = 10000;
