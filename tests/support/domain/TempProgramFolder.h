#pragma once

#include "TestBackend.h"
#include "domain/db/Database.h"

#include <QTemporaryDir>
#include <memory>

// A fresh program folder with its working folders and a new working database: on a server (by
// default in the `_pg` run) a fresh server database, which the folder's stavor.ini names, so
// commands run in the folder find it.
class TempProgramFolder {
public:
    explicit TempProgramFolder(bool server = testOnServer());
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    Database& data() { return *data_; }
    SqlEngine& db() { return data_->db(); }

    // A second connection to the same database, as another person's program (on a server logged in
    // as `user` when one is named); close it before the folder.
    std::unique_ptr<SqlEngine> otherConnection(const QString& user = {}) const;
    // The same with the program's look-ups (settings, names) on it.
    std::unique_ptr<Database> otherProgram(const QString& user = {}) const;

    // Region 56 with districts and farms, and settings for it (the demo data).
    void addDemoFarms();

private:
    DatabaseLocation locationFor(const QString& user) const;

    QTemporaryDir dir_;
    std::unique_ptr<TestServerDatabase> server_; // dropped after data_ closed its connection
    std::unique_ptr<Database> data_;
};
