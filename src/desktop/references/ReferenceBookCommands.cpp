/*
 * Routes each reference-book menu item to the shared window, which opens that item's table as its
 * book.
 */
#include "ReferenceBookCommands.h"

#include "ReferenceBookWindow.h"
#include "desktop/MainCommands.h"
#include "desktop/MainWindow.h"

void setReferenceBookCommands(MainWindow& main, std::function<ReferenceBookWindow&()> books) {
    main.setReferenceBookCommand(
        [books](const ReferenceBookItem& item) { books().openBook(QLatin1String(item.table)); });
}
