/*
 * Runs the exchange commands: sending, receiving, collecting region files and importing a Jet
 * database. Each calls its domain routine under a wait cursor, then passes the report lines to one
 * information window, which is made on first use and kept for the object's life. Collecting and
 * importing can run their routine again after the user confirms an option that lets refused files
 * or rows through. File choices come from the test choosers when they are set, and from the
 * open-file dialogs otherwise.
 */
#include "ExchangeCommands.h"

#include "desktop/DialogService.h"
#include "desktop/InformationWindow.h"
#include "desktop/Session.h"
#include "desktop/WaitCursor.h"
#include "domain/collect/CollectData.h"
#include "domain/db/Database.h"
#include "domain/exchange/DatabaseImport.h"
#include "domain/exchange/ReceiveData.h"
#include "domain/exchange/SendData.h"
#include "domain/sources/TableSource.h"

#include "domain/db/ProgramFolder.h"

#include <QDateTime>
#include <QFileDialog>
#include <algorithm>

ExchangeCommands::ExchangeCommands(Database& data, Session& session, QWidget* parent)
    : data_(data), session_(session), parent_(parent) {}

ExchangeCommands::~ExchangeCommands() = default;

void ExchangeCommands::send() {
    SendReport report;
    {
        // The wait cursor lives only in this block, so the normal pointer is back before the
        // report is shown.
        WaitCursor wait;
        report = sendData(data_, QDateTime::currentDateTime());
    }
    // The year that the send reports becomes the session's year.
    session_.year = report.year;
    showLines(report.lines);
}

void ExchangeCommands::receive() {
    ReceiveReport report;
    {
        WaitCursor wait;
        // Progress lines go to the information window while the routine runs, so that window may
        // be created here, before the final report.
        report = receiveData(data_.db(), data_.programFolder(),
                             [this](const QString& line) { window().showProgress(line); });
    }
    showLines(report.lines);
}

// A set chooser replaces the dialog entirely; an empty result means nothing was chosen, and
// importJet then returns.
QString ExchangeCommands::chooseJetFile() const {
    if (chooseFile_)
        return chooseFile_();
    return QFileDialog::getOpenFileName(parent_, QStringLiteral("Импорт базы формата Jet"), data_.programFolder(),
                                        QStringLiteral("Базы данных (*.mdb);;Все файлы (*)"));
}

QStringList ExchangeCommands::chooseRegionFiles() const {
    if (chooseFiles_)
        return chooseFiles_();
    // Every file of a folder is one Ctrl+A away in the dialog.
    return QFileDialog::getOpenFileNames(parent_, QStringLiteral("Сбор данных регионов"),
                                         ProgramPaths::in(data_.programFolder()),
                                         QStringLiteral("Файлы регионов (*.mdb);;Все файлы (*)"));
}

namespace {

// The questions for files refused for a reason an option overrides, and the option they set.
struct Retry {
    // Pointer to the CollectedFile flag that marks a file refused for this reason.
    bool CollectedFile::*refusedFor;
    const char* question;
    // Pointer to the CollectOptions flag that lifts that refusal when the file is collected again.
    bool CollectOptions::*option;
};

// The order matters: after the failing files are retaken with acceptFailing, the check for older
// files runs over the updated list. A file accepted past its checks can still be refused as older
// and be offered under the second question, now with both options set.
const Retry kRetries[] = {
    {&CollectedFile::failing, "Принять файлы со строками, не прошедшими проверки? Их список сохранится с квитанцией.",
     &CollectOptions::acceptFailing},
    {&CollectedFile::older, "Принять файлы старше уже принятых для своих регионов?", &CollectOptions::force},
};

} // namespace

void ExchangeCommands::collect() {
    const QStringList paths = chooseRegionFiles();
    if (paths.isEmpty())
        return;
    QList<CollectedFile> files;
    CollectOptions options;
    // Collects one file with the options as they stand at call time, because they are captured by
    // reference, and shows that file's report lines at once. Each file has its own wait cursor, so
    // the questions in between show the normal pointer.
    const auto take = [&](const QString& path) {
        WaitCursor wait;
        CollectedFile file = collectFile(data_.db(), path, options, QDateTime::currentDateTime());
        for (const QString& line : collectReport({file}))
            window().showProgress(line);
        return file;
    };
    for (const QString& path : paths)
        files << take(path);
    for (const Retry& retry : kRetries) {
        // Example: of three files only one failed checks, so the first question is asked once. If
        // it is declined, that file stays refused and appears so in the final report.
        const bool any = std::any_of(files.begin(), files.end(), [&](const CollectedFile& f) { return f.*retry.refusedFor; });
        if (!any || !dialogs().confirm(QString::fromUtf8(retry.question)))
            continue;
        // The option is set before retaking, so every retaken file is collected with it.
        options.*retry.option = true;
        for (CollectedFile& file : files)
            if (file.*retry.refusedFor)
                file = take(file.path);
    }
    // The final report covers every chosen file with its last outcome, since each retaken file
    // replaced its entry in the list.
    showLines(collectReport(files));
}

void ExchangeCommands::importJet() {
    const QString file = chooseJetFile();
    if (file.isEmpty())
        return;
    const std::unique_ptr<TableSource> source = openTableSource(file);
    // The layout is checked before the merge question, so the user is not asked about a file that
    // cannot be imported.
    requireImportLayout(*source);
    ImportOptions options;
    // When the working database already holds report tables, the import merges only after
    // confirmation; declining returns before anything is imported.
    if (holdsReportTables(data_.db())) {
        if (!dialogs().confirm(QStringLiteral("В рабочей базе уже есть таблицы хозяйств. Добавить к ним данные "
                                              "файла? Таблицы, которые есть в обеих базах, останутся прежними.")))
            return;
        options.merge = true;
    }
    // Reads options when called, so the second run picks up skipBad.
    const auto run = [&] {
        WaitCursor wait;
        return importDatabase(data_.db(), *source, data_.programFolder(), options, QDateTime::currentDateTime());
    };
    ImportReport report = run();
    // A run that is not done lists the rows it refused before the question. Only a confirmed
    // second run with skipBad imports the rest.
    if (!report.done) {
        showLines(report.lines);
        if (!dialogs().confirm(QStringLiteral("Принять остальные строки файла без перечисленных?")))
            return;
        options.skipBad = true;
        report = run();
    }
    showLines(report.lines);
}

// The window has parent_ as its parent and is reused by every later command; informationWindow()
// returns null until it exists.
InformationWindow& ExchangeCommands::window() {
    if (!window_)
        window_ = std::make_unique<InformationWindow>(parent_);
    return *window_;
}

void ExchangeCommands::showLines(const QStringList& lines) { window().showLines(lines); }
