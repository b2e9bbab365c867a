#pragma once

#include "domain/UserError.h"

#include <QString>

// A database service that could not be done; the text is the message for the user, with the
// engine's or the file system's own words in parentheses.
class ServiceError : public UserError {
public:
    using UserError::UserError;
};
