#include "TestBackend.h"

#include "domain/db/PgBackend.h"
#include "domain/db/SqlEngine.h"

#include <QCoreApplication>
#include <atomic>
#include <memory>

namespace {

SqlEngine maintenance() {
    return SqlEngine(std::make_unique<PgBackend>(testCluster() + QStringLiteral(" dbname=postgres"), QString()));
}

QString uniqueName(const QString& prefix = QStringLiteral("stavor_test")) {
    static std::atomic<int> count{0};
    return QStringLiteral("%1_%2_%3").arg(prefix).arg(QCoreApplication::applicationPid()).arg(++count);
}

} // namespace

bool testOnServer() { return qEnvironmentVariable("STAVOR_TEST_BACKEND") == u"pg"; }

QString testCluster() { return qEnvironmentVariable("STAVOR_TEST_PG"); }

TestServerDatabase::TestServerDatabase(const QString& templateName, const QString& options) : name_(uniqueName()) {
    maintenance().execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 %3").arg(name_, templateName, options));
}

TestServerDatabase::~TestServerDatabase() {
    try {
        maintenance().execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    } catch (...) {
        // The cluster is thrown away with everything in it.
    }
}

QString TestServerDatabase::connection() const { return testCluster() + QStringLiteral(" dbname=") + name_; }

// Roles belong to the whole cluster, which other test programs share: the name is this process's own.
TestServerLogin::TestServerLogin(const QString& group) : name_(uniqueName(QStringLiteral("stavor_login"))) {
    maintenance().execute(QStringLiteral("CREATE ROLE %1 LOGIN %2")
                              .arg(name_, group.isEmpty() ? QString() : QStringLiteral("IN ROLE ") + group));
}

TestServerLogin::~TestServerLogin() {
    try {
        maintenance().execute(QStringLiteral("DROP ROLE IF EXISTS %1").arg(name_));
    } catch (...) {
        // A role still connected somewhere goes with the cluster.
    }
}
