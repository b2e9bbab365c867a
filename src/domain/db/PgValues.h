#pragma once

#include <QByteArray>
#include <QVariant>
#include <optional>

// Values to and from the server's text form, so that a value stored in PostgreSQL reads back as
// the embedded engine gives it.

// The text of a parameter; nullopt for NULL (a null QString included). Doubles in the shortest
// text that reads back to the same bits; booleans as t and f.
std::optional<QByteArray> pgParameterText(const QVariant& value);
// A column value of the server's type `type` (an OID) from its text: integers as qlonglong,
// booleans as 0 and 1, and floating and numeric values as SQLite's NUMERIC columns keep them —
// whole numbers within the int64 range as qlonglong, the rest as double.
QVariant pgColumnValue(const char* text, int length, unsigned type);
// A number column's value for wide reads: NULL and unreadable text read as 0.
double pgNumber(const char* text, int length);
// A number column's value for wide reads from the server's binary form (network byte order): the
// same bits as pgNumber gives for the column's text (a real through its shortest decimal, a
// numeric through its digits; a type without numbers reads as its text would).
double pgBinaryNumber(const char* data, int length, unsigned type);
