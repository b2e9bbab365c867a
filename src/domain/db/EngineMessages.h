#pragma once

#include "SqlError.h"

#include <QByteArray>
#include <QString>

// The Russian sentence for an engine failure on a database file: what failed, the file, and the
// engine's own text in parentheses. `code` is SQLite's result code (extended codes allowed).
QString engineFailureMessage(int code, const QString& filePath, const QString& engineText);

// The same for a failure on a server, by its SQLSTATE; `location` never holds a password.
QString serverFailureMessage(const QByteArray& sqlstate, const QString& location, const QString& engineText);
SqlError::Kind serverFailureKind(const QByteArray& sqlstate);
// A server that could not be reached or refused the connection.
QString serverConnectionMessage(const QString& location, const QString& engineText);
