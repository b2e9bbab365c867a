#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

struct sqlite3_stmt;

// The current row of a statement being stepped, read in place: for walks over many rows that keep
// only some of each, without a variant per value. Valid only while the row is visited.
class SqlCursor {
public:
    explicit SqlCursor(sqlite3_stmt* statement) : statement_(statement) {}

    // As SqlRow reads them.
    QString text(int column) const;
    qint64 integer(int column) const;
    // The column as the engine gives it in text (UTF-8), without a copy.
    QByteArrayView bytes(int column) const;
    bool isNull(int column) const;
    // The whole number the engine holds there, or nothing when it holds another kind of value.
    std::optional<qint64> wholeNumber(int column) const;

private:
    sqlite3_stmt* statement_;
};
