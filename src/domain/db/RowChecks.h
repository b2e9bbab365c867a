#pragma once

struct sqlite3;

// Checks over all the columns of a row as single functions, so that a statement over a wide table
// names each column once instead of building an expression per column:
//   allzero(x, …)        1 when every argument is NULL or 0, else 0;
//   firstinfinite(x, …)  the position (from 1) of the first infinite argument, else NULL.
void installRowChecks(sqlite3* handle);
