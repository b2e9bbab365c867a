#include "DesktopApplication.h"

#include "CommandRunner.h"
#include "DesktopCommands.h"
#include "MainWindow.h"
#include "Pictures.h"
#include "QtTranslations.h"
#include "Session.h"
#include "domain/db/Database.h"
#include "domain/db/ProgramFolder.h"

#include <QApplication>
#include <memory>

int runDesktop(const QString& programFolder, bool demo) {
    QApplication::setApplicationName(QStringLiteral("Stavor"));
    installRussianQtTranslations();
    QApplication::setWindowIcon(pictureIcon(Picture::Program));

    Session session;
    std::unique_ptr<Database> data;
    if (!runCommand([&] { data = openProgramFolder(programFolder, demo); }))
        return 1;

    MainWindow window(*data, session);
    DesktopCommands commands(*data, window);
    window.show();
    return QApplication::exec();
}
