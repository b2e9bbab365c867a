#include "CorrectionCommands.h"

#include "CorrectionListWindow.h"
#include "desktop/KeptWindow.h"
#include "desktop/MainCommands.h"
#include "desktop/MainWindow.h"
#include "desktop/Session.h"

void setCorrectionCommands(Database& data, MainWindow& main) {
    const auto list = keptWindow<CorrectionListWindow>(
        [&data, &main] { return new CorrectionListWindow(data, main.session(), &main); });
    for (const CorrectionItem& item : correctionItems()) {
        const QString status = QString::fromUtf8(item.status);
        const int selector = item.selector;
        main.setCommand(QStringLiteral("actCorrect%1").arg(selector), [&main, list, status, selector] {
            if (!status.isEmpty())
                main.setStatus(status);
            main.session().correctionSelector = selector;
            list().exec();
        });
    }
}
