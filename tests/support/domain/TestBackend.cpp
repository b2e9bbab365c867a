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

QString uniqueName() {
    static std::atomic<int> count{0};
    return QStringLiteral("stavor_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++count);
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
