/*
 * Maps the three roles to their server role names and to the message for a greyed-out control. It
 * also reads from the server's catalogue the strongest of these roles the current user holds.
 * Engines that are not servers, and servers where none of the roles exist, get the default
 * UserRights, which allows everything.
 */
#include "UserRights.h"

#include "SqlEngine.h"

QString roleName(Role role) {
    switch (role) {
    case Role::Entry: return QStringLiteral("stavor_entry");
    case Role::Lead: return QStringLiteral("stavor_lead");
    case Role::Admin: return QStringLiteral("stavor_admin");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

QString roleNeededText(Role role) {
    QString does;
    switch (role) {
    case Role::Entry: does = QStringLiteral("ввод таблиц хозяйств, свои настройки, справки и выгрузки"); break;
    case Role::Lead: does = QStringLiteral("расчёт итогов и отправка данных"); break;
    case Role::Admin:
        does = QStringLiteral("справочники, приём данных, импорт, восстановление, очистка и сжатие БД");
        break;
    }
    return QStringLiteral("Недоступно: нужна роль %1 (%2).").arg(roleName(role), does);
}

UserRights rightsOf(SqlEngine& db) {
    // A default-constructed UserRights holds Admin, so the embedded file allows every action.
    if (!db.isServer())
        return {};
    QStringList names;
    // The names travel as one comma-joined parameter, which string_to_array splits back on the
    // server.
    for (const Role role : kRoles)
        names << roleName(role);
    // A role held through another counts: admin holds lead, lead holds entry.
    const SqlResult held = db.select(QStringLiteral("SELECT rolname, pg_has_role(current_user, oid, 'USAGE') AS held "
                                                    "FROM pg_roles WHERE rolname = ANY (string_to_array(?, ','))"),
                                     {names.join(u',')});
    // No rows means none of the roles exist on this server, so the default (Admin) applies.
    if (held.isEmpty())
        return {};
    // Starts with no role, so a user who holds none of the roles gets no rights.
    UserRights rights{std::nullopt};
    // The allows() test keeps the strongest role whatever order the rows come in. For example,
    // rows for admin and then entry: admin is set, and entry is skipped because allows(Entry) is
    // already true.
    for (const SqlRow& row : held)
        for (const Role role : kRoles)
            if (row.text(QStringLiteral("rolname")) == roleName(role) && row.integer(QStringLiteral("held")) != 0 &&
                !rights.allows(role))
                rights.role = role;
    return rights;
}
