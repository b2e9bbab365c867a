#pragma once

#include <QStringList>

class SqlEngine;

// What a PostgreSQL database has beside the tables the two engines share.
namespace ServerSchema {

// The per-user settings under the shared name k1obl, and the trigger that records who changed a
// farm's table and when.
void createExtras(SqlEngine& db);
// The tables a server has that a working database file has not: every user's settings.
const QStringList& serverOnlyTables();
// The three group roles that do not exist yet (NOLOGIN: people log in as their own users, made
// members of one of them).
void createRoles(SqlEngine& db);
// Grants each existing role what it may do; the names of the roles found.
QStringList grantRoles(SqlEngine& db);

} // namespace ServerSchema
