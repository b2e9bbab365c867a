#pragma once

#include <QString>

// The windows: opens the program folder (with the demo farms when asked; the shipped data from
// `dataFolder`; `database` as --database gave it) and runs the main window until it closes. Needs
// the application object made by the caller.
int runDesktop(const QString& programFolder, const QString& dataFolder, const QString& database, bool demo);
