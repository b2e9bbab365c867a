/*
 * Builds the main window's entry command: one kept EntryWindow, opened each time for the district,
 * farm, category and breed chosen there.
 */
#include "EntryOpener.h"

#include "EntryWindow.h"
#include "desktop/KeptWindow.h"
#include "desktop/MainWindow.h"

std::function<void()> entryOpener(Database& data, MainWindow& main) {
    const auto window = keptWindow<EntryWindow>([&data, &main] { return new EntryWindow(data, main.session(), &main); });
    return [&main, window] {
        window().openFor({main.districtName(), main.farmName(), main.categoryName(), main.breedName()});
    };
}
