#pragma once

#include "Pictures.h"
#include "domain/db/UserRights.h"

#include <optional>
#include <vector>

// The main window's commands: handlers are given by this type, so a command cannot be named wrongly.
// The correction and reference-book items are families, given one handler each (see MainWindow).
enum class Command {
    Input,
    ImportFarmWorkbook,
    Totals,
    Dynamics,
    Receive,
    Send,
    Collect,
    Collected,
    Settings,
    StatusReport,
    Archive,
    Restore,
    Compact,
    Clean,
    ImportJet,
    Consistency,
    About,
    Exit,
};

// One command's action: object name, text (also the hint) and, on the toolbar, its picture.
// Menu item and toolbar button of one command share one action.
struct MainCommand {
    Command command;
    const char* name;
    const char* text;
    std::optional<Picture> picture;
};

// Every command: the toolbar's buttons first, left to right.
const std::vector<MainCommand>& mainCommands();
// The role a command's work needs on a server; none for the program's own (about, exit).
std::optional<Role> roleNeeded(Command command);

struct CorrectionItem {
    const char* name; // action object name
    const char* text;
    int selector;
    const char* status; // empty: the status bar keeps its text
};
// "Корректировка" submenu, in menu order.
const std::vector<CorrectionItem>& correctionItems();

struct ReferenceBookItem {
    const char* name;  // action object name
    const char* text;
    const char* table;
};
const std::vector<ReferenceBookItem>& referenceBookItems();
