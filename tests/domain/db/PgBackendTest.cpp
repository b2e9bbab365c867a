#include "TestBackend.h"
#include "domain/db/DatabaseLocation.h"
#include "domain/db/PgBackend.h"
#include "domain/db/PgStatementText.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"
#include "domain/UserError.h"

#include <QFile>
#include <QTemporaryDir>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(PgStatementTextTest, ParametersBecomeNumberedOutsideQuotesAndCasts) {
    const struct {
        const char* sql;
        const char* server;
        int count;
    } cases[] = {
        {"SELECT ? , ?", "SELECT $1 , $2", 2},
        {"SELECT '?', \"a?b\" FROM t WHERE x=?", "SELECT '?', \"a?b\" FROM t WHERE x=$1", 1},
        {"SELECT 'it''s ?:p1' || ?", "SELECT 'it''s ?:p1' || $1", 1},
        {"im like ? escape '\\' AND kod=?", "im like $1 escape '\\' AND kod=$2", 2},
        {"VALUES(:p1,:p2,:p3,:p4,:p5,:p6,:p7,:p8,:p9,:p10,:p11,:p12)",
         "VALUES($1,$2,$3,$4,$5,$6,$7,$8,$9,$10,$11,$12)", 12},
        {"UPDATE t SET a=:par2 WHERE b=:par1 OR c=:par2", "UPDATE t SET a=$1 WHERE b=$2 OR c=$1", 2},
        {"SELECT xmin::text, x::double precision FROM t WHERE k=?", "SELECT xmin::text, x::double precision FROM t "
                                                                   "WHERE k=$1", 1},
        {"SELECT 1 -- why? :p1\nFROM t WHERE k=?", "SELECT 1 -- why? :p1\nFROM t WHERE k=$1", 1},
        {"AS $$BEGIN NEW.a := ?; END$$", "AS $$BEGIN NEW.a := ?; END$$", 0},
    };
    for (const auto& c : cases) {
        const PgStatementText text = pgStatementText(QString::fromUtf8(c.sql));
        EXPECT_EQ(text.text, QByteArray(c.server)) << c.sql;
        EXPECT_EQ(text.parameterCount, c.count) << c.sql;
    }
}

TEST(DatabaseLocationTest, PasswordInTheConnectionIsRefusedWithoutShowingIt) {
    for (const char* connection : {"host=srv dbname=stavor password=Sekret1", "postgresql://ivanov:Sekret1@srv/stavor",
                                   "postgresql://srv/stavor?password=Sekret1"}) {
        try {
            requireNoPassword(QString::fromUtf8(connection));
            ADD_FAILURE() << connection;
        } catch (const UserError& e) {
            EXPECT_TRUE(e.text().contains("~/.pgpass")) << e.text().toStdString();
            EXPECT_FALSE(e.text().contains("Sekret1")) << e.text().toStdString();
        }
    }
    EXPECT_NO_THROW(requireNoPassword("service=stavor"));
    EXPECT_NO_THROW(requireNoPassword("postgresql://"));
    EXPECT_EQ(serverLocation("postgresql://ivanov:Sekret1@srv/stavor").contains("Sekret1"), false);
}

TEST(DatabaseLocationTest, OptionThenEnvironmentThenSettingsFileThenEmbedded) {
    QTemporaryDir folder;
    QFile ini(folder.filePath(DatabaseLocation::kSettingsFile));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[database]\nconnection=service=fromfile\n");
    ini.close();
    qunsetenv("STAVOR_DATABASE");
    EXPECT_EQ(resolveDatabaseLocation("service=option", folder.path()).connection, "service=option");
    EXPECT_EQ(resolveDatabaseLocation({}, folder.path()).connection, "service=fromfile");
    qputenv("STAVOR_DATABASE", "service=environment");
    EXPECT_EQ(resolveDatabaseLocation({}, folder.path()).connection, "service=environment");
    qputenv("STAVOR_DATABASE", "host=srv password=Sekret1");
    EXPECT_THROW(resolveDatabaseLocation({}, folder.path()), UserError);
    qunsetenv("STAVOR_DATABASE");
    ASSERT_TRUE(QFile::remove(ini.fileName()));
    EXPECT_FALSE(resolveDatabaseLocation({}, folder.path()).isServer());
}

// The cases below need the test cluster of scripts/pg-test-cluster.sh.
class PgBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (testCluster().isEmpty())
            GTEST_SKIP() << "No PostgreSQL test cluster (STAVOR_TEST_PG is not set)";
        database = std::make_unique<TestServerDatabase>();
        server = std::make_unique<SqlEngine>(std::make_unique<PgBackend>(database->connection(), QString()));
    }
    void TearDown() override { server.reset(); }

    std::unique_ptr<TestServerDatabase> database;
    std::unique_ptr<SqlEngine> server;
};

