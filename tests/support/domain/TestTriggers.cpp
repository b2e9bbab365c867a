#include "TestTriggers.h"

#include "domain/db/SqlEngine.h"

namespace {

// A server's trigger runs a function; the row it returns lets the statement go on.
void createTriggerRunning(SqlEngine& db, const QString& event, const QString& table, const QString& name,
                          const QString& serverBody, const QString& fileBody) {
    if (!db.isServer()) {
        db.execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN %4; END").arg(name, event, table, fileBody));
        return;
    }
    const QString kept = event == QLatin1String("DELETE") ? QStringLiteral("OLD") : QStringLiteral("NEW");
    db.execute(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN %2; RETURN %3; END $$")
                   .arg(name, serverBody, kept));
    db.execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                   .arg(name, event, table));
}

QString triggerName(const QString& event, const QString& table, const QString& kind) {
    return QStringLiteral("test_%1_%2_%3").arg(kind, event, table).toLower();
}

} // namespace

void createFailingTrigger(SqlEngine& db, const QString& event, const QString& table, const QString& message) {
    createTriggerRunning(db, event, table, triggerName(event, table, QStringLiteral("fail")),
                         QStringLiteral("RAISE EXCEPTION '%1'").arg(message),
                         QStringLiteral("SELECT RAISE(ABORT, '%1')").arg(message));
}

void createTrigger(SqlEngine& db, const QString& event, const QString& table, const QString& statement) {
    // The embedded engine does not fire triggers from a trigger's own statements; the server does
    // unless told by the depth.
    createTriggerRunning(db, event, table, triggerName(event, table, QStringLiteral("run")),
                         QStringLiteral("IF pg_trigger_depth() = 1 THEN %1; END IF").arg(statement), statement);
}
