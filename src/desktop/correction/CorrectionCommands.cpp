/*
 * Wires the correction items to one kept list window: each handler shows the item's status text
 * when it has one, stores the item's selector in the session for the list to read, then runs the
 * list modally.
 */
#include "CorrectionCommands.h"

#include "CorrectionListWindow.h"
#include "desktop/KeptWindow.h"
#include "desktop/MainCommands.h"
#include "desktop/MainWindow.h"
#include "desktop/Session.h"

void setCorrectionCommands(Database& data, MainWindow& main) {
    const auto list = keptWindow<CorrectionListWindow>(
        [&data, &main] { return new CorrectionListWindow(data, main.session(), &main); });
    main.setCorrectionCommand([&main, list](const CorrectionItem& item) {
        const QString status = QString::fromUtf8(item.status);
        if (!status.isEmpty())
            main.setStatus(status);
        main.session().correctionSelector = item.selector;
        list().exec();
    });
}
