#pragma once

#include "domain/UserError.h"

#include <QString>

// Every engine failure reaches the caller as this error, carrying the engine's own text.
class SqlError : public UserError {
public:
    enum class Kind {
        Other,
        UniqueKey,        // a row with the same unique key exists already
        ConcurrentChange, // another user changed or locked the same rows meanwhile; the work may be repeated
        PasswordNeeded,   // the server wants a password that was not given
    };
    explicit SqlError(const QString& text, Kind kind = Kind::Other) : UserError(text), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};
