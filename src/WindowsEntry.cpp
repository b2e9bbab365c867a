#include "cli/CommandLine.h"
#include "desktop/DesktopApplication.h"

#include <QApplication>

// Called by the executable when no command is named.
extern "C" Q_DECL_EXPORT int stavorRunWindows(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::optional<StartOptions> start = parseStartOptions(QApplication::arguments().mid(1));
    if (!start)
        return 2;
    return runDesktop(start->programFolder, start->dataFolder, start->database, start->demo);
}
