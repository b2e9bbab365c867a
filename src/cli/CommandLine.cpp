/*
 * Dispatches the command line: --version, help for all commands or one, or a named command run
 * through the shared parser, with every exception turned into a message and an exit code.
 * isCommandLine decides from the raw arguments, before any Qt application exists, whether this
 * path or the windows run. parseStartOptions reuses the same parser for the windows' own options.
 */
#include "CommandLine.h"

#include "Command.h"
#include "CommandArgs.h"
#include "Console.h"
#include "Help.h"
#include "domain/db/ProgramFolder.h"
#include "domain/UserError.h"

#include <QCoreApplication>
#include <cstring>
#include <exception>

namespace {

// Commands may return further codes, such as 3 from check and collect.
enum ExitCode { kDone = 0, kFailed = 1, kBadUsage = 2 };

int badUsage(const QString& text, const Command* command) {
    printError(text);
    printError(command ? command->usage() : QStringLiteral("Список команд: stavor --help"));
    return kBadUsage;
}

// "help" alone prints the overview and "help check" prints that command's help; an unknown name or
// extra words are bad usage, answered with the hint to the command list.
int help(const QStringList& words) {
    if (words.isEmpty()) {
        printOut(Help::overview());
        return kDone;
    }
    const Command* command = findCommand(words.first());
    if (!command || words.size() > 1)
        return badUsage(QStringLiteral("Неизвестная команда «%1».").arg(words.join(u' ')), nullptr);
    printOut(command->help());
    return kDone;
}

// The one error handler of every command: whatever a command throws ends it with its message.
int runGuarded(const Command& command, const QStringList& words) {
    // UsageError must be caught before the catch-all: it derives from UserError, and the catch-all
    // would drop the usage line and exit 1 instead of 2.
    try {
        return command.run(CommandArgs::parse(command, words));
    } catch (const UsageError& e) {
        return badUsage(e.text(), &command);
    } catch (...) {
        // Any other exception, std::exception or not, is printed through shownErrorText and the
        // command ends with 1.
        printError(shownErrorText(std::current_exception()));
    }
    return kFailed;
}

} // namespace

bool isCommandLine(int argc, char* argv[]) {
    if (argc < 2)
        return false;
    const char* first = argv[1];
    // Any first word not starting with "-" means the command line, even an unknown command, which
    // then gets its own message; other dashed words such as --home or --demo start the windows.
    return std::strncmp(first, "-", 1) != 0 || std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0 ||
           std::strcmp(first, "--version") == 0;
}

int runCommandLine(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Stavor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(STAVOR_VERSION));
    QStringList words = QCoreApplication::arguments().mid(1);
    // Callers must check isCommandLine first: it guarantees argc is at least 2, so words is
    // non-empty here.
    const QString first = words.takeFirst();
    if (first == QStringLiteral("--version")) {
        printOut(QStringLiteral("stavor %1").arg(QCoreApplication::applicationVersion()));
        return kDone;
    }
    if (first == QStringLiteral("--help") || first == QStringLiteral("-h") || first == QStringLiteral("help"))
        return help(words);
    const Command* command = findCommand(first);
    if (!command)
        return badUsage(QStringLiteral("Неизвестная команда «%1».").arg(first), nullptr);
    // "--help" anywhere among a command's words shows that command's help instead of running it.
    if (words.contains(QStringLiteral("--help")))
        return help({first});
    return runGuarded(*command, words);
}

std::optional<StartOptions> parseStartOptions(const QStringList& words) {
    // A bare Command carrying only the demo option lets the shared parser accept exactly --home,
    // --database and --demo, with the same messages the commands give.
    Command start;
    start.options = {{QStringLiteral("demo"), QString(), QString()}};
    try {
        const CommandArgs args = CommandArgs::parse(start, words);
        const ProgramPlace place = runningProgram();
        return StartOptions{args.programFolder(place), place.dataFolder, args.value(QStringLiteral("database")),
                            args.isSet(QStringLiteral("demo"))};
    } catch (const UsageError& e) {
        printError(e.text());
        printError(QStringLiteral("Использование: stavor [--home КАТАЛОГ] [--database ПОДКЛЮЧЕНИЕ] [--demo] | stavor КОМАНДА … | stavor --help"));
        return std::nullopt;
    }
}
