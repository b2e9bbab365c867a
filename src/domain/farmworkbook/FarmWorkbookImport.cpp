/*
 * Imports farm workbooks sheet by sheet. importFarmWorkbook loads only the table sheets within
 * kFarmSheetLastCell and takes the title from the first of them present. It then replays every
 * sheet with values through typedTexts, the form's leave actions and saveTable, recording one
 * FarmPageImport per sheet. Errors that concern the whole file end it as Refused or Failed with
 * their text kept; errors of one page are caught per page, so the other pages go on.
 * farmImportReport and farmImportExitCode summarise a list of such results.
 */
#include "FarmWorkbookImport.h"

#include "FarmSheetMap.h"
#include "FarmSheetValues.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlError.h"
#include "domain/spreadsheet/SpreadsheetError.h"
#include "domain/spreadsheet/XlsxReader.h"
#include "domain/tables/CellValues.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/SaveTable.h"
#include "domain/tables/TableDefinition.h"

#include <QDir>
#include <algorithm>
#include <new>

namespace {

// A person typing the sheet into a page cleared to zeros, field by field in the order the form
// is filled, each field left after it: a blank cell is skipped, so a total a leave action has
// just computed stays. The leave guards warn by the page's own rules, which Save runs again, so
// their notices are those of the check. The stored row decides between update and insert, and
// which row an update may replace.
FarmPageImport typeAndSave(SqlEngine& db, const TableTitle& title, const TableDefinition& table,
                           const QHash<QString, QString>& typed) {
    CellValues cells({&table});
    ReportTableStore store(db, title);
    // The stored page is loaded first so saveTable can choose update or insert from it; then the
    // cells are zeroed so stored values do not mix into the typed page.
    const PageLoad load = store.load(table, cells);
    cells.setAllZero();
    for (const CellDefinition* cell : table.inFillingOrder()) {
        // Read-only fields and blank typed texts are not set, so such a field keeps zero or what
        // an earlier leave action computed.
        if (!cell->readOnly && !typed.value(cell->name).isEmpty())
            cells.setText(cell->name, typed.value(cell->name));
        // Every field is left in filling order, typed or not, as tabbing through the form would.
        table.leave(cell->name, cells);
    }
    const SaveOutcome outcome = saveTable(table, cells, store, load);
    // The page counts as stored exactly when the check passed; its notices, stored or not, become
    // the page's messages.
    FarmPageImport page{table.number, outcome.check.passed, false, {}};
    // Repeated messages are dropped, keeping the first occurrence's order.
    for (const Notice& n : outcome.check.notices)
        if (!page.messages.contains(n.message))
            page.messages << n.message;
    return page;
}

FarmPageImport importPage(SqlEngine& db, const TableTitle& title, const SheetValues& sheet, const FarmSheetMap& map) {
    // Each sheet's title must agree with the one read from the first sheet; a differing sheet is
    // refused without being typed.
    if (titleDiffers(sheet, map, title))
        return {map.table, false, false,
                {QStringLiteral("заголовок листа «%1» не совпадает с заголовком листа «table1»").arg(map.sheetName())}};
    // Page errors become an unstored page carrying the error text; only SqlError also marks the
    // page failed, which stops the pages after it.
    try {
        return typeAndSave(db, title, reportTable(map.table), typedTexts(sheet, map));
    } catch (const FarmSheetError& e) {
        return {map.table, false, false, {e.text()}};
    } catch (const CellConversionError& e) {
        return {map.table, false, false, {e.text()}};
    } catch (const StoreConflict& e) {
        return {map.table, false, false, {e.text()}};
    } catch (const SqlError& e) {
        return {map.table, false, true, {e.text()}};
    }
}

const SheetValues* titleSheet(const WorkbookValues& book) {
    // Checks table1 to table9 in order; the first present gives the title even if it holds no data
    // values.
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        if (const SheetValues* sheet = book.findSheet(farmSheetMap(t).sheetName()))
            return sheet;
    return nullptr;
}

void importPages(SqlEngine& db, const WorkbookValues& book, FarmFileImport& file) {
    const SheetValues* first = titleSheet(book);
    if (!first)
        throw FarmSheetError(QStringLiteral("в книге нет листов «table1» … «table9»"));
    // Sheet names are "table<N>", so mid(5) leaves N, e.g. "table3" gives 3; a FarmSheetError from
    // readFarmTitle refuses the whole file.
    file.title = readFarmTitle(db, *first, farmSheetMap(first->name().mid(5).toInt()));
    bool failed = false;
    for (int t = 1; t <= Schema::kReportTableCount; ++t) {
        const FarmSheetMap& map = farmSheetMap(t);
        const SheetValues* sheet = book.findSheet(map.sheetName());
        // A missing sheet or one without any data value is skipped and gets no page entry.
        if (!sheet || !hasValues(*sheet, map))
            continue;
        // After a failure of the database the rest is not tried: it would fail alike, each after a wait.
        file.pages << (failed ? FarmPageImport{t, false, true, {QStringLiteral("не записана из-за ошибки базы данных выше")}}
                              : importPage(db, file.title, *sheet, map));
        // Once a page fails, every later page with values gets the fixed message and failed stays
        // true.
        failed = file.pages.last().failed;
    }
}

// The nine sheets and no value beyond the room around their forms.
XlsxReadScope farmSheets() {
    // The sheet list starts empty and receives the nine names; kFarmSheetLastCell bounds where
    // values may stand.
    XlsxReadScope scope{{}, kFarmSheetLastCell};
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        scope.sheets << farmSheetMap(t).sheetName();
    return scope;
}

QString fileName(const QString& path) { return QDir::toNativeSeparators(path); }

QStringList fileLines(const FarmFileImport& file) {
    // A file that was not read gives a single line with its error.
    if (file.outcome != FarmFileOutcome::Read)
        return {QStringLiteral("Файл «%1»: не принят: %2").arg(fileName(file.path), file.error)};
    const TableTitle& t = file.title;
    QStringList lines{QStringLiteral("Файл «%1»: регион %2, район %3, хозяйство %4, категория %5, порода %6, год %7")
                          .arg(fileName(file.path), t.oblm, t.rnm, t.khm, t.kkhm, t.porm, t.godm)};
    if (file.pages.isEmpty())
        lines << QStringLiteral("  заполненных таблиц нет");
    for (const FarmPageImport& page : file.pages) {
        const QString name = reportTable(page.table).tableName();
        const QString details = page.messages.join(QStringLiteral(" "));
        // An unstored page lists why; a stored one reads as plain saved unless it carries
        // warnings.
        if (!page.stored)
            lines << QStringLiteral("  %1: не сохранена: %2").arg(name, details);
        else if (details.isEmpty())
            lines << QStringLiteral("  %1: сохранена").arg(name);
        else
            lines << QStringLiteral("  %1: сохранена; предупреждения: %2").arg(name, details);
    }
    return lines;
}

} // namespace

