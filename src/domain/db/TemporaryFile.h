#pragma once

#include <QString>
#include <QStringList>

// A file the program writes before it is put in place under its real name. Its name tells the
// program it is one of its own and which run made it: ".stavor-tmp-<process>-<process start>-
// <random>-<what it becomes>", so the left-over of a run that died can be told from the file of
// a run still at work (also in another process) and removed at the next start.
class TemporaryFile {
public:
    // Reserves a new empty file in folder; `becomes` is the name of what it will be (kept in the
    // temporary name for the person who finds it).
    TemporaryFile(const QString& folder, const QString& becomes);
    // Removes the file unless it was put in place.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // False when the folder does not take a new file; errorString() then says why.
    bool isCreated() const { return created_; }
    QString errorString() const { return error_; }
    QString path() const { return path_; }
    // The file now lives under another name (or was removed): nothing is left to remove.
    void release() { created_ = false; }

private:
    QString path_;
    QString error_;
    bool created_ = false;
};

// What a left-over temporary file was to become ("stavor.mdb" for a prepared restore, a workbook's
// name …), or an empty text when the name is none of ours.
QString temporaryTarget(const QString& fileName);
// True when name is one of ours and the run that made it is still alive.
bool temporaryOwnerAlive(const QString& fileName);

// Removes the temporary files (and the engine's journals beside them) that runs which died left
// in folder; returns the names removed. Files of live runs and files of other programs stay.
QStringList removeDeadTemporaryFiles(const QString& folder);
