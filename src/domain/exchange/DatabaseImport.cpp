/*
 * Imports another working database from a TableSource into this one, table by table: reference
 * books, then districts, farms, the settings row and the report tables. A filled database without
 * the merge option is refused first, and an archive copy is then taken before the single
 * transaction. Importer walks each table with KeyedMerge and refuses rows whose value, partner or
 * repeated title is bad, gathering a summary line per table and a line per refused or kept row. If
 * any row was refused and skipBad is off, RowsRefused unwinds the transaction and the report lists
 * only the refused rows.
 */
#include "DatabaseImport.h"

#include "KeyedMerge.h"
#include "SourceLayouts.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"
#include "domain/service/ArchiveCopy.h"
#include "domain/UserError.h"

#include <QDir>
#include <QHash>

namespace {

// A row's reference partner: the row's columns `from` must name a row of `table` by `columns`.
struct Partner {
    QString table;
    QStringList columns;
    // Paired by position with `columns`: from[i] of the row is compared with columns[i] of
    // `table`, so for kodxoz the row's oblm, rnm and khm must match kodr, kodraj and kodx.
    QStringList from;
};

// Each report row must name an existing region, district, farm, kodkx entry and sppor entry; the
// list is built once on first call.
const QList<Partner>& reportPartners() {
    static const QList<Partner> partners{
        {"spobl", {"kod"}, {"oblm"}},
        {"kodra", {"kodr", "kodraj"}, {"oblm", "rnm"}},
        {"kodxoz", {"kodr", "kodraj", "kodx"}, {"oblm", "rnm", "khm"}},
        {"kodkx", {"kkx"}, {"kkhm"}},
        {"sppor", {"kod"}, {"porm"}},
    };
    return partners;
}

// Districts need their region, farms need their district (same column names on both sides), and
// the settings' cobl must name a region.
const QList<Partner> kRegionPartner{{"spobl", {"kod"}, {"kodr"}}};
const QList<Partner> kDistrictPartner{{"kodra", {"kodr", "kodraj"}, {"kodr", "kodraj"}}};
const QList<Partner> kSettingsPartner{{"spobl", {"kod"}, {"cobl"}}};

// Thrown inside the transaction to undo everything when a row was refused.
struct RowsRefused {};

// Accumulates across take calls: tableLines gets one summary per table, rowLines one line per
// refused row or kept titled row, and refused the total refused over all tables.
class Importer {
public:
    Importer(SqlEngine& db, TableSource& source, const ImportOptions& options)
        : db_(db), source_(source), options_(options) {}

    // The order matters because partners are looked up with SELECT in the working database: books
    // must be written before districts, districts before farms, and all of them before the report
    // tables that name them.
    void run() {
        for (const SourceTableSpec& book : SourceLayouts::referenceBooks())
            take(book, {});
        take(SourceLayouts::districts(), kRegionPartner);
        take(SourceLayouts::farms(), kDistrictPartner);
        takeSettings();
        // Only the report tables are titled, so only they get the repeated-title check and never
        // overwrite a local row.
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            take(SourceLayouts::reportTable(t), reportPartners(), true);
    }

    QStringList tableLines;
    QStringList rowLines;
    int refused = 0;

private:
    // Returns the first partner the row cannot find, as a message naming the table and the row's
    // values such as "oblm=12, rnm=3", or an empty string when all partners are found or none are
    // given. Each `from` column must be one of the shape's columns.
    QString missingPartner(const SourceTableSpec& shape, const SourceRow& row, const QList<Partner>& partners) {
        for (const Partner& p : partners) {
            QVariantList values;
            QStringList shown;
            for (int i = 0; i < p.from.size(); ++i) {
                values << row.values.at(shape.columnNames().indexOf(p.from.at(i)));
                shown << p.from.at(i) + u'=' + values.last().toString();
            }
            // For columns {"kodr","kodraj"} this gives "kodr=? AND kodraj=?", bound to the row's
            // values in the same order.
            const QString where = p.columns.join(QStringLiteral("=? AND ")) + QStringLiteral("=?");
            if (db_.select(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(p.table, where), values).isEmpty())
                return QStringLiteral("в справочнике %1 нет записи для %2").arg(p.table, shown.join(QStringLiteral(", ")));
        }
        return {};
    }

