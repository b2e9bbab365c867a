#pragma once

#include <QString>

class SqlEngine;

// The few statement texts that differ between the engines; every other text is written once in
// the subset both understand.

// The operator that compares names case-insensitively, Cyrillic included.
QString likeOperator(const SqlEngine& db);
// "column <like> ? escape '\'": bound to exactLikePattern(name), a case-insensitive equality.
QString likeCondition(const SqlEngine& db, const QString& column);
// An expression that changes whenever the row it is read from is written: compared on update so
// that a save never overwrites a change stored after the row was read. Constant on the embedded
// file, where one writer at a time holds the whole database.
QString rowVersion(const SqlEngine& db);
// changed_by and changed_at of a stored row: who wrote it last and when, where the engine records
// it; NULL on the embedded file, whose rows carry no author.
QString rowChangeColumns(const SqlEngine& db);
