/*
 * Sends data by writing districts, farms and the settings year's report tables into a new file,
 * made from the blank template in the out folder, and marks the copied rows as sent. sendData
 * reads and checks the settings, then copies the blank into a temporary file beside the target.
 * copyIntoSqliteFile then copies the tables, and inside its callback the rows are marked and the
 * file is renamed into place. If anything throws after placement, the placed file is removed.
 * SqlError becomes a UserError, and the report closes with a reminder or says nothing was there to
 * send.
 */
#include "SendData.h"

#include "domain/db/Database.h"
#include "domain/db/DatabaseCopy.h"
#include "domain/db/FileStamp.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/db/SqliteFileCopy.h"
#include "domain/db/SqlError.h"
#include "domain/db/TemporaryFile.h"
#include "domain/UserError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

struct SentTable {
    QString name;
    bool byYear;      // report tables travel for the settings year only
    bool hasDateSend;
};

// Order is kodra, kodxoz, then report tables 1 to kReportTableCount; copiedTables and the returned
// counts follow this same order.
QList<SentTable> sentTables() {
    QList<SentTable> tables{{QStringLiteral("kodra"), false, true}, {QStringLiteral("kodxoz"), false, true}};
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        tables.append({Schema::dataTable(t), true, Schema::hasDateSend(t)});
    return tables;
}

struct SendSettings {
    QString regionCode;
    QString year;
};

[[noreturn]] void refuse(const QString& text) { throw UserError(text); }

// Uses the first k1obl row; both values are trimmed, so a four-digit year with spaces around it
// passes, but a two-digit year is refused.
SendSettings readSettings(SqlEngine& db) {
    const SqlResult result = db.select(QStringLiteral("SELECT cobl, god FROM k1obl"));
    if (result.isEmpty())
        refuse(QStringLiteral("Программа не настроена: выберите пункт меню НАСТРОЙКА и укажите регион и год. "
                              "Данные не отправлены."));
    const SendSettings settings{result.first().text(QStringLiteral("cobl")).trimmed(),
                                result.first().text(QStringLiteral("god")).trimmed()};
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(settings.year).hasMatch())
        refuse(QStringLiteral("В настройке программы год «%1» не из четырёх цифр. Данные не отправлены.")
                   .arg(settings.year));
    return settings;
}

// A byYear line gets the year and "г." appended directly after the sentence.
QString copiedLine(const SentTable& table, int count, const QString& year) {
    if (count < 1)
        return QStringLiteral("В таблицу %1 ничего не добавлено.").arg(table.name);
    const QString line = QStringLiteral("В таблицу %1 добавлено %2 записей.").arg(table.name).arg(count);
    return table.byYear ? line + year + QStringLiteral("г.") : line;
}

QList<CopiedTable> copiedTables(const QString& year) {
    QList<CopiedTable> copied;
    for (const SentTable& table : sentTables())
        copied << (table.byYear ? CopiedTable{table.name, QStringLiteral("godm=?"), {year.toInt()}}
                                : CopiedTable{table.name, {}, {}});
    return copied;
}

// Marks what was copied that was not sent yet: in the same transaction, so no row stored
// by another process in between can be marked without having been copied.
void markSent(SqlEngine& db, const QString& year, const QString& date) {
    for (const SentTable& table : sentTables()) {
        // Parameters are appended in placeholder order: send, then datesend if present, then godm
        // if byYear.
        QVariantList params{true};
        QString sql = QStringLiteral("UPDATE %1 SET send=?").arg(table.name);
        if (table.hasDateSend) {
            sql += QStringLiteral(", datesend=?");
            params << date;
        }
        // IS NOT TRUE also matches rows whose send is NULL.
        sql += QStringLiteral(" WHERE send IS NOT TRUE");
        if (table.byYear) {
            sql += QStringLiteral(" AND godm=?");
            params << year.toInt();
        }
        db.execute(sql, params);
    }
}