    // Why the row cannot be taken: a value, a missing partner, a title seen earlier in the source.
    QString problemOf(const SourceTableSpec& shape, const SourceRow& row, const QList<Partner>& partners,
                      QHash<QString, int>* titles) {
        // A conversion problem wins over a missing partner, which wins over a repeated title; only
        // rows that pass the first two checks claim a title.
        if (!row.problem.isEmpty())
            return row.problem;
        if (QString missing = missingPartner(shape, row, partners); !missing.isEmpty())
            return missing;
        // A null map skips the title check, as for untitled tables and the settings row.
        if (!titles)
            return {};
        // The title is the row's key values joined by commas, e.g. 12,3,45; the map keeps the
        // first row number that used it, and the message points to that row.
        QStringList key;
        for (const QString& column : shape.keys)
            key << row.values.at(shape.columnNames().indexOf(column)).toString();
        const QString title = key.join(u',');
        if (titles->contains(title))
            return QStringLiteral("повторный заголовок таблицы (как в строке %1)").arg(titles->value(title));
        titles->insert(title, row.number);
        return {};
    }

    // Adds to the import-wide refused count; take keeps its own per-table count separately.
    void refuse(const SourceTableSpec& shape, const SourceRow& row, const QString& problem) {
        ++refused;
        rowLines << QStringLiteral("Таблица %1, строка %2 не принята: %3.").arg(shape.name).arg(row.number).arg(problem);
    }

    // Titled tables keep a local row of the same title; other tables are updated from the source
    // unless merging, which keeps what the working database has.
    void take(const SourceTableSpec& shape, const QList<Partner>& partners, bool titled = false) {
        // Built once per table, so its statements are prepared from the shape a single time.
        KeyedMerge merge(db_, shape);
        QHash<QString, int> titles;
        int taken = 0, kept = 0, refusedHere = 0;
        for (const SourceRow& row : readRows(source_, shape)) {
            if (const QString problem = problemOf(shape, row, partners, titled ? &titles : nullptr); !problem.isEmpty()) {
                refuse(shape, row, problem);
                ++refusedHere;
                continue;
            }
            // Untitled tables overwrite matching keys unless merging; titled tables never update,
            // so an existing title comes back Kept. Inserted and Updated both count as taken.
            if (merge.merge(row, !titled && !options_.merge) != KeyedMerge::Outcome::Kept) {
                ++taken;
                continue;
            }
            // Untitled tables reach this only when merging; their kept rows are counted but get no
            // row line.
            ++kept;
            if (titled)
                rowLines << QStringLiteral("Таблица %1, строка %2: такая таблица уже есть в рабочей базе, оставлена прежняя.")
                                .arg(shape.name).arg(row.number);
        }
        // Added even when the table had no rows, giving "принято 0 записей".
        tableLines << summary(shape.name, taken, kept, refusedHere);
    }

    // Only the first settings row is used; any further rows are read but ignored.
    void takeSettings() {
        const SourceTableSpec& shape = SourceLayouts::settings();
        const std::vector<SourceRow> rows = readRows(source_, shape);
        if (rows.empty()) {
            tableLines << summary(shape.name, 0, 0, 0);
            return;
        }
        const SourceRow& row = rows.front();
        if (const QString problem = problemOf(shape, row, kSettingsPartner, nullptr); !problem.isEmpty()) {
            refuse(shape, row, problem);
            tableLines << summary(shape.name, 0, 0, 1);
            return;
        }
        // When merging, an existing settings row is kept and the source row is counted as kept.
        if (options_.merge && !db_.select(QStringLiteral("SELECT 1 FROM k1obl")).isEmpty()) {
            tableLines << summary(shape.name, 0, 1, 0);
            return;
        }
        // Deleting first leaves k1obl with exactly the one inserted row.
        db_.execute(QStringLiteral("DELETE FROM k1obl"));
        // row.values follow the settings shape's column order, cobl then god, which matches the
        // column list of this INSERT.
        db_.execute(QStringLiteral("INSERT INTO k1obl (cobl, god) VALUES (?, ?)"), row.values);
        tableLines << summary(shape.name, 1, 0, 0);
    }

