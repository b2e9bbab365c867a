#pragma once

#include "domain/UserError.h"

#include <QString>

// A workbook that cannot be built or saved; the text is shown to the user as it is.
class SpreadsheetError : public UserError {
public:
    using UserError::UserError;
};
