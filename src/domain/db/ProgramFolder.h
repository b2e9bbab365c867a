#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class Database;

// Where the running program lies: its executable's folder and the folder of the data shipped with
// it. Installed, the data lies in `share/stavor` beside the executable's `bin`; run from its build
// or from a copied folder, the program uses the copies built into it.
struct ProgramPlace {
    QString executableFolder;
    QString dataFolder;
    bool installed() const;
};
// `installedData`: where an installed program's data lies, relative to its executable's folder.
ProgramPlace locateProgram(const QString& executableFolder, const QString& installedData);

// Where the program keeps its database and working folders: the folder given with --home (`home`,
// empty when not given), else STAVOR_HOME, else the executable's folder when it is writable and the
// program is not installed (an installed program never writes among the system's programs, even
// when the administrator runs it), else the user's data folder.
QString resolveProgramFolder(const QString& home, const ProgramPlace& place);

// Creates the program folder and its working folders in, out, arch, doc.
void prepareProgramFolder(const QString& folder);

namespace ProgramPaths {
QString in(const QString& folder);
QString inArchive(const QString& folder);
QString out(const QString& folder);
QString archive(const QString& folder);
QString doc(const QString& folder);
} // namespace ProgramPaths

// Files taken in are kept, not deleted: on closing, in/*.mdb move to in/arch under the same
// name. A file that cannot be moved (one of that name is already there) stays in in.
void moveIncomingToArchive(const QString& folder);

// True when the folder has no working database, or only an empty file of that name.
bool workingDatabaseMissing(const QString& folder);

// What a start tells the person and asks them (the window through its dialogs, a command on its
// standard error).
struct StartDialog {
    std::function<void(const QString& message)> tell;
    // The working database is missing while arch holds copies of it: true restores the newest copy,
    // false starts with a new empty database; throwing stops the start.
    std::function<bool(const QString& working, const QString& newestCopy)> restoreNewest;
    // The server wants a password: the one the person typed, or nullopt to give up. Unset where
    // nobody can be asked (commands): the server's refusal is told.
    std::function<std::optional<QString>(const QString& location)> askPassword;
};

// What every start does, with or without a window: create the working folders, finish or undo
// what a run that died left half done (told), open the working database (a missing one restored
// from arch when the person wants it, else created), and with `demo` add the demo farms; the
// shipped data from `dataFolder`. `database`: the --database option, empty when not given (see
// resolveDatabaseLocation); on a server the copies in arch are not offered.
std::unique_ptr<Database> openProgramFolder(const QString& folder, const QString& dataFolder, bool demo,
                                            const StartDialog& dialog, const QString& database = {});
