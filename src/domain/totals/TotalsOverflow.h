#pragma once

#include "domain/UserError.h"

#include <QString>

// A total beyond the range of numbers (the sum of values near the largest double): the
// computation or the export that met it is refused whole, and no such value is ever stored or
// written into a workbook.
class TotalsOverflow : public UserError {
public:
    using UserError::UserError;
};
