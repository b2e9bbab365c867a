#pragma once

#include "SqlCursor.h"

struct sqlite3_stmt;

// A row of the embedded engine's statement, read through its column functions.
class SqliteCursor : public SqlCursor {
public:
    explicit SqliteCursor(sqlite3_stmt* statement) : statement_(statement) {}

    QString text(int column) const override;
    qint64 integer(int column) const override;
    QByteArrayView bytes(int column) const override;
    bool isNull(int column) const override;
    std::optional<qint64> wholeNumber(int column) const override;

private:
    sqlite3_stmt* statement_;
};
