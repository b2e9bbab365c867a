/*
 * Binds the service menu commands to handlers. The status report and cleaning windows are made on
 * first use, kept for later calls and shown modally. Archive, restore and compact call their
 * domain routines under a wait cursor and show the resulting messages. The archive file to restore
 * comes from chooseFile_, opened at the program's archive folder.
 */
#include "ServiceCommands.h"

#include "CleaningWindow.h"
#include "StatusReportWindow.h"
#include "desktop/DialogService.h"
#include "desktop/MainWindow.h"
#include "desktop/WaitCursor.h"
#include "domain/db/Database.h"
#include "domain/db/ProgramFolder.h"
#include "domain/service/ArchiveCopy.h"
#include "domain/service/Compaction.h"
#include "domain/service/Restore.h"

#include <QFileDialog>

ServiceCommands::ServiceCommands(Database& data, QWidget* parent)
    : data_(data), parent_(parent), chooseFile_([parent](const QString& folder) {
          return QFileDialog::getOpenFileName(parent, QStringLiteral("Восстановить БД из архива"), folder,
                                              QStringLiteral("Базы данных (*.mdb);;Все файлы (*)"));
      }) {}

ServiceCommands::~ServiceCommands() = default;

void ServiceCommands::install(MainWindow& window) {
    window.setCommand(Command::StatusReport, [this] { openStatusReport(); });
    window.setCommand(Command::Archive, [this] { archive(); });
    window.setCommand(Command::Restore, [this] { restore(); });
    window.setCommand(Command::Compact, [this] { compact(); });
    window.setCommand(Command::Clean, [this] { openCleaning(); });
}

void ServiceCommands::openStatusReport() {
    if (!status_)
        status_ = std::make_unique<StatusReportWindow>(data_, parent_);
    // The same window object is shown on every call.
    status_->exec();
}

void ServiceCommands::openCleaning() {
    if (!cleaning_)
        cleaning_ = std::make_unique<CleaningWindow>(data_, parent_);
    cleaning_->exec();
}

void ServiceCommands::archive() {
    QString copy;
    {
        WaitCursor wait;
        // The cursor is restored before the message box appears.
        copy = makeArchiveCopy(data_);
    }
    dialogs().information(archiveCopyMessage(copy));
}

void ServiceCommands::restore() {
    const QString source = chooseFile_(ProgramPaths::archive(data_.programFolder()));
    // An empty choice, or a declined confirmation, leaves the database untouched.
    if (source.isEmpty() || !dialogs().confirm(restoreQuestion(source)))
        return;
    QString kept;
    {
        WaitCursor wait;
        kept = restoreDatabase(data_, source);
    }
    // Each message is shown in its own dialog, in order.
    for (const QString& message : restoredMessages(kept))
        dialogs().information(message);
}

void ServiceCommands::compact() {
    // This wait cursor lasts for the whole compaction; the callback restores the normal pointer
    // only while a message is shown.
    WaitCursor wait;
    compactDatabase(data_, [](const QString& message) {
        // The hourglass is for the compaction itself; the user reads the messages with the normal pointer.
        WaitCursor::restoreAll();
        dialogs().notice(message);
    });
}
