#include "SqliteCursor.h"

#include "SqlResult.h"
#include "StatementCache.h"

#include <sqlite3.h>

QString SqliteCursor::text(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(statement_, column));
    case SQLITE_TEXT: return QString::fromUtf8(bytes(column));
    default: return textValue(columnValue(statement_, column));
    }
}

bool SqliteCursor::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

std::optional<qint64> SqliteCursor::wholeNumber(int column) const {
    if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_column_int64(statement_, column);
}

qint64 SqliteCursor::integer(int column) const {
    if (const std::optional<qint64> n = wholeNumber(column))
        return *n;
    return integerValue(columnValue(statement_, column), QString::fromUtf8(sqlite3_column_name(statement_, column)));
}

QByteArrayView SqliteCursor::bytes(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {text, sqlite3_column_bytes(statement_, column)};
}
