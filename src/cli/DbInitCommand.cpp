/*
 * Implements `db-init`, which prepares an empty PostgreSQL server database. It refuses any
 * location that is not a server, or a database that already has tables. Otherwise, in one
 * transaction, it creates the roles if asked, creates the program's schema, loads the reference
 * books from the running program's data folder and grants rights to the roles. It then reports the
 * database location and which roles got rights, and returns 0; refusals are thrown as usage or
 * user errors.
 */
#include "Command.h"
#include "CommandArgs.h"
#include "Commands.h"
#include "Console.h"
#include "domain/db/Database.h"
#include "domain/db/DatabaseLocation.h"
#include "domain/db/ReferenceData.h"
#include "domain/db/Schema.h"
#include "domain/db/ServerSchema.h"
#include "domain/db/ProgramFolder.h"

namespace {

// Option name shared by the option list in dbInitCommand and the check in run.
const QString kRoles = QStringLiteral("roles");

int run(const CommandArgs& args) {
    const DatabaseLocation location = args.databaseLocation();
    if (!location.isServer())
        throw UsageError(QStringLiteral("Команда готовит базу данных на сервере: укажите её параметром "
                                        "--database (или в переменной STAVOR_DATABASE)."));
    const auto db = openEngine(location, QString());
    const QStringList present = db->tableNames();
    // Any table at all stops the command before anything is written, so a database already in use
    // is never built over.
    if (!present.isEmpty())
        throw UserError(QStringLiteral("В базе данных «%1» уже есть таблицы (%2): команда готовит только пустую "
                                       "базу. Ничего не изменено.")
                            .arg(db->location(), present.join(QStringLiteral(", "))));
    QStringList roles;
    // Granting runs last, after the tables exist; its result, the roles that got rights, is kept
    // for the message printed after the transaction.
    db->transaction([&] {
        if (args.isSet(kRoles))
            ServerSchema::createRoles(*db);
        Schema::create(*db);
        ReferenceData::loadReferenceBooks(*db, runningProgram().dataFolder);
        roles = ServerSchema::grantRoles(*db);
    });
    printOut(QStringLiteral("База данных «%1» подготовлена: таблицы программы и справочники созданы.")
                 .arg(db->location()));
    // An empty list means no role got rights, which the message puts down to the roles not
    // existing on the server.
    printOut(roles.isEmpty() ? QStringLiteral("Ролей stavor_entry, stavor_lead, stavor_admin на сервере нет: права "
                                              "не выданы (создайте роли, повторив команду с --roles на пустой базе).")
                             : QStringLiteral("Права выданы ролям: %1.").arg(roles.join(QStringLiteral(", "))));
    return 0;
}

} // namespace

Command dbInitCommand() {
    return {QStringLiteral("db-init"),
            QStringLiteral("Подготовить пустую базу данных на сервере PostgreSQL (--database): создать таблицы "
                           "программы, загрузить справочники и выдать права ролям stavor_entry (ввод хозяйств), "
                           "stavor_lead (также итоги и отправка) и stavor_admin (также справочники, приём, "
                           "импорт, восстановление, очистка, сжатие)."),
            {{kRoles, QString(),
              QStringLiteral("создать недостающие роли stavor_entry, stavor_lead, stavor_admin (без права входа: "
                             "пользователей включают в одну из них)")}},
            QString(),
            0,
            0,
            run};
}