QString bits(const QVariant& v) {
    if (v.typeId() != QMetaType::Double)
        return v.toString();
    const double d = v.toDouble();
    quint64 raw;
    std::memcpy(&raw, &d, sizeof raw);
    return QString::number(raw, 16);
}

// Each value goes into a column of each engine's type for it and comes back with the same type,
// the same bits and the same nullness.
TEST_F(PgBackendTest, ValuesComeBackAsTheEmbeddedEngineGivesThem) {
    const struct {
        const char* column;
        QVariant value;
    } cases[] = {
        {"x", 0.1},
        {"x", 75.3},
        {"x", 333.333333333333},
        {"x", 2251799813685248.0},
        {"x", 9007199254740992.0},
        {"x", -0.0},
        {"x", 1e-300},
        {"x", DBL_MAX},
        {"x", -DBL_MAX},
        {"x", 450.0},
        {"x", qlonglong(450)},
        {"x", QString("75.5")},
        {"n", std::numeric_limits<qlonglong>::max()},
        {"n", std::numeric_limits<qlonglong>::min()},
        {"s", QString("")},
        {"s", QString()},
        {"s", QString("д'Артаньян")},
        {"s", QString("Ёлкинский ?:p1")},
        {"b", true},
        {"b", false},
    };
    SqlEngine file(":memory:");
    file.execute("CREATE TABLE rt (x NUMERIC, n INTEGER, s TEXT, b BOOLEAN)");
    server->execute("CREATE TABLE rt (x double precision, n bigint, s text, b boolean)");
    for (const auto& c : cases) {
        const QString insert = QStringLiteral("INSERT INTO rt (%1) VALUES (?)").arg(c.column);
        const QString read = QStringLiteral("SELECT %1 FROM rt").arg(c.column);
        for (SqlEngine* db : {&file, server.get()}) {
            db->execute("DELETE FROM rt");
            db->execute(insert, {c.value});
        }
        const QVariant expected = file.select(read).first().value(0);
        const QVariant got = server->select(read).first().value(0);
        const std::string what = std::string(c.column) + " " + c.value.toString().toStdString();
        EXPECT_EQ(got.typeId(), expected.typeId()) << what;
        EXPECT_EQ(got.isNull(), expected.isNull()) << what;
        EXPECT_EQ(bits(got), bits(expected)) << what;
        EXPECT_EQ(got.toString().isNull(), expected.toString().isNull()) << what;
    }
}

// Wide reads take numbers in the server's binary form; each value has the bits its text would
// give (a real through its shortest decimal, a numeric through its digits), NULL reads as 0.
TEST_F(PgBackendTest, WideNumberReadsKeepEveryBit) {
    server->execute("CREATE TABLE w (d double precision, i integer, s smallint, b bigint, r real, n numeric)");
    server->execute("INSERT INTO w VALUES (?, ?, ?, ?, ?, ?)", {0.1 + 0.2, -7, 12, qlonglong(1) << 52, 75.3, 0.1});
    server->execute("INSERT INTO w VALUES (?, NULL, NULL, NULL, NULL, NULL)", {-0.0});
    server->execute("INSERT INTO w VALUES (?, 0, 0, 0, 0, ?)", {DBL_MAX, -12345.678});
    const std::vector<std::vector<double>> expected = {
        {DBL_MAX, 0, 0, 0, 0, -12345.678},
        {0.1 + 0.2, -7, 12, double(qlonglong(1) << 52), 75.3, 0.1},
        {-0.0, 0, 0, 0, 0, 0}};
    for (const char* sql :
         {"SELECT d, i, s, b FROM w ORDER BY d DESC", "SELECT d, i, s, b, r, n FROM w ORDER BY d DESC"}) {
        const auto rows = server->selectNumbers(sql);
        ASSERT_EQ(rows.size(), 3u) << sql;
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t i = 0; i < rows[row].size(); ++i)
                EXPECT_EQ(bits(rows[row][i]), bits(expected[row][i])) << sql << " row " << row << " column " << i;
    }
}

// Inside a transaction the lists go to the server in one stream: every row is stored and counted;
// a failing list fails the transaction with the server's own error, and the connection goes on.
TEST_F(PgBackendTest, StatementsForManyListsRunAsOneStream) {
    server->execute("CREATE TABLE e (k integer PRIMARY KEY, v double precision)");
    QList<QVariantList> lists;
    for (int k = 1; k <= 300; ++k)
        lists << QVariantList{k, k / 7.0};
    int stored = 0;
    server->transaction([&] { stored = server->executeEach("INSERT INTO e VALUES (?, ?)", lists); });
    EXPECT_EQ(stored, 300);
    EXPECT_EQ(bits(server->select("SELECT v FROM e WHERE k = 300").first().value(0)), bits(300 / 7.0));
    try {
        server->transaction([&] {
            server->executeEach("UPDATE e SET v = 0 WHERE k = ?", {{1}, {2}});
            server->executeEach("INSERT INTO e VALUES (?, ?)", {{301, 1.0}, {5, 1.0}, {302, 1.0}});
        });
        ADD_FAILURE() << "a repeated key was stored";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.kind(), SqlError::Kind::UniqueKey) << e.text().toStdString();
    }
    EXPECT_EQ(server->select("SELECT count(*) FROM e").first().integer(0), 300);
    EXPECT_EQ(server->select("SELECT count(*) FROM e WHERE v = 0").first().integer(0), 0);
    EXPECT_EQ(server->executeEach("DELETE FROM e WHERE k = ?", {{1}, {2}, {999}}), 2);
}

