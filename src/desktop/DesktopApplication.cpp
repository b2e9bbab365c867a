/*
 * Starts the desktop program. It names the application, installs the Russian Qt translations, the
 * font and the icon, then opens the program folder or database through runCommand, with start
 * dialogs for the user's answers. Next it reads the user's rights, shows the main window and runs
 * the event loop.
 */
#include "DesktopApplication.h"

#include "CommandRunner.h"
#include "DialogService.h"
#include "Pictures.h"
#include "ProgramFont.h"
#include "ProgramWindows.h"
#include "QtTranslations.h"
#include "Session.h"
#include "domain/db/Database.h"
#include "domain/db/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <memory>

namespace {

// The hooks that opening the program folder calls: plain messages, whether to restore the newest
// archive copy when the working database is missing, and a password for the server.
StartDialog startDialog() {
    StartDialog dialog;
    dialog.tell = [](const QString& message) { dialogs().information(message); };
    dialog.restoreNewest = [](const QString& working, const QString& newest) {
        return dialogs().confirm(
            QStringLiteral("Рабочая БД «%1» не найдена, а в папке arch есть её копии. Восстановить БД из самой "
                           "новой копии «%2»? «Нет» — начать работу с новой пустой БД.")
                .arg(QDir::toNativeSeparators(working), QDir::toNativeSeparators(newest)));
    };
    dialog.askPassword = [](const QString& location) {
        return dialogs().password(QStringLiteral("Сервер базы данных «%1» требует пароль.").arg(location));
    };
    return dialog;
}

} // namespace

int runDesktop(const QString& programFolder, const QString& dataFolder, const QString& database, bool demo) {
    QApplication::setApplicationName(QStringLiteral("Stavor"));
    // The desktop shows the windows under the menu entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(STAVOR_APP_ID));
    installRussianQtTranslations();
    installProgramFont();
    QApplication::setWindowIcon(pictureIcon(Picture::Program));

    Session session;
    std::unique_ptr<Database> data;
    UserRights rights;
    // A failure to open has already been shown by runCommand; exit code 1 ends the program without
    // opening any window.
    if (!runCommand([&] {
            data = openProgramFolder(programFolder, dataFolder, demo, startDialog(), database);
            rights = rightsOf(data->db());
        }))
        return 1;

    ProgramWindows windows(*data, session, rights);
    windows.main().show();
    return QApplication::exec();
}
