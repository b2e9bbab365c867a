#include "DesktopApplication.h"

#include "CommandRunner.h"
#include "Pictures.h"
#include "ProgramFont.h"
#include "ProgramWindows.h"
#include "QtTranslations.h"
#include "Session.h"
#include "domain/db/Database.h"
#include "domain/db/ProgramFolder.h"

#include <QApplication>
#include <memory>

int runDesktop(const QString& programFolder, bool demo) {
    QApplication::setApplicationName(QStringLiteral("Stavor"));
    installRussianQtTranslations();
    installProgramFont();
    QApplication::setWindowIcon(pictureIcon(Picture::Program));

    Session session;
    std::unique_ptr<Database> data;
    if (!runCommand([&] { data = openProgramFolder(programFolder, demo); }))
        return 1;

    ProgramWindows windows(*data, session);
    windows.main().show();
    return QApplication::exec();
}
