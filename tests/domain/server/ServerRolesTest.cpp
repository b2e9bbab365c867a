#include "TempProgramFolder.h"
#include "domain/db/SqlError.h"
#include "domain/db/UserRights.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ServerRolesTest : public ::testing::Test {
protected:
    TempProgramFolder home;
};

QString roleText(const UserRights& rights) { return rights.role ? roleName(*rights.role) : QStringLiteral("none"); }

// The windows grey out by the strongest role the user holds, through the roles' chain as well.
TEST_F(ServerRolesTest, RightsAreTheStrongestRoleHeld) {
    EXPECT_EQ(roleText(rightsOf(home.db())), "stavor_admin") << "the file's user and the server's owner may do all";
    if (!testOnServer())
        return;
    const struct {
        const char* group;
        const char* rights;
    } cases[] = {{"stavor_entry", "stavor_entry"}, {"stavor_lead", "stavor_lead"},
                 {"stavor_admin", "stavor_admin"}, {"", "none"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const TestServerLogin login(c.group);
        EXPECT_EQ(roleText(rightsOf(*home.otherConnection(login.name()))), c.rights);
    }
}

// Undoes the statement's work once it ran: only whether the server allowed it matters.
struct Undo {};

// What the server answers a statement of the login: empty when it allowed it, else the refusal.
QString refusal(SqlEngine& db, const QString& statement) {
    try {
        db.transaction([&] {
            db.execute(statement);
            throw Undo{};
        });
    } catch (const Undo&) {
        return {};
    } catch (const SqlError& e) {
        return e.text();
    }
    return QStringLiteral("no answer");
}

// One piece of work on a table, as a statement.
struct Work {
    QString table;
    QString sql;
};

// The grants db-init gives the roles hold on the server whatever the program's windows show: each
// role may do its own work and is refused the rest, in Russian with the server's own words.
TEST_F(ServerRolesTest, TheServerRefusesWhatARoleDoesNotAllow) {
    REQUIRE_SERVER_BACKEND("the embedded file has no users and no roles");
    const Work farm{"tmjs1", "INSERT INTO tmjs1 (tm101, oblm, rnm, khm, kkhm, porm, godm) VALUES (1, 56, 1, 1, 22, 2, 2026)"};
    const Work total{"stmjs1", "INSERT INTO stmjs1 (tm101, oblm, rnm, khm, kkhm, porm, godm) VALUES (1, 56, 0, 0, 0, 0, 2026)"};
    const Work settings{"k1obl", "INSERT INTO k1obl (cobl, god) VALUES (56, '2026')"};
    const Work sent{"kodxoz", "UPDATE kodxoz SET send = TRUE, datesend = '01012026'"};
    const Work renamed{"kodxoz", "UPDATE kodxoz SET im = 'Новое имя'"};
    const Work book{"sppor", "INSERT INTO sppor (gr, kod, im) VALUES (1, 99, 'Новая порода')"};
    const Work emptied{"spobl", "DELETE FROM spobl"};
    const struct {
        const char* group;
        QList<Work> allowed;
        QList<Work> refused;
    } cases[] = {
        {"stavor_entry", {farm, settings}, {total, sent, renamed, book, emptied}},
        {"stavor_lead", {farm, settings, total, sent}, {renamed, book, emptied}},
        {"stavor_admin", {farm, settings, total, sent, renamed, book, emptied}, {}},
    };
    for (const auto& c : cases) {
        const TestServerLogin login(c.group);
        const std::unique_ptr<SqlEngine> db = home.otherConnection(login.name());
        for (const Work& work : c.allowed)
            EXPECT_EQ(refusal(*db, work.sql), "") << c.group << ": " << work.sql.toStdString();
        for (const Work& work : c.refused) {
            const QString text = refusal(*db, work.sql);
            EXPECT_TRUE(text.startsWith("Нет права на это действие в базе данных"))
                << c.group << ": " << work.sql.toStdString() << " → " << text.toStdString();
            EXPECT_TRUE(text.contains(QRegularExpression("\\([^()]*" + work.table + "[^()]*\\)\\.$")))
                << "the server's own words naming " << work.table.toStdString() << ": " << text.toStdString();
        }
    }
}

} // namespace
