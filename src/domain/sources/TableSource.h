#pragma once

#include "domain/UserError.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

// A database file read from elsewhere (an exchange file, an old working database), whatever its
// format: its tables, their columns, and rows as values. Names compare without regard to case.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual QString filePath() const = 0;
    virtual QStringList tableNames() = 0;
    virtual QStringList columnNames(const QString& table) = 0;
    // The rows of `table`, the first `maxRows` of them, with the values of `columns` in that order
    // (null where empty): reading stops there, so a huge file costs no more than that.
    virtual std::vector<QVariantList> rows(const QString& table, const QStringList& columns, std::size_t maxRows) = 0;
};

// The source cannot be read: not a database, or damaged. The text is Russian and names the file.
class SourceError : public UserError {
public:
    using UserError::UserError;
};

enum class SourceFormat { Sqlite, Jet, Unknown };

// Known by the file's first bytes, never by its name.
SourceFormat detectFormat(const QString& path);

// Opens the file read-only in the reader of its format; throws SourceError.
std::unique_ptr<TableSource> openTableSource(const QString& path);
