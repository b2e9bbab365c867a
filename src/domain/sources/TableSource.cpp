/*
 * Picks a file's reader by its first bytes and opens it: SQLite here through SqliteTableSource,
 * Jet through a module loaded at run time. Every failure reaches the caller as a SourceError
 * naming the file. A file of neither format is then told apart as missing, unopenable, or simply
 * no database.
 */
#include "TableSource.h"

#include "SqliteTableSource.h"
#include "domain/LoadedModule.h"
#include "domain/db/SqlError.h"

#include <QDir>
#include <QFile>

SourceFormat detectFormat(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SourceFormat::Unknown;
    // At most 32 bytes are read; a shorter file just fails both tests and is Unknown.
    const QByteArray head = file.read(32);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return SourceFormat::Sqlite;
    // Jet 3 and Jet 4 files start with page 0's marker and the engine's name.
    if (head.size() >= 19 && head.mid(4, 15) == QByteArrayLiteral("Standard Jet DB"))
        return SourceFormat::Jet;
    return SourceFormat::Unknown;
}

namespace {

// MDB Tools is loaded with the Jet reader's module, when a Jet file is first read.
std::unique_ptr<TableSource> openJetSource(const QString& path) {
    const ModuleEntry entry = moduleEntry("libstavor_jet.so", "stavorOpenJet");
    if (!entry.address)
        throw SourceError(QStringLiteral("Файл %1 не читается: не загружается модуль чтения формата Jet (%2).")
                              .arg(QDir::toNativeSeparators(path), entry.failure));
    using Open = TableSource* (*)(const QString&);
    // The module's function returns a new source that the caller owns, so it goes into a
    // unique_ptr at once.
    return std::unique_ptr<TableSource>(reinterpret_cast<Open>(entry.address)(path));
}

} // namespace

std::unique_ptr<TableSource> openTableSource(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    switch (detectFormat(path)) {
    case SourceFormat::Sqlite:
        try {
            return std::make_unique<SqliteTableSource>(path);
        } catch (const SqlError& e) {
            throw SourceError(QStringLiteral("Файл %1 не открывается (%2).").arg(shown, e.text()));
        }
    case SourceFormat::Jet:
        return openJetSource(path);
    case SourceFormat::Unknown:
        break;
    }
    // Unknown also covers a file that could not be opened, so the cause is looked for again.
    QFile file(path);
    if (!file.exists())
        throw SourceError(QStringLiteral("Файл %1 не найден.").arg(shown));
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(QStringLiteral("Файл %1 не читается (%2).").arg(shown, file.errorString()));
    throw SourceError(QStringLiteral("Файл %1 не является базой данных.").arg(shown));
}
