#include "TestBackend.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The `_pg` run of a program needs the cluster of scripts/pg-test-cluster.sh; without one it
// skips every case and says why.
class ServerRun : public ::testing::Environment {
public:
    void SetUp() override {
        if (testOnServer() && testCluster().isEmpty())
            GTEST_SKIP() << "PostgreSQL run skipped: no test cluster (run through scripts/pg-test-cluster.sh)";
    }
};

} // namespace

// Domain tests need no display: a core application is all they get.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ServerRun);
    return RUN_ALL_TESTS();
}
