#include "DatabaseCopy.h"

#include "Schema.h"
#include "ServerSchema.h"
#include "SqlEngine.h"
#include "SqliteFileCopy.h"
#include "domain/UserError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace {

constexpr int kMaxNameAttempts = 1000;

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFileInfo(path).absoluteFilePath().toStdU16String());
}

// Tries name after name with place, which must refuse a name already taken; returns the one
// that took, empty when place failed for another reason.
QString firstFreeName(const std::function<QString(int)>& nameFor, const std::function<bool(const QString&)>& place) {
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const QString name = nameFor(attempt);
        if (place(name))
            return name;
        if (!QFileInfo::exists(name))
            return {};
    }
    return {};
}

// Every table of the program and those made beside them later (the collected regions' receipts);
// not the server's own (the settings of every user: the copy keeps the current user's).
QList<CopiedTable> serverTables(SqlEngine& server) {
    QStringList names = Schema::allTables();
    for (const QString& table : server.tableNames())
        if (!names.contains(table) && !ServerSchema::serverOnlyTables().contains(table))
            names << table;
    QList<CopiedTable> tables;
    for (const QString& name : names)
        tables << CopiedTable{name, {}, {}};
    return tables;
}

// A server's database as a working database file of the program, read on one snapshot.
void writeServerSnapshot(SqlEngine& server, const QString& path) {
    copyIntoSqliteFile(server, path, serverTables(server));
    SqlEngine file(path);
    Schema::ensureIndexes(file);
}

} // namespace

DatabaseCopy::DatabaseCopy(SqlEngine& source, const QString& folder, const QString& becomes) : file_(folder, becomes) {
    if (!file_.isCreated())
        throw FileError(QStringLiteral("нельзя записывать в папку «%1» (%2)")
                           .arg(QDir::toNativeSeparators(folder), file_.errorString()));
    if (source.isServer())
        writeServerSnapshot(source, file_.path());
    else
        source.vacuumInto(file_.path());
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

QString DatabaseCopy::placeAsNew(const std::function<QString(int)>& nameFor) {
    // QFile::rename refuses an existing target, so two copies never share a name.
    const QString placed = firstFreeName(nameFor, [this](const QString& name) { return QFile::rename(path(), name); });
    if (placed.isEmpty())
        throw FileError(QStringLiteral("копию не удалось переименовать в «%1»").arg(QDir::toNativeSeparators(nameFor(1))));
    file_.release();
    return placed;
}

void DatabaseCopy::placeOver(const QString& target) {
    const std::error_code error = renameOver(path(), target);
    if (error)
        throw FileError(QStringLiteral("файл «%1» не удалось заменить: %2")
                           .arg(QDir::toNativeSeparators(target), QString::fromLocal8Bit(error.message())));
    file_.release();
}

std::error_code renameOver(const QString& from, const QString& target) {
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(target), error);
    return error;
}

QString linkUnderFreeName(const QString& file, const std::function<QString(int)>& nameFor) {
    return firstFreeName(nameFor, [&](const QString& name) {
        std::error_code error;
        std::filesystem::create_hard_link(fsPath(file), fsPath(name), error);
        return !error;
    });
}
