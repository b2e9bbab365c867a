/*
 * Parses a command's words into option values and positional arguments, checking them against the
 * command's options plus the shared --home and --database. From these it derives the program
 * folder, the database location and an opened database. Only parse fills values_ and arguments_;
 * the other methods just read them. Every misuse is thrown as UsageError.
 */
#include "CommandArgs.h"

#include "Command.h"
#include "Console.h"
#include "domain/UserError.h"
#include "domain/db/Database.h"
#include "domain/db/DatabaseLocation.h"
#include "domain/db/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const CommandOption kHome{QStringLiteral("home"), QStringLiteral("КАТАЛОГ"), QString()};
const CommandOption kDatabase{QStringLiteral("database"), QStringLiteral("ПОДКЛЮЧЕНИЕ"), QString()};

// The shared options are matched first, so a command option named home or database would be
// shadowed by them.
const CommandOption* findOption(const Command& command, const QString& name) {
    if (name == kHome.name)
        return &kHome;
    if (name == kDatabase.name)
        return &kDatabase;
    for (const CommandOption& option : command.options)
        if (option.name == name)
            return &option;
    return nullptr;
}

} // namespace

CommandArgs CommandArgs::parse(const Command& command, const QStringList& arguments) {
    CommandArgs parsed;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments.at(i);
        // A word not starting with -- (including "-x") and a lone "--" are kept as positional
        // arguments; words after "--" are still parsed as options.
        if (!word.startsWith(QStringLiteral("--")) || word == QStringLiteral("--")) {
            parsed.arguments_ << word;
            continue;
        }
        const int equals = word.indexOf(u'=');
        // The name runs from after -- to just before the first "=": for "--year=X", equals is 6
        // and mid(2, 4) gives "year"; without "=" it is the rest of the word.
        const QString name = word.mid(2, equals < 0 ? -1 : equals - 2);
        const CommandOption* option = findOption(command, name);
        if (!option)
            throw UsageError(QStringLiteral("Неизвестный параметр «--%1».").arg(name));
        // Repeats are detected by name in values_, so a flag given twice is refused just like a
        // valued option.
        if (parsed.values_.contains(name))
            throw UsageError(QStringLiteral("Параметр «--%1» указан дважды.").arg(name));
        QString value;
        if (option->valueName.isEmpty()) {
            if (equals >= 0)
                throw UsageError(QStringLiteral("Параметр «--%1» не принимает значения.").arg(name));
        } else if (equals >= 0) {
            value = word.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next word is taken as the value even if it starts with --, so "--region --year"
            // gives region the value "--year".
            value = arguments.at(++i);
        } else {
            throw UsageError(QStringLiteral("Параметру «--%1» нужно значение %2.").arg(name, option->valueName));
        }
        // A valued option may not be blank or spaces only; a flag keeps an empty value and is read
        // only through isSet.
        if (!option->valueName.isEmpty() && value.trimmed().isEmpty())
            throw UsageError(QStringLiteral("Значение параметра «--%1» пусто.").arg(name));
        parsed.values_.insert(name, value);
    }
    const int count = int(parsed.arguments_.size());
    // A negative maxArguments means no upper limit. The count is checked only after all words are
    // read, so an unknown option is reported before a wrong count.
    if (count < command.minArguments || (command.maxArguments >= 0 && count > command.maxArguments))
        throw UsageError(count < command.minArguments ? QStringLiteral("Не хватает аргументов.")
                                                      : QStringLiteral("Лишние аргументы: %1.").arg(parsed.arguments_.join(u' ')));
    return parsed;
}

QString CommandArgs::required(const QString& option) const {
    if (!isSet(option))
        throw UsageError(QStringLiteral("Не указан параметр «--%1».").arg(option));
    return value(option);
}

QString CommandArgs::programFolder(const ProgramPlace& place) const {
    return resolveProgramFolder(value(kHome.name), place);
}

DatabaseLocation CommandArgs::databaseLocation() const {
    return resolveDatabaseLocation(value(kDatabase.name), programFolder(runningProgram()));
}

std::unique_ptr<Database> CommandArgs::openProgramFolder() const {
    StartDialog dialog;
    dialog.tell = printError;
    // The command line cannot ask, so a missing working database with copies in arch ends here
    // with a UserError naming the newest copy; no bool is ever returned.
    dialog.restoreNewest = [](const QString& working, const QString& newest) -> bool {
        throw UserError(
            QStringLiteral("Рабочая БД «%1» не найдена, а в папке arch есть её копии. Самая новая: «%2». "
                           "Восстановите её командой: stavor restore \"%2\" (с тем же --home).")
                .arg(QDir::toNativeSeparators(working), QDir::toNativeSeparators(newest)));
    };
    const ProgramPlace place = runningProgram();
    // isSet("demo") can be true only for commands that declare a demo option, since parse refuses
    // undeclared ones.
    return ::openProgramFolder(programFolder(place), place.dataFolder, isSet(QStringLiteral("demo")), dialog,
                               value(kDatabase.name));
}

ProgramPlace runningProgram() {
    return locateProgram(QCoreApplication::applicationDirPath(), QStringLiteral(STAVOR_INSTALLED_DATA));
}
