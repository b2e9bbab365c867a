#include "cli/CommandLine.h"
#include "desktop/DesktopApplication.h"

#include <QApplication>
#include <functional>

// Called by the executable when no command is named; fontsRead returns once the font
// configuration the executable reads meanwhile is there.
extern "C" Q_DECL_EXPORT int stavorRunWindows(int argc, char* argv[], const std::function<void()>& fontsRead) {
    QApplication app(argc, argv);
    const std::optional<StartOptions> start = parseStartOptions(QApplication::arguments().mid(1));
    if (!start)
        return 2;
    fontsRead();
    return runDesktop(start->programFolder, start->dataFolder, start->database, start->demo);
}