// The blank template's bytes in the fresh temporary file.
void copyBlank(const QString& blank, const TemporaryFile& part, const QString& target) {
    // The whole blank is read into memory and written at once; a short write or a failed flush is
    // refused like a failed open.
    if (!part.isCreated())
        refuse(QStringLiteral("Не удалось создать файл %1 (%2).").arg(QDir::toNativeSeparators(target), part.errorString()));
    QFile source(blank);
    if (!source.open(QIODevice::ReadOnly))
        refuse(QStringLiteral("Не удалось прочитать бланк %1 (%2).").arg(QDir::toNativeSeparators(blank),
                                                                          source.errorString()));
    QFile file(part.path());
    if (!file.open(QIODevice::WriteOnly) || file.write(source.readAll()) != source.size() || !file.flush())
        refuse(QStringLiteral("Не удалось создать файл %1 (%2).").arg(QDir::toNativeSeparators(target),
                                                                       file.errorString()));
    // Owner read/write, group and others read only.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void placeFile(TemporaryFile& part, const QString& target) {
    // Replaces a file of the same name (a second sending within the minute) in one step.
    const std::error_code error = renameOver(part.path(), target);
    if (error)
        refuse(QStringLiteral("Не удалось записать файл %1 (%2).")
                   .arg(QDir::toNativeSeparators(target), QString::fromStdString(error.message())));
    // part is released only after a successful rename; on failure refuse throws first, so part is
    // still held.
    part.release();
}

// Copying, marking and putting the file in place are one transaction: the file is put in place
// last inside it, so a failed rename leaves nothing marked, and only a failed commit has to take
// the placed file away again.
QStringList copyMarkAndPlace(SqlEngine& db, const SendSettings& settings, const QString& date, TemporaryFile& part,
                             const QString& target, const std::function<void()>& afterCopy, bool& anything) {
    // Set only once this call has put the file at target, so the catch removes only a file placed
    // here.
    bool placed = false;
    QList<int> counts;
    try {
        counts = copyIntoSqliteFile(db, part.path(), copiedTables(settings.year), [&] {
            if (afterCopy)
                afterCopy();
            markSent(db, settings.year, date);
            placeFile(part, target);
            placed = true;
        });
    } catch (...) {
        if (placed)
            QFile::remove(target);
        // Rethrows every exception after the cleanup; sendData turns SqlError into a refusal.
        throw;
    }
    QStringList lines;
    const QList<SentTable> tables = sentTables();
    // counts is indexed in sentTables order, which is the order copiedTables passed the tables.
    for (qsizetype i = 0; i < tables.size(); ++i) {
        anything = anything || counts.at(i) > 0;
        lines << copiedLine(tables.at(i), counts.at(i), settings.year);
    }
    return lines;
}

} // namespace

SendReport sendData(Database& data, const QDateTime& now, const std::function<void()>& afterCopy) {
    SqlEngine& db = data.db();
    const SendSettings settings = readSettings(db);
    const QString out = ProgramPaths::out(data.programFolder());
    // The folder is made at start; one removed since is made again, a blocked one fails below.
    QDir().mkpath(out);
    // Name is region code + "stavor" + minute stamp + ".mdb"; two sendings in the same minute get
    // the same name.
    const QString name = settings.regionCode + QStringLiteral("stavor") + minuteStamp(now) + QStringLiteral(".mdb");
    SendReport report;
    report.year = settings.year;
    report.file = QDir(out).filePath(name);

    // Created in the out folder next to the target, so placeFile renames within one folder.
    TemporaryFile part(out, name);
    // Outside the try: its UserError reaches the caller unchanged, and no transaction has started
    // yet.
    copyBlank(data.blankFile(), part, report.file);
    bool anything = false;
    try {
        // The sending date is stored as ddMMyyyy in datesend.
        report.lines = copyMarkAndPlace(db, settings, now.toString(QStringLiteral("ddMMyyyy")), part, report.file,
                                        afterCopy, anything);
    } catch (const SqlError& e) {
        refuse(QStringLiteral("Не удалось записать файл %1 (%2). Данные не отправлены.")
                   .arg(QDir::toNativeSeparators(report.file), e.text()));
    }
    report.lines << (anything ? QStringLiteral("Не забудьте отправить файл %1.").arg(QDir::toNativeSeparators(report.file))
                              : QStringLiteral("Все таблицы пустые. Нечего отправлять."));
    return report;
}
