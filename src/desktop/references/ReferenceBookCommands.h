#pragma once

#include <functional>

class MainWindow;
class ReferenceBookWindow;

// Gives each item of the main window's "Справочники" menu its book in the one window, which
// `books` gives (made on first use, see keptWindow).
void setReferenceBookCommands(MainWindow& main, std::function<ReferenceBookWindow&()> books);
