/*
 * Builds the main window and gives each menu and toolbar command its handler. The command objects
 * are members parented to the main window, and the lambdas handed to the window call them through
 * this, so the commands work only while this object lives. The reference book and collected
 * regions windows are instead made on demand by factories passed to keptWindow, and those
 * factories capture the database by reference.
 */
#include "ProgramWindows.h"

#include "KeptWindow.h"
#include "consistency/ConsistencyWindow.h"
#include "correction/CorrectionCommands.h"
#include "dynamics/DynamicsWindow.h"
#include "entry/EntryOpener.h"
#include "exchange/CollectedRegionsWindow.h"
#include "references/ReferenceBookCommands.h"
#include "references/ReferenceBookWindow.h"

// The members are built in declaration order, window_ first, so it exists before the others take
// its address as their parent.
ProgramWindows::ProgramWindows(Database& data, Session& session, const UserRights& rights)
    : window_(data, session, rights), totals_(data, &window_), service_(data, &window_),
      exchange_(data, session, &window_), farmImport_(data, &window_) {
    window_.setEntryOpener(entryOpener(data, window_));
    setCorrectionCommands(data, window_);
    setConsistencyCommand(data, window_);
    setDynamicsCommand(data, window_);
    window_.setCommand(Command::Totals, [this] { totals_.open(); });
    service_.install(window_);
    window_.setCommand(Command::Send, [this] { exchange_.send(); });
    window_.setCommand(Command::Receive, [this] { exchange_.receive(); });
    window_.setCommand(Command::ImportJet, [this] { exchange_.importJet(); });
    window_.setCommand(Command::Collect, [this] { exchange_.collect(); });
    window_.setCommand(Command::Collected,
                       [collected = keptWindow<CollectedRegionsWindow>([&data, this] {
                            return new CollectedRegionsWindow(data, &window_);
                        })] { collected().show(); });
    // One window for the run: each menu item reloads it with its book.
    setReferenceBookCommands(window_, keptWindow<ReferenceBookWindow>(
                                          [&data, this, rights] { return new ReferenceBookWindow(data, &window_, rights); }));
    window_.setCommand(Command::ImportFarmWorkbook, [this] { farmImport_.run(); });
}
