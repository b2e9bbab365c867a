/*
 * Takes one region's sent file into the working database. The file is read and hashed first, and a
 * receipt is built from it. Then, in one transaction, the receipt is compared with the earlier
 * one, the region's districts, farms and year's report rows are replaced, the rows are checked and
 * the receipt is stored. Refusals are thrown inside the transaction as Refusal, and collectFile
 * turns each kind of exception into the file's outcome and line. collectReport and collectExitCode
 * then summarise a whole list of files.
 */
#include "CollectData.h"

#include "CollectReceipt.h"
#include "RegionFile.h"
#include "RegionRowChecks.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"
#include "domain/exchange/SourceLayouts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <new>

namespace {

// Refuses the file from inside the transaction, so that nothing it did stays.
struct Refusal : UserError {
    // failing and older tell collectFile which option, acceptFailing or force, would have let the
    // file in.
    Refusal(const QString& text, bool failing, bool older) : UserError(text), failing(failing), older(older) {}
    bool failing;
    bool older;
};

// Hashes the whole file through QCryptographicHash. A file that cannot be opened or read throws
// SourceError, which collectFile reports as "не принят".
QString checksumOf(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        throw SourceError(QStringLiteral("Не удалось прочитать файл %1 (%2).")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    return QString::fromLatin1(hash.result().toHex());
}

void insertRows(SqlEngine& db, const SourceTableSpec& table, const std::vector<SourceRow>& rows) {
    const QStringList columns = table.columnNames();
    // One placeholder per column: with 3 columns, "?," repeated twice plus "?" gives "?,?,?".
    const QString marks = QStringLiteral("?,").repeated(int(columns.size()) - 1) + QStringLiteral("?");
    QList<QVariantList> values;
    values.reserve(qsizetype(rows.size()));
    for (const SourceRow& row : rows)
        values << row.values;
    // executeEach runs the one INSERT for each row's value list, in the order of the file's rows.
    db.executeEach(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table.name, columns.join(u','), marks), values);
}

void replaceRegion(SqlEngine& db, const RegionFile& file) {
    // The region's districts and farms are deleted for every year, while report rows are deleted
    // only for the file's year (below).
    db.execute(QStringLiteral("DELETE FROM kodxoz WHERE kodr=?"), {file.region});
    db.execute(QStringLiteral("DELETE FROM kodra WHERE kodr=?"), {file.region});
    insertRows(db, SourceLayouts::districts(), file.districts);
    insertRows(db, SourceLayouts::farms(), file.farms);
    // Report tables are numbered 1 to 9, and table t's rows are at file.tables index t - 1.
    for (int t = 1; t <= 9; ++t) {
        const SourceTableSpec& table = SourceLayouts::reportTable(t);
        db.execute(QStringLiteral("DELETE FROM %1 WHERE oblm=? AND godm=?").arg(table.name), {file.region, file.year});
        insertRows(db, table, file.tables.at(size_t(t - 1)));
    }
}

// The receipt in place of an earlier one; refuses the same file again and an older one.
void checkAgainstReceipt(const std::optional<CollectReceipt>& earlier, const CollectReceipt& next,
                         const CollectOptions& options, bool& already) {
    if (!earlier)
        return;
    // An equal SHA-256 means the same bytes. already makes take return without writing, and is
    // tested before the stamps, so the same file is never refused as older.
    if (earlier->checksum == next.checksum) {
        already = true;
        return;
    }
    // A file is refused as older only without force and only when both names carry a stamp.
    // stampBefore is strict, so an equal stamp passes.
    if (!options.force && !next.stamp.isEmpty() && !earlier->stamp.isEmpty() && stampBefore(next.stamp, earlier->stamp))
        throw Refusal(QStringLiteral("он старше принятого %1 файла %2; принять его можно с --force")
                          .arg(earlier->collected, earlier->fileName),
                      false, true);
}

CollectReceipt receiptOf(const RegionFile& file, const QString& path, const QString& checksum, const QDateTime& now) {
    const QString name = QFileInfo(path).fileName();
    // The receipt's failures stay empty here and are set in take after the checks. Its row counts
    // are filled just below.
    CollectReceipt receipt{file.region, file.year, name, nameStamp(name), now.toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                           checksum, file.titleCount(), {}, {}};
    for (int t = 0; t < 9; ++t)
        receipt.rows.at(size_t(t)) = int(file.tables.at(size_t(t)).size());
    return receipt;
}

QString takenLine(const CollectReceipt& r, const QString& regionName) {
    QStringList counts;
    for (int t = 0; t < 9; ++t)
        counts << QStringLiteral("tmjs%1 %2").arg(t + 1).arg(r.rows.at(size_t(t)));
    // The failing-rows part is added only when the file was taken with failing rows.
    const QString failing = r.failures.isEmpty()
                                ? QString()
                                : QStringLiteral(", строк с непрошедшими проверками %1").arg(r.failures.size());
    return QStringLiteral("принят: %1 (код %2), %3 год, титулов %4, строк: %5%6.")
        .arg(regionName)
        .arg(r.region)
        .arg(r.year)
        .arg(r.titles)
        .arg(counts.join(QStringLiteral(", ")), failing);
}

void take(SqlEngine& db, const QString& path, const CollectOptions& options, const QDateTime& now,
          CollectedFile& result) {
    // Reading and hashing come before the transaction, so a file that cannot be read stops before
    // anything is written.
    const RegionFile file = readRegionFile(db, path);
    const QString checksum = checksumOf(path);
    CollectReceipt receipt = receiptOf(file, path, checksum, now);
    bool already = false;
    db.transaction([&] {
        CollectReceipts::ensureTable(db);
        const std::optional<CollectReceipt> earlier = CollectReceipts::find(db, file.region, file.year);
        checkAgainstReceipt(earlier, receipt, options, already);
        if (already) {
            // Returning normally from the lambda commits the transaction with no rows written;
            // only ensureTable may have created the receipts table.
            result.line = QStringLiteral("уже принят %1, ничего не изменено.").arg(earlier->collected);
            return;
        }
        replaceRegion(db, file);
        // The checks run on the rows just written into the database, inside the same transaction.
        receipt.failures = failingRows(db, file);
        // result.failures is set before the possible Refusal, so a refused file's failing rows
        // still appear in collectReport.
        result.failures = receipt.failures;
        if (!receipt.failures.isEmpty() && !options.acceptFailing)
            throw Refusal(QStringLiteral("строки не проходят проверки таблиц (%1); принять их можно с --accept-failing")
                              .arg(receipt.failures.size()),
                          true, false);
        CollectReceipts::store(db, receipt);
        result.line = takenLine(receipt, file.regionName);
    });
    // Reached only when the transaction did not throw.
    result.outcome = already ? CollectOutcome::AlreadyCollected : CollectOutcome::Taken;
}

} // namespace

