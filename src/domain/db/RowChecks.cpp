/*
 * Registers two SQL functions that take any number of arguments on an SQLite connection; each
 * scans its arguments once.
 */
#include "RowChecks.h"

#include <cmath>
#include <sqlite3.h>

namespace {

bool isZero(sqlite3_value* value) {
    // The numeric type converts text that reads as a number, so '0' and '0.0' count as zero.
    switch (sqlite3_value_numeric_type(value)) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return sqlite3_value_int64(value) == 0;
    case SQLITE_FLOAT: return sqlite3_value_double(value) == 0;
    default: return false; // text that is not a number
    }
}

void allZero(sqlite3_context* context, int count, sqlite3_value** arguments) {
    for (int i = 0; i < count; ++i)
        if (!isZero(arguments[i])) {
            sqlite3_result_int(context, 0);
            return;
        }
    // With no arguments the result is 1.
    sqlite3_result_int(context, 1);
}

void firstInfinite(sqlite3_context* context, int count, sqlite3_value** arguments) {
    for (int i = 0; i < count; ++i)
        if (sqlite3_value_type(arguments[i]) == SQLITE_FLOAT && std::isinf(sqlite3_value_double(arguments[i]))) {
            sqlite3_result_int(context, i + 1);
            return;
        }
    sqlite3_result_null(context);
}

} // namespace

void installRowChecks(sqlite3* handle) {
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // The -1 lets the function take any number of arguments.
    sqlite3_create_function(handle, "allzero", -1, kFlags, nullptr, allZero, nullptr, nullptr);
    sqlite3_create_function(handle, "firstinfinite", -1, kFlags, nullptr, firstInfinite, nullptr, nullptr);
}