    // For table X with taken 5, kept 0 and refusedHere 2 this gives "Таблица X: принято 5 записей,
    // не принято 2."
    static QString summary(const QString& table, int taken, int kept, int refusedHere) {
        QString line = QStringLiteral("Таблица %1: принято %2 записей").arg(table).arg(taken);
        if (kept > 0)
            line += QStringLiteral(", оставлено прежних %1").arg(kept);
        if (refusedHere > 0)
            line += QStringLiteral(", не принято %1").arg(refusedHere);
        return line + u'.';
    }

    SqlEngine& db_;
    TableSource& source_;
    const ImportOptions& options_;
};

// The same tables run reads, so the layout check covers everything the import will touch.
QList<SourceTableSpec> importedTables() {
    QList<SourceTableSpec> tables = SourceLayouts::referenceBooks();
    tables << SourceLayouts::districts() << SourceLayouts::farms() << SourceLayouts::settings();
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        tables << SourceLayouts::reportTable(t);
    return tables;
}

[[noreturn]] void refuseImport(const QString& text) { throw UserError(text); }

// Turns a failed copy into a refusal naming the archive folder; this happens before the
// transaction, so the working database is untouched.
QString archiveCopy(SqlEngine& db, const QString& programFolder, const QDateTime& now) {
    try {
        return copyIntoArchive(db, programFolder, now);
    } catch (const UserError& e) {
        refuseImport(QStringLiteral("Не удалось создать копию БД в папке %1 (%2). Импорт не выполнен.")
                         .arg(QDir::toNativeSeparators(ProgramPaths::archive(programFolder)), e.text()));
    }
}

} // namespace

void requireImportLayout(TableSource& source) { requireLayout(source, importedTables()); }

// Stops at the first report table that has a row; LIMIT 1 keeps each probe to one row.
bool holdsReportTables(SqlEngine& db) {
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        if (!db.select(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(Schema::dataTable(t))).isEmpty())
            return true;
    return false;
}

ImportReport importDatabase(SqlEngine& db, TableSource& source, const QString& programFolder,
                            const ImportOptions& options, const QDateTime& now) {
    requireImportLayout(source);
    // This refusal comes before the archive copy, so a refused import leaves no copy behind.
    if (!options.merge && holdsReportTables(db))
        refuseImport(QStringLiteral("В рабочей базе уже есть таблицы хозяйств. Импорт не выполнен, ничего не "
                                    "изменено. Добавить данные к имеющимся можно с объединением (--merge)."));
    // The archive copy stays even when refused rows later roll the import back.
    const QString archive = archiveCopy(db, programFolder, now);
    Importer importer(db, source, options);
    ImportReport report;
    try {
        // The rollback relies on an exception thrown out of this lambda: RowsRefused thrown at the
        // end undoes every table already written.
        db.transaction([&] {
            importer.run();
            if (importer.refused > 0 && !options.skipBad)
                throw RowsRefused{};
        });
    } catch (const RowsRefused&) {
        // done stays false; the lines hold only the refused rows and the closing message, without
        // table summaries or the archive line.
        report.refused = importer.refused;
        report.lines = importer.rowLines;
        report.lines << QStringLiteral("Импорт не выполнен: не принято строк — %1. Рабочая база не изменена.")
                            .arg(importer.refused);
        return report;
    } catch (const SqlError& e) {
        refuseImport(QStringLiteral("Импорт не выполнен: не удалось записать в рабочую базу %1 (%2). "
                                    "Рабочая база не изменена.")
                         .arg(QDir::toNativeSeparators(db.location()), e.text()));
    }
    // On success the lines run: archive copy, table summaries, row lines, closing message.
    report.done = true;
    report.refused = importer.refused;
    report.lines << archiveCopyMessage(archive) + QStringLiteral(" до импорта.");
    report.lines << importer.tableLines << importer.rowLines;
    report.lines << (importer.refused > 0 ? QStringLiteral("Импорт выполнен, не принято строк — %1.").arg(importer.refused)
                                          : QStringLiteral("Импорт выполнен."));
    return report;
}
