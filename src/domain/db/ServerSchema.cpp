/*
 * Sets up what a PostgreSQL database of the program needs beyond Schema's tables, and gives the
 * three group roles their rights. createExtras builds the per-user settings table, the k1obl view
 * that shows each login only its own row, and the trigger that stamps who changed a data table's
 * row and when. createRoles adds whichever roles are missing. grantRoles grants rights to the
 * roles it finds and chains them, so Admin is a member of Lead and Lead of Entry. grantRoles hands
 * over ownership of k1obl_user and stavor_changed(), so createExtras must run first or those
 * statements fail.
 */
#include "ServerSchema.h"

#include "Schema.h"
#include "SqlEngine.h"
#include "UserRights.h"

namespace {

const QString kEntry = roleName(Role::Entry);
const QString kLead = roleName(Role::Lead);
const QString kAdmin = roleName(Role::Admin);

// Names report tables 1 to Schema::kReportTableCount in order, each made by the given function;
// Schema::dataTable, for example, gives the nine data tables.
QStringList reportTables(QString (*name)(int)) {
    QStringList tables;
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        tables << name(t);
    return tables;
}

bool roleExists(SqlEngine& db, const QString& role) {
    return !db.select(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), {role}).isEmpty();
}

// The tables are joined with commas into one statement, so a single call grants rights on all of
// them.
void grant(SqlEngine& db, const QString& rights, const QStringList& tables, const QString& role) {
    db.execute(QStringLiteral("GRANT %1 ON %2 TO %3").arg(rights, tables.join(u','), role));
}

// Entry: the farms' tables and the user's own settings; everything readable, for the reports and
// exports. The status report is built in a temporary table of the connection's own.
void grantEntry(SqlEngine& db, const QStringList& everything) {
    grant(db, QStringLiteral("SELECT"), everything, kEntry);
    grant(db, QStringLiteral("INSERT, UPDATE, DELETE"), reportTables(Schema::dataTable) << QStringLiteral("k1obl"),
          kEntry);
}

// Lead: also the totals and sending, which marks the districts and farms sent.
void grantLead(SqlEngine& db) {
    grant(db, QStringLiteral("INSERT, UPDATE, DELETE"), reportTables(Schema::totalsTable), kLead);
    grant(db, QStringLiteral("UPDATE (send, datesend)"), {QStringLiteral("kodra"), QStringLiteral("kodxoz")}, kLead);
}

// Admin owns the tables: reference books, receiving, imports, restore, cleaning, compaction.
void grantAdmin(SqlEngine& db, const QStringList& everything) {
    for (const QString& table : everything + QStringList{QStringLiteral("k1obl_user")})
        db.execute(QStringLiteral("ALTER TABLE %1 OWNER TO %2").arg(table, kAdmin));
    db.execute(QStringLiteral("ALTER FUNCTION stavor_changed() OWNER TO %1").arg(kAdmin));
}

} // namespace

namespace ServerSchema {

void createExtras(SqlEngine& db) {
    db.execute(QStringLiteral("CREATE TABLE k1obl_user (login text NOT NULL DEFAULT current_user, cobl integer, "
                              "god text)"));
    // The view reads from one table, so PostgreSQL lets writes through it reach k1obl_user; a row
    // inserted through the view takes login from the column default, current_user.
    db.execute(QStringLiteral("CREATE VIEW k1obl AS SELECT cobl, god FROM k1obl_user WHERE login = current_user"));
    db.execute(QStringLiteral("CREATE FUNCTION stavor_changed() RETURNS trigger LANGUAGE plpgsql AS "
                              "$$BEGIN NEW.changed_by := current_user; NEW.changed_at := now(); RETURN NEW; END$$"));
    // Every data table gets this BEFORE trigger, so each needs changed_by and changed_at columns
    // for the function's assignments.
    for (const QString& table : reportTables(Schema::dataTable))
        db.execute(QStringLiteral("CREATE TRIGGER %1_changed BEFORE INSERT OR UPDATE ON %1 FOR EACH ROW "
                                  "EXECUTE FUNCTION stavor_changed()")
                       .arg(table));
}

void createRoles(SqlEngine& db) {
    for (const QString& role : {kEntry, kLead, kAdmin})
        if (!roleExists(db, role))
            db.execute(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(role));
}

QStringList grantRoles(SqlEngine& db) {
    const QStringList everything = Schema::allTables();
    QStringList found;
    for (const QString& role : {kEntry, kLead, kAdmin})
        if (roleExists(db, role))
            found << role;
    if (found.contains(kEntry))
        grantEntry(db, everything);
    if (found.contains(kLead))
        grantLead(db);
    if (found.contains(kAdmin))
        grantAdmin(db, everything);
    // A membership chain links only roles that both exist. With all three, Admin is a member of
    // Lead and Lead of Entry, so Admin also holds Entry's rights.
    if (found.contains(kEntry) && found.contains(kLead))
        db.execute(QStringLiteral("GRANT %1 TO %2").arg(kEntry, kLead));
    if (found.contains(kLead) && found.contains(kAdmin))
        db.execute(QStringLiteral("GRANT %1 TO %2").arg(kLead, kAdmin));
    return found;
}

} // namespace ServerSchema
