/*
 * Finds and checks the text that names the database connection. It is taken from the option, the
 * environment or the settings file, parsed by libpq, and refused if it carries a password. For
 * messages, it is shown with its settings but without any password.
 */
#include "DatabaseLocation.h"

#include "domain/UserError.h"

#include <QDir>
#include <QSettings>
#include <QStringList>
#include <libpq-fe.h>
#include <memory>

namespace {

// Lets unique_ptr free libpq's option array with PQconninfoFree.
struct OptionsFree {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};
using Options = std::unique_ptr<PQconninfoOption, OptionsFree>;

bool isSecret(const char* keyword) {
    return qstrcmp(keyword, "password") == 0 || qstrcmp(keyword, "sslpassword") == 0;
}

// The connection's settings as libpq reads them; its own message is kept out of ours, since it
// may quote the text, password and all.
Options parsed(const QString& connection) {
    char* error = nullptr;
    Options options(PQconninfoParse(connection.toUtf8().constData(), &error));
    // libpq's error text is freed without being read.
    PQfreemem(error);
    if (!options)
        throw UserError(QStringLiteral("Строка подключения к базе данных не разобрана: это должен быть адрес "
                                       "postgresql://…, service=имя или слова вида host=… dbname=…."));
    return options;
}

QString fromSettingsFile(const QString& programFolder) {
    const QSettings file(QDir(programFolder).filePath(QLatin1String(DatabaseLocation::kSettingsFile)),
                         QSettings::IniFormat);
    return file.value(QStringLiteral("database/connection")).toString().trimmed();
}

} // namespace

void requireNoPassword(const QString& connection) {
    const Options options = parsed(connection);
    // The option array ends at the entry whose keyword is null.
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o)
        if (isSecret(o->keyword) && o->val && *o->val)
            throw UserError(QStringLiteral("Пароль в строке подключения к базе данных не принимается: его видно "
                                           "в списке процессов и в истории команд. Храните пароль в файле "
                                           "~/.pgpass (или в файле, названном в PGPASSFILE)."));
}

QString serverLocation(const QString& connection) {
    char* error = nullptr;
    const Options options(PQconninfoParse(connection.toUtf8().constData(), &error));
    PQfreemem(error);
    // Text libpq cannot read is shown as a plain server label instead of throwing.
    if (!options)
        return QStringLiteral("сервер PostgreSQL");
    QStringList words;
    for (const PQconninfoOption* o = options.get(); o->keyword; ++o)
        if (!isSecret(o->keyword) && o->val && *o->val)
            words << QStringLiteral("%1=%2").arg(QLatin1String(o->keyword), QString::fromUtf8(o->val));
    // postgresql:// alone: everything comes from the PG* environment.
    return words.isEmpty() ? QStringLiteral("сервер PostgreSQL по переменным PG*") : words.join(u' ');
}

DatabaseLocation resolveDatabaseLocation(const QString& option, const QString& programFolder) {
    QString connection = option.trimmed();
    // An empty or blank option falls through to the environment variable, then to the settings
    // file.
    if (connection.isEmpty())
        connection = qEnvironmentVariable("STAVOR_DATABASE").trimmed();
    if (connection.isEmpty())
        connection = fromSettingsFile(programFolder);
    if (!connection.isEmpty())
        requireNoPassword(connection);
    // The password is left empty here; none of these sources supplies one.
    return {connection, {}};
}
