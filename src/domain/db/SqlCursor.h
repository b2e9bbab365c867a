#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// The current row of a statement being stepped, read in place: for walks over many rows that keep
// only some of each, without a variant per value. Valid only while the row is visited.
class SqlCursor {
public:
    virtual ~SqlCursor() = default;

    // As SqlRow reads them.
    virtual QString text(int column) const = 0;
    virtual qint64 integer(int column) const = 0;
    // The column as the engine gives it in text (UTF-8), without a copy.
    virtual QByteArrayView bytes(int column) const = 0;
    virtual bool isNull(int column) const = 0;
    // The whole number the engine holds there, or nothing when it holds another kind of value.
    virtual std::optional<qint64> wholeNumber(int column) const = 0;
};
