#pragma once

#include <QString>

class SqlEngine;

// Triggers that make a store fail or race, written in the current engine's syntax. `event` is
// INSERT, UPDATE or DELETE; the trigger fires before it, once for each row of `table`.

// Fails the statement with `message` as the engine's own text.
void createFailingTrigger(SqlEngine& db, const QString& event, const QString& table, const QString& message);

// Runs `statement` (NEW.column names the new row) first; it does not fire triggers of its own.
void createTrigger(SqlEngine& db, const QString& event, const QString& table, const QString& statement);
