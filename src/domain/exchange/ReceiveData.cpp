/*
 * Receives the reference books of each *.mdb in the in folder, one file at a time. Each file is
 * opened, checked for layout, and fully read and converted before any write. Its books are then
 * merged with mergeByKey in one transaction, so known keys are updated and new ones inserted.
 * Every message goes through say, which records it in the report and forwards it to the optional
 * progress callback. A file failing with a source, SQL or memory error is listed in refusedFiles,
 * and the loop goes on to the next file.
 */
#include "ReceiveData.h"

#include "KeyedMerge.h"
#include "SourceLayouts.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"

#include <QDir>
#include <QFileInfo>
#include <new>

namespace {

// Every row of every book, converted; the first value that does not fit refuses the file.
std::vector<std::vector<SourceRow>> readBooks(TableSource& source, const QString& fileName) {
    // Index i holds the rows of referenceBooks()[i]; mergeFile relies on this with books.at(i).
    std::vector<std::vector<SourceRow>> books;
    for (const SourceTableSpec& shape : SourceLayouts::referenceBooks()) {
        books.push_back(readRows(source, shape));
        // Because every row is checked before the transaction starts, a bad value refuses the file
        // without a single write.
        for (const SourceRow& row : books.back())
            if (!row.problem.isEmpty())
                throw SourceError(QStringLiteral("В файле %1 %2: %3.").arg(fileName, rowPlace(shape, row), row.problem));
    }
    return books;
}

// The lines of each book, told once the file is committed; the progress lines as they come.
void mergeFile(SqlEngine& db, const QString& path, const ReceiveProgress& say) {
    const std::unique_ptr<TableSource> source = openTableSource(path);
    requireLayout(*source, SourceLayouts::referenceBooks());
    const auto books = readBooks(*source, QFileInfo(path).fileName());
    // Per-book result lines wait until the transaction returns, so they are told only after
    // commit; progress lines are told while merging.
    QStringList lines;
    db.transaction([&] {
        for (int i = 0; i < SourceLayouts::referenceBooks().size(); ++i) {
            const SourceTableSpec& shape = SourceLayouts::referenceBooks().at(i);
            const std::vector<SourceRow>& rows = books.at(size_t(i));
            const int inserted = mergeByKey(db, shape, rows, kReceiveProgressStep, [&](std::size_t done) {
                say(QStringLiteral("Таблица %1: обработано %2 из %3 записей.").arg(shape.name).arg(done).arg(rows.size()));
            });
            // The count covers only new keys; a file that only updated existing rows still reads
            // "не добавлено новых записей".
            lines << (inserted < 1 ? QStringLiteral("В таблицу %1 не добавлено новых записей.").arg(shape.name)
                                   : QStringLiteral("В таблицу %1 добавлено %2 записей.").arg(shape.name).arg(inserted));
        }
    });
    for (const QString& line : lines)
        say(line);
}

} // namespace

ReceiveReport receiveData(SqlEngine& db, const QString& programFolder, const ReceiveProgress& progress) {
    // Made before the loop; mkpath succeeds when the folder already exists.
    QDir().mkpath(ProgramPaths::inArchive(programFolder));
    const QDir in(ProgramPaths::in(programFolder));
    ReceiveReport report;
    const ReceiveProgress say = [&](const QString& line) {
        report.lines << line;
        if (progress)
            progress(line);
    };
    // Only regular files matching *.mdb are taken, sorted by name.
    for (const QString& name : in.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name)) {
        say(QStringLiteral("Обрабатываем файл %1.").arg(name));
        try {
            mergeFile(db, in.filePath(name), say);
            // A taken file skips the refusedFiles line below, which only the catch branches reach.
            continue;
        } catch (const SourceError& e) {
            say(e.text() + QStringLiteral(" Файл не принят, ничего не изменено."));
        } catch (const SqlError& e) {
            say(QStringLiteral("Файл %1 не принят: не удалось записать в рабочую базу %2 (%3). Ничего не изменено.")
                    .arg(name, QDir::toNativeSeparators(db.location()), e.text()));
        } catch (const std::bad_alloc& e) {
            say(QStringLiteral("Файл %1 не принят: не хватило памяти (%2). Ничего не изменено.")
                    .arg(name, QString::fromLatin1(e.what())));
        }
        report.refusedFiles << name;
    }
    return report;
}
