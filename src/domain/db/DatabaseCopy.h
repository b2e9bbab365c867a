#pragma once

#include "TemporaryFile.h"

#include <QString>
#include <functional>
#include <system_error>

class SqlEngine;

// A consistent copy of an open database in a file of its own (of a server's database, a working
// database file of the program made from one snapshot). It is written under a temporary
// name in the folder where it will stay and is removed unless it is put in place; so a copy that
// fails half-way never shows under a real name.
class DatabaseCopy {
public:
    // `becomes` names what the copy is for in its temporary name. Throws FileError with the
    // engine's text when the copy cannot be written.
    DatabaseCopy(SqlEngine& source, const QString& folder, const QString& becomes);
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    QString path() const { return file_.path(); }

    // Gives the copy the first name nameFor(1), nameFor(2), … that no file has yet, never
    // replacing one, and returns its path.
    QString placeAsNew(const std::function<QString(int attempt)>& nameFor);
    // Puts the copy in place of target in one step, replacing it.
    void placeOver(const QString& target);

private:
    TemporaryFile file_;
};

// Renames from to target in one step, replacing target (QFile::rename refuses an existing one).
std::error_code renameOver(const QString& from, const QString& target);

// Gives a file a second name (a hard link): the first of nameFor(1), nameFor(2), … that is free,
// never replacing a file. Returns the new name, or an empty text when the file system refuses.
QString linkUnderFreeName(const QString& file, const std::function<QString(int attempt)>& nameFor);
