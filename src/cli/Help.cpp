/*
 * Holds the help texts shared by `stavor --help` and the manual page. It also assembles the
 * overview from the program summary, the ways to call the program, each command with its summary,
 * and the exit codes.
 */
#include "Help.h"

#include "Command.h"

#include <QStringList>

namespace Help {

QString summary() { return QStringLiteral("бонитировка мясного скота"); }

const QList<Usage>& usages() {
    // Built once on first use and returned by reference, so every caller shares one list.
    static const QList<Usage> list{
        {QStringLiteral("stavor [--home КАТАЛОГ] [--database ПОДКЛЮЧЕНИЕ] [--demo]"), QStringLiteral("окна программы")},
        {QStringLiteral("stavor КОМАНДА [параметры]"), QStringLiteral("работа без окон")},
        {QStringLiteral("stavor help КОМАНДА"), QStringLiteral("справка по команде")}};
    return list;
}

QString homeOption() {
    return QStringLiteral("папка программы (иначе STAVOR_HOME, иначе папка программы stavor, если программа "
                          "не установлена и в папку можно писать, иначе ~/.local/share/stavor)");
}

QString databaseOption() {
    return QStringLiteral("база данных на сервере PostgreSQL: адрес postgresql://…, service=имя или слова "
                          "host=… dbname=… (иначе STAVOR_DATABASE, иначе [database] connection= в stavor.ini папки "
                          "программы, иначе рабочая БД stavor.mdb); пароль — только в ~/.pgpass");
}

QString exitCodes() { return QStringLiteral("Коды выхода: 0 — выполнено, 1 — ошибка, 2 — неверный вызов."); }

QString overview() {
    QStringList lines{QStringLiteral("Stavor — %1.").arg(summary()), QString()};
    QString lead = QStringLiteral("Использование: ");
    for (const Usage& usage : usages()) {
        // Only the first usage line carries the Использование: lead; fill then turns the lead into
        // spaces of the same length, so later lines align under it.
        lines << lead + usage.syntax.leftJustified(34) + usage.what;
        lead.fill(u' ');
    }
    lines << QString() << QStringLiteral("Команды:");
    // Names are padded to 22 characters so that the summaries form a column.
    for (const Command& command : allCommands())
        lines << QStringLiteral("  %1  %2").arg(command.name.leftJustified(22), command.summary);
    lines << QString() << exitCodes();
    return lines.join(u'\n');
}

} // namespace Help