// Failures say what failed in Russian with the server's own text after it, and never show the
// password the person typed.
TEST_F(PgBackendTest, FailuresAreRussianWithTheServerTextAndNoPassword) {
    SqlEngine typed(std::make_unique<PgBackend>(database->connection(), QStringLiteral("Sekret1")));
    typed.execute("CREATE TABLE u (k integer PRIMARY KEY)");
    typed.execute("INSERT INTO u VALUES (?)", {1});
    try {
        typed.execute("INSERT INTO u VALUES (?)", {1});
        ADD_FAILURE();
    } catch (const SqlError& e) {
        EXPECT_EQ(e.kind(), SqlError::Kind::UniqueKey);
        EXPECT_TRUE(e.text().contains("Такая запись уже есть")) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains("(duplicate key")) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(database->name())) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains("Sekret1"));
    }
    try {
        SqlEngine missing(std::make_unique<PgBackend>(testCluster() + " dbname=no_such_db", "Sekret1"));
        ADD_FAILURE();
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.text().startsWith("Не удалось подключиться к базе данных")) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains("no_such_db")) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains("Sekret1"));
    }
}

TEST_F(PgBackendTest, RowLockedByAnotherUserIsAConcurrentChange) {
    server->execute("CREATE TABLE c (k integer, v integer)");
    server->execute("INSERT INTO c VALUES (1, 0)");
    SqlEngine other(std::make_unique<PgBackend>(database->connection(), QString()));
    other.execute("SET lock_timeout = '50ms'");
    server->transaction([&] {
        server->execute("UPDATE c SET v = 1 WHERE k = 1");
        try {
            other.execute("UPDATE c SET v = 2 WHERE k = 1");
            ADD_FAILURE();
        } catch (const SqlError& e) {
            EXPECT_EQ(e.kind(), SqlError::Kind::ConcurrentChange);
            EXPECT_TRUE(e.text().contains("одновременно изменяет другой пользователь")) << e.text().toStdString();
        }
    });
    EXPECT_EQ(other.select("SELECT v FROM c").first().integer(0), 1);
}

// A statement failure swallowed inside a transaction has undone it on the server: the
// transaction must not report success.
TEST_F(PgBackendTest, SwallowedFailureFailsTheTransaction) {
    server->execute("CREATE TABLE s (k integer PRIMARY KEY)");
    EXPECT_THROW(server->transaction([&] {
        server->execute("INSERT INTO s VALUES (1)");
        try {
            server->execute("INSERT INTO s VALUES (1)");
        } catch (const SqlError&) {
        }
    }),
                 SqlError);
    EXPECT_TRUE(server->select("SELECT k FROM s").isEmpty());
    server->transaction([&] { server->execute("INSERT INTO s VALUES (2)"); });
    EXPECT_EQ(server->select("SELECT k FROM s").size(), 1);
}

TEST_F(PgBackendTest, LostConnectionIsToldAndMadeAgain) {
    const qint64 pid = server->select("SELECT pg_backend_pid()").first().integer(0);
    SqlEngine other(std::make_unique<PgBackend>(database->connection(), QString()));
    other.select("SELECT pg_terminate_backend(?)", {pid});
    try {
        server->select("SELECT 1");
        ADD_FAILURE();
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.text().contains("Потеряно соединение")) << e.text().toStdString();
    }
    EXPECT_EQ(server->select("SELECT 2").first().integer(0), 2);
}

// Case-insensitive Cyrillic comparison and name order must match the embedded engine's.
TEST_F(PgBackendTest, DatabaseComparingTextOtherwiseIsRefused) {
    for (const char* settings : {"LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'", "LC_COLLATE 'C' LC_CTYPE 'C'"}) {
        const TestServerDatabase other(QStringLiteral("template0"), QString::fromUtf8(settings));
        try {
            SqlEngine refused(std::make_unique<PgBackend>(other.connection(), QString()));
            ADD_FAILURE() << settings;
        } catch (const SqlError& e) {
            EXPECT_TRUE(e.text().contains("LC_COLLATE 'C'")) << e.text().toStdString();
        }
    }
}

} // namespace
