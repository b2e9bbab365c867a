#pragma once

#include <memory>

class Database;
class MainWindow;
class TotalsWindowCommand;
class ServiceCommands;
class ExchangeCommands;
class FarmImportCommand;

// Gives every command of the main window its handler, and keeps the objects that carry them out
// for as long as the window runs.
class DesktopCommands {
public:
    DesktopCommands(Database& data, MainWindow& window);
    ~DesktopCommands();
    DesktopCommands(const DesktopCommands&) = delete;
    DesktopCommands& operator=(const DesktopCommands&) = delete;

private:
    std::unique_ptr<TotalsWindowCommand> totals_;
    std::unique_ptr<ServiceCommands> service_;
    std::unique_ptr<ExchangeCommands> exchange_;
    std::unique_ptr<FarmImportCommand> farmImport_;
};
