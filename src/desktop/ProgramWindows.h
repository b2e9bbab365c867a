#pragma once

#include "MainWindow.h"
#include "entry/FarmImportCommand.h"
#include "exchange/ExchangeCommands.h"
#include "service/ServiceCommands.h"
#include "totals/TotalsWindow.h"

class Database;
struct Session;

// The main window with every command of its menu and toolbar given its window or routine.
class ProgramWindows {
public:
    // `rights`: what the user's role allows; the windows grey out the rest.
    ProgramWindows(Database& data, Session& session, const UserRights& rights = {});

    MainWindow& main() { return window_; }

private:
    MainWindow window_;
    TotalsWindowCommand totals_;
    ServiceCommands service_;
    ExchangeCommands exchange_;
    FarmImportCommand farmImport_;
};
