/*
 * Renders a command's usage line and full help from its option list, and looks a command up by
 * name in the list from allCommands.
 */
#include "Command.h"

#include "Help.h"

QString Command::usage() const {
    // Every usage line starts with --home КАТАЛОГ. A flag then shows as [--name] and a valued
    // option as --name VALUE, e.g. "stavor check --home КАТАЛОГ --region … --year ГГГГ
    // [--export]".
    QString line = QStringLiteral("stavor %1 --home КАТАЛОГ").arg(name);
    for (const CommandOption& option : options)
        line += option.valueName.isEmpty() ? QStringLiteral(" [--%1]").arg(option.name)
                                           : QStringLiteral(" --%1 %2").arg(option.name, option.valueName);
    if (!argumentsName.isEmpty())
        line += u' ' + argumentsName;
    return QStringLiteral("Использование: ") + line;
}

QString Command::help() const {
    // The shared --home and --database lines, whose texts come from Help, precede the command's
    // own options.
    QStringList lines{usage(), QString(), summary, QString(), QStringLiteral("Параметры:"),
                      QStringLiteral("  --home КАТАЛОГ  ") + Help::homeOption(),
                      QStringLiteral("  --database ПОДКЛЮЧЕНИЕ  ") + Help::databaseOption()};
    for (const CommandOption& option : options) {
        const QString head = option.valueName.isEmpty() ? QStringLiteral("--%1").arg(option.name)
                                                        : QStringLiteral("--%1 %2").arg(option.name, option.valueName);
        lines << QStringLiteral("  %1  %2").arg(head, option.help);
    }
    return lines.join(u'\n');
}

// The returned pointer points into allCommands' static list, so it stays valid for the program's
// life; an unknown name gives nullptr.
const Command* findCommand(const QString& name) {
    for (const Command& command : allCommands())
        if (command.name == name)
            return &command;
    return nullptr;
}
