#pragma once

#include <QString>
#include <gtest/gtest.h>

// The engine a test program runs against: the server when CTest registered it as the `_pg` run
// (STAVOR_TEST_BACKEND=pg), else the embedded file.
bool testOnServer();
// The test cluster's connection without a database name (STAVOR_TEST_PG, set by
// scripts/pg-test-cluster.sh); empty when no cluster was started.
QString testCluster();

// A fresh database on the test cluster, a copy of stavor_template (made by `stavor db-init`),
// dropped with the object.
class TestServerDatabase {
public:
    // `templateName`: the database copied; `options`: more of CREATE DATABASE's settings.
    explicit TestServerDatabase(const QString& templateName = QStringLiteral("stavor_template"),
                                const QString& options = {});
    ~TestServerDatabase();
    TestServerDatabase(const TestServerDatabase&) = delete;
    TestServerDatabase& operator=(const TestServerDatabase&) = delete;

    QString name() const { return name_; }
    QString connection() const;

private:
    QString name_;
};

// A login role of the test cluster, a member of `group` (stavor_entry, stavor_lead, stavor_admin;
// empty: of none): another person at work on the same server. Dropped with the object.
class TestServerLogin {
public:
    explicit TestServerLogin(const QString& group);
    ~TestServerLogin();
    TestServerLogin(const TestServerLogin&) = delete;
    TestServerLogin& operator=(const TestServerLogin&) = delete;

    QString name() const { return name_; }

private:
    QString name_;
};

// The columns a server's report table has beyond the file's: who changed the row and when.
inline int serverOnlyColumns() { return testOnServer() ? 2 : 0; }

// For cases about the database file itself (its pages, its attached copies, its renames): on a
// server there is no such file, and the case says so as it skips.
#define REQUIRE_FILE_BACKEND(why)                                                                            \
    if (testOnServer())                                                                                      \
    GTEST_SKIP() << "Only for the embedded database file: " << (why)

// For cases about several people at once, which the embedded file, one writer at a time and no
// users of its own, does not have; the case says so as it skips.
#define REQUIRE_SERVER_BACKEND(why)                                                                          \
    if (!testOnServer())                                                                                     \
    GTEST_SKIP() << "Only for a database server: " << (why)
