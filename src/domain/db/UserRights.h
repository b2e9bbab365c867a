#pragma once

#include <QString>
#include <optional>

class SqlEngine;

// The group roles of a server database, each holding the rights of the one before it: entry the
// farms' tables, the user's own settings, the reports and exports; lead also the totals and
// sending; admin also the reference books, receiving, the imports, restore, cleaning and compaction.
enum class Role { Entry, Lead, Admin };
inline constexpr Role kRoles[] = {Role::Entry, Role::Lead, Role::Admin};

// The role's name on the server: "stavor_entry", "stavor_lead", "stavor_admin".
QString roleName(Role role);
// For a control greyed out for want of the role: which role it needs and what that role does.
QString roleNeededText(Role role);

// What the person at work may do: the strongest role they hold, none when they hold none. The
// server refuses the rest anyway; the windows grey it out.
struct UserRights {
    std::optional<Role> role = Role::Admin;

    bool allows(Role needed) const { return role && *role >= needed; }
};

// The user's rights as the server's roles give them, read once (pg_has_role). Everything on the
// embedded file, and on a server database made without the roles, where the tables' owner and
// grants alone decide.
UserRights rightsOf(SqlEngine& db);