FarmFileImport importFarmWorkbook(SqlEngine& db, const QString& path) {
    FarmFileImport file;
    file.path = path;
    try {
        importPages(db, loadXlsxValues(path, farmSheets()), file);
    } catch (const FarmSheetError& e) {
        file.outcome = FarmFileOutcome::Refused;
        file.error = e.text();
    } catch (const SpreadsheetError& e) {
        file.outcome = FarmFileOutcome::Failed;
        file.error = e.text();
    } catch (const SqlError& e) {
        file.outcome = FarmFileOutcome::Failed;
        file.error = e.text();
    } catch (const std::bad_alloc& e) {
        file.outcome = FarmFileOutcome::Failed;
        // The allocator's own what() text is kept in the message.
        file.error = QStringLiteral("не хватило памяти (%1)").arg(QString::fromLatin1(e.what()));
    }
    return file;
}

QStringList farmImportReport(const QList<FarmFileImport>& files) {
    QStringList lines;
    int stored = 0;
    int refused = 0;
    for (const FarmFileImport& file : files) {
        lines << fileLines(file);
        for (const FarmPageImport& page : file.pages)
            ++(page.stored ? stored : refused);
    }
    lines << QStringLiteral("Итого: файлов %1, таблиц сохранено %2, не сохранено %3.")
                 .arg(files.size())
                 .arg(stored)
                 .arg(refused);
    return lines;
}

int farmImportExitCode(const QList<FarmFileImport>& files) {
    int code = 0;
    for (const FarmFileImport& file : files) {
        // Any failure returns 1 at once, even after an earlier file set 3; otherwise 3 once any
        // file or page was refused, and 0 only when none was.
        if (file.outcome == FarmFileOutcome::Failed ||
            std::any_of(file.pages.begin(), file.pages.end(), [](const FarmPageImport& p) { return p.failed; }))
            return 1;
        const bool refusedPage = std::any_of(file.pages.begin(), file.pages.end(),
                                             [](const FarmPageImport& p) { return !p.stored; });
        if (file.outcome == FarmFileOutcome::Refused || refusedPage)
            code = 3;
    }
    return code;
}