CollectedFile collectFile(SqlEngine& db, const QString& path, const CollectOptions& options, const QDateTime& now) {
    // The outcome starts as Refused. A Refusal or SourceError keeps it; SqlError and bad_alloc
    // turn it into Failed. Any other exception leaves this function.
    CollectedFile result;
    result.path = path;
    const QString nothing = QStringLiteral(" Ничего не изменено.");
    try {
        take(db, path, options, now, result);
    } catch (const Refusal& e) {
        result.line = QStringLiteral("не принят: ") + e.text() + QLatin1Char('.') + nothing;
        result.failing = e.failing;
        result.older = e.older;
    } catch (const SourceError& e) {
        result.line = QStringLiteral("не принят. ") + e.text() + nothing;
    } catch (const SqlError& e) {
        result.outcome = CollectOutcome::Failed;
        result.line = QStringLiteral("не принят: не удалось записать в рабочую базу %1 (%2).")
                          .arg(QDir::toNativeSeparators(db.location()), e.text()) + nothing;
    } catch (const std::bad_alloc& e) {
        result.outcome = CollectOutcome::Failed;
        result.line = QStringLiteral("не принят: не хватило памяти (%1).").arg(QString::fromLatin1(e.what())) + nothing;
    }
    return result;
}

QStringList collectReport(const QList<CollectedFile>& files) {
    QStringList lines;
    for (const CollectedFile& file : files) {
        // Each file gets one line, "Файл <path>: <line>", with its failing rows, if any, indented
        // below it.
        lines << QStringLiteral("Файл %1: %2").arg(QDir::toNativeSeparators(file.path), file.line);
        for (const QString& failure : file.failures)
            lines << QStringLiteral("  ") + failure;
    }
    return lines;
}

// Failed wins at once and gives 1. Otherwise any Refused gives 3, so outcomes Taken, Refused,
// AlreadyCollected give 3, and Taken, Refused, Failed give 1.
int collectExitCode(const QList<CollectedFile>& files) {
    int code = 0;
    for (const CollectedFile& file : files) {
        if (file.outcome == CollectOutcome::Failed)
            return 1;
        if (file.outcome == CollectOutcome::Refused)
            code = 3;
    }
    return code;
}
