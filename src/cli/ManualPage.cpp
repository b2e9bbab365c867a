/*
 * Builds the stavor(1) manual page in roff from the same texts as the console help. The page holds
 * a header, the name, a synopsis, a description of each usage, the common options, one subsection
 * per command with its options, the exit codes, and the environment and files. Each help text
 * passes through roff, so backslashes, hyphens and leading dots or quotes print literally.
 */
#include "ManualPage.h"

#include "Command.h"
#include "Help.h"

#include <QStringList>

namespace {

// Text as roff reads it: a backslash printed, a hyphen never broken into a dash, no line taken
// for a request.
QString roff(QString text) {
    // Backslashes are replaced first; if hyphens were escaped first, their new backslashes would
    // be turned into \e as well.
    text.replace(u'\\', QStringLiteral("\\e")).replace(u'-', QStringLiteral("\\-"));
    // A line starting with a dot or an apostrophe would be read as a request; the zero-width \& in
    // front keeps it as text.
    return text.startsWith(u'.') || text.startsWith(u'\'') ? QStringLiteral("\\&") + text : text;
}

// A tagged paragraph: the tag in bold, the text indented below it.
QStringList item(const QString& tag, const QString& text) {
    return {QStringLiteral(".TP"), QStringLiteral(".B ") + roff(tag), roff(text)};
}

QString optionTag(const CommandOption& option) {
    // An option without a value name is a flag, shown as --name; any other option is shown as
    // --name VALUE.
    return option.valueName.isEmpty() ? QStringLiteral("--%1").arg(option.name)
                                      : QStringLiteral("--%1 %2").arg(option.name, option.valueName);
}

QStringList commandSection(const Command& command) {
    QStringList lines{QStringLiteral(".SS ") + roff(command.name), roff(command.summary), QStringLiteral(".PP"),
                      roff(command.usage())};
    for (const CommandOption& option : command.options)
        lines << item(optionTag(option), option.help);
    return lines;
}

// What the help does not tell: the environment and the files.
QStringList surroundings() {
    return QStringList{QStringLiteral(".SH ОКРУЖЕНИЕ")} +
           item(QStringLiteral("STAVOR_HOME"), QStringLiteral("папка программы, когда --home не указан")) +
           item(QStringLiteral("STAVOR_DATABASE"), QStringLiteral("база данных на сервере, когда --database не указан")) +
           item(QStringLiteral("STAVOR_NO_OPEN=1"),
                QStringLiteral("записанные книги Excel не открываются приложением рабочего стола")) +
           QStringList{QStringLiteral(".SH ФАЙЛЫ")} +
           item(QStringLiteral("stavor.mdb"), QStringLiteral("рабочая база данных в папке программы; рядом с ней "
                                                             "stavorblank.mdb и папки in, out, arch, doc")) +
           item(QStringLiteral("/usr/share/stavor"),
                QStringLiteral("поставляемые справочники (reference_books.json) и демонстрационные хозяйства "
                               "(demo_farms.json), из которых создаётся новая рабочая база"));
}

} // namespace

QString manualPage() {
    // The title line leaves the date field empty and takes the version compiled in as
    // STAVOR_VERSION.
    QStringList lines{QStringLiteral(".TH STAVOR 1 \"\" \"Stavor %1\" \"Команды пользователя\"").arg(QStringLiteral(STAVOR_VERSION)),
                      // Options and paths are never hyphenated nor stretched.
                      QStringLiteral(".nh"), QStringLiteral(".ad l"), QStringLiteral(".SH ИМЯ"), QStringLiteral("stavor \\- ") + roff(Help::summary()),
                      QStringLiteral(".SH ОБЗОР"), QStringLiteral(".nf")};
    for (const Help::Usage& usage : Help::usages())
        lines << roff(usage.syntax);
    // The .nf and .fi pair keep each usage syntax of the synopsis on its own unfilled line.
    lines << QStringLiteral(".fi") << QStringLiteral(".SH ОПИСАНИЕ");
    for (const Help::Usage& usage : Help::usages())
        lines << item(usage.syntax, usage.what);
    lines << QStringLiteral(".SH ОБЩИЕ ПАРАМЕТРЫ") << item(QStringLiteral("--home КАТАЛОГ"), Help::homeOption())
          << item(QStringLiteral("--database ПОДКЛЮЧЕНИЕ"), Help::databaseOption())
          << QStringLiteral(".SH КОМАНДЫ");
    // Commands appear in the order allCommands gives, the same order as in --help.
    for (const Command& command : allCommands())
        lines << commandSection(command);
    lines << QStringLiteral(".SH КОДЫ ВЫХОДА") << roff(Help::exitCodes()) << surroundings();
    return lines.join(u'\n') + u'\n';
}
