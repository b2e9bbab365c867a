/*
 * Connects the main window's commands to the objects that carry them out. The constructor builds
 * the totals, service, exchange and farm-import objects and owns them through unique pointers. It
 * then registers handlers with the window, and each setCommand call both stores a handler and
 * enables the action by role. The handlers capture this, so this object must live as long as the
 * window can fire its commands.
 */
#include "DesktopCommands.h"

#include "KeptWindow.h"
#include "MainWindow.h"
#include "consistency/ConsistencyWindow.h"
#include "correction/CorrectionCommands.h"
#include "entry/EntryOpener.h"
#include "entry/FarmImportCommand.h"
#include "exchange/ExchangeCommands.h"
#include "references/ReferenceBookCommands.h"
#include "references/ReferenceBookWindow.h"
#include "service/ServiceCommands.h"
#include "totals/TotalsWindow.h"

// Members are built in the initialiser list before the body runs, so every handler registered
// below finds its object ready.
DesktopCommands::DesktopCommands(Database& data, MainWindow& window)
    : totals_(std::make_unique<TotalsWindowCommand>(data, &window)),
      service_(std::make_unique<ServiceCommands>(data, &window)),
      exchange_(std::make_unique<ExchangeCommands>(data, window.session(), &window)),
      farmImport_(std::make_unique<FarmImportCommand>(data, &window)) {
    window.setEntryOpener(entryOpener(data, window));
    setCorrectionCommands(data, window);
    setConsistencyCommand(data, window);
    window.setCommand(Command::Totals, [this] { totals_->open(); });
    // The service object gets the window itself rather than a single handler.
    service_->install(window);
    window.setCommand(Command::Send, [this] { exchange_->send(); });
    window.setCommand(Command::Receive, [this] { exchange_->receive(); });
    window.setCommand(Command::ImportJet, [this] { exchange_->importJet(); });
    // One window for the run: each menu item reloads it with its book.
    setReferenceBookCommands(
        window, keptWindow<ReferenceBookWindow>([&data, &window] { return new ReferenceBookWindow(data, &window); }));
    window.setCommand(Command::ImportFarmWorkbook, [this] { farmImport_->run(); });
}

// Defined here, where the four command types are complete, because unique_ptr needs the full type
// to delete and the header only forward-declares them.
DesktopCommands::~DesktopCommands() = default;
