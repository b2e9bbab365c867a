#pragma once

#include <QString>

// Which database the program works on: the embedded file in the program folder, or a PostgreSQL
// database named by what libpq takes (a postgresql:// URI, service=…, key=value words, or
// postgresql:// alone for the PG* environment).
struct DatabaseLocation {
    static constexpr const char* kSettingsFile = "stavor.ini";

    QString connection; // empty: the embedded file
    QString password;   // typed by the person when the server asked; never shown, never stored
    bool isServer() const { return !connection.isEmpty(); }
};

// The first one given of: `option` (--database), STAVOR_DATABASE, `[database] connection=` in the
// program folder's stavor.ini; else the embedded file. A connection that names a password is
// refused (UserError): passwords belong in ~/.pgpass.
DatabaseLocation resolveDatabaseLocation(const QString& option, const QString& programFolder);
// Throws UserError when libpq cannot read `connection` or it names a password.
void requireNoPassword(const QString& connection);
// The connection as messages show it: its settings without any password.
QString serverLocation(const QString& connection);
