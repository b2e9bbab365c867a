#pragma once

#include "domain/UserError.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class Database;
struct DatabaseLocation;
struct Command;
struct ProgramPlace;

// Bad usage of a command: an unknown or repeated option, a missing value, a wrong argument count.
// The command line answers it with the message and the usage line, exit 2.
class UsageError : public UserError {
public:
    using UserError::UserError;
};

// The options and arguments of one command as the shared parser read them: `--name VALUE` and
// `--name=VALUE` alike; every option at most once; --home and --database never empty.
class CommandArgs {
public:
    // Throws UsageError.
    static CommandArgs parse(const Command& command, const QStringList& arguments);

    bool isSet(const QString& option) const { return values_.contains(option); }
    QString value(const QString& option) const { return values_.value(option); }
    // An option the command cannot do without.
    QString required(const QString& option) const;
    const QStringList& arguments() const { return arguments_; }

    // The program folder: --home, else STAVOR_HOME, else beside the executable …
    QString programFolder(const ProgramPlace& place) const;
    // The database: --database, else STAVOR_DATABASE, else the program folder's stavor.ini, else
    // the working file.
    DatabaseLocation databaseLocation() const;
    // The program folder opened as every start opens it: working folders made, what a dead run
    // left half done finished or undone (told on standard error), the working database created
    // when missing. A missing one beside copies in arch is refused, naming the newest copy.
    std::unique_ptr<Database> openProgramFolder() const;

private:
    QHash<QString, QString> values_;
    QStringList arguments_;
};

// Where this program lies, installed or not.
ProgramPlace runningProgram();
