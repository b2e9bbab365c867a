/*
 * Compiles statement texts on a connection, keeps them keyed by text and binds QVariant values to
 * them; StatementReset returns a used statement to rest, and columnValue turns result columns back
 * into QVariants. A caller gets a statement from bound, steps it, then lets a StatementReset reset
 * it and unbind its values. clear must finalize everything before the connection closes.
 */
#include "StatementCache.h"

#include <QByteArray>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Enough for every statement shape the program makes; past it the cache starts afresh.
constexpr size_t kMaxStatements = 500;

// A null text binds as NULL, as it always did through Qt's driver.
bool isNullValue(const QVariant& value) {
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull());
}

// Returns the engine's result code; the caller checks it against SQLITE_OK.
int bindValue(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (isNullValue(value))
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    // The common kinds read in place: converting through the variant costs more than the binding.
    case QMetaType::LongLong: return sqlite3_bind_int64(statement, index, value.value<qlonglong>());
    case QMetaType::Int: return sqlite3_bind_int64(statement, index, value.value<int>());
    case QMetaType::Bool: return sqlite3_bind_int64(statement, index, value.value<bool>());
    case QMetaType::Double: return sqlite3_bind_double(statement, index, value.value<double>());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Float:
        return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes the engine copy the bytes, which is needed because the local
        // array dies on return.
        return sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QString text = value.toString();
        // The length is given in bytes, not characters: a 5-character string passes 10.
        return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT);
    }
    }
}

} // namespace

StatementCache::~StatementCache() { clear(); }

void StatementCache::clear() {
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    statements_.clear();
}

sqlite3_stmt* StatementCache::bound(sqlite3* handle, const QString& sql, const QVariantList& params) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        // The cache is emptied, not trimmed: the 501st distinct text finalizes all 500 statements
        // and becomes the only entry.
        if (statements_.size() >= kMaxStatements)
            clear();
        sqlite3_stmt* statement = nullptr;
        // The engine may succeed yet give no statement, as for a text of only whitespace; that is
        // refused too, and finalizing a null statement does nothing.
        if (sqlite3_prepare16_v3(handle, sql.utf16(), int(sql.size() * sizeof(char16_t)), SQLITE_PREPARE_PERSISTENT,
                                 &statement, nullptr) != SQLITE_OK ||
            !statement) {
            sqlite3_finalize(statement);
            return nullptr;
        }
        found = statements_.emplace(sql, statement).first;
    }
    return rebound(found->second, sql, params);
}

sqlite3_stmt* StatementCache::rebound(sqlite3_stmt* statement, const QString& sql, const QVariantList& params) {
    const int expected = sqlite3_bind_parameter_count(statement);
    if (params.size() != expected)
        throw std::logic_error(QStringLiteral("statement takes %1 values, given %2: %3")
                                   .arg(expected)
                                   .arg(params.size())
                                   .arg(sql)
                                   .toStdString());
    // Parameters count from 1; a failed binding returns nullptr with the earlier values still
    // bound.
    for (int i = 0; i < expected; ++i)
        if (bindValue(statement, i + 1, params.at(i)) != SQLITE_OK)
            return nullptr;
    return statement;
}

StatementReset::~StatementReset() {
    // The reset comes first and releases the statement's hold on the database; clearing the
    // bindings then sets every parameter back to NULL for the next use.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

QVariant columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    // Integers come back as qlonglong, the kind bindValue binds most directly; a NULL column gives
    // an invalid QVariant.
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: // as stored: the engine's own conversion to UTF-16 is the slower
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default: return {};
    }
}
