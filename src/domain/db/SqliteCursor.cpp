/*
 * Reads columns of the statement's current row by the engine's storage type: integers and text
 * take direct paths, and other kinds go through columnValue and the shared textValue and
 * integerValue conversions.
 */
#include "SqliteCursor.h"

#include "SqlResult.h"
#include "StatementCache.h"

#include <sqlite3.h>

// An integer is formatted without a QVariant; text is decoded from its UTF-8 bytes.
QString SqliteCursor::text(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(statement_, column));
    case SQLITE_TEXT: return QString::fromUtf8(bytes(column));
    default: return textValue(columnValue(statement_, column));
    }
}

bool SqliteCursor::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

// The value fetched once: each column function looks the column up again, which costs more than
// the reading itself in walks over many rows.
std::optional<qint64> SqliteCursor::wholeNumber(int column) const {
    sqlite3_value* value = sqlite3_column_value(statement_, column);
    if (sqlite3_value_type(value) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_value_int64(value);
}

qint64 SqliteCursor::integer(int column) const {
    if (const std::optional<qint64> n = wholeNumber(column))
        return *n;
    return integerValue(columnValue(statement_, column), QString::fromUtf8(sqlite3_column_name(statement_, column)));
}

// The text is fetched before its length, so the length counts UTF-8 bytes; the view lasts only
// until the statement moves on.
QByteArrayView SqliteCursor::bytes(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {text, sqlite3_column_bytes(statement_, column)};
}
