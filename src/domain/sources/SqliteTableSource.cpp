/*
 * Reads a SQLite file through the engine's read-only connection and turns each SqlError the engine
 * throws into a SourceError that names the file. The constructor runs the integrity check before
 * anything else, so a damaged file is refused before any table is read. After that, tableNames,
 * columnNames and rows each wrap a single engine call in `reading`.
 */
#include "SqliteTableSource.h"

#include "domain/db/SqlError.h"

#include <QDir>
#include <limits>

namespace {

// Doubles each quote inside the name and wraps it in quotes, so a name with spaces, keywords or
// quotes reaches SQL as one identifier: a"b becomes "a""b".
QString quoted(QString name) { return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"'; }

SourceError unreadable(const QString& path, const SqlError& e) {
    return SourceError(QStringLiteral("Файл %1 не читается как база данных (%2).")
                           .arg(QDir::toNativeSeparators(path), e.text()));
}

// Returns what work returns. Only an SqlError is caught, and it is thrown again as the SourceError
// made by unreadable; any other exception passes through as it is.
template <class Work> auto reading(const QString& path, Work work) {
    try {
        return work();
    } catch (const SqlError& e) {
        throw unreadable(path, e);
    }
}

} // namespace

SqliteTableSource::SqliteTableSource(const QString& path) : engine_(path, SqlEngine::Access::ReadOnly) {
    // The full check: an index that disagrees with its table would hide or double rows.
    const QString problems = reading(path, [this] { return engine_.integrityProblems(); });
    if (!problems.isEmpty())
        throw SourceError(QStringLiteral("Файл %1 повреждён, он не принят (%2).").arg(QDir::toNativeSeparators(path), problems));
}

QStringList SqliteTableSource::tableNames() {
    return reading(filePath(), [this] { return engine_.tableNames(); });
}

QStringList SqliteTableSource::columnNames(const QString& table) {
    return reading(filePath(), [&] {
        return columnTexts(engine_.select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}),
                           QStringLiteral("name"));
    });
}

std::vector<QVariantList> SqliteTableSource::rows(const QString& table, const QStringList& columns, std::size_t maxRows) {
    QStringList names;
    for (const QString& c : columns)
        names << quoted(c);
    // The engine reads a negative limit as none.
    const qint64 limit = maxRows > std::size_t(std::numeric_limits<qint64>::max()) ? -1 : qint64(maxRows);
    const SqlResult result = reading(filePath(), [&] {
        return engine_.select(QStringLiteral("SELECT %1 FROM %2 LIMIT ?").arg(names.join(u','), quoted(table)), {limit});
    });
    std::vector<QVariantList> out;
    out.reserve(size_t(result.size()));
    for (const SqlRow& row : result) {
        QVariantList values;
        // The values come in the order of `columns`, since the SELECT lists them that way.
        for (int i = 0; i < row.fieldCount(); ++i)
            values << row.value(i);
        out.push_back(std::move(values));
    }
    return out;
}
