/*
 * Writes the farm workbook. makeFarmTemplate builds every laid-out sheet first. Each requested
 * table's sheet then gets the six title codes and a line naming them from the reference books,
 * and, unless the content is Blank, that table's stored values for the title. Cells are placed
 * through the same FarmSheetMap the import reads. exportFarmTable fills one table and opens on its
 * sheet, exportFarmWorkbook fills them all, and both save under kFarmWorkbookFile.
 */
#include "FarmWorkbook.h"

#include "FarmSheetMap.h"
#include "FarmWorkbookTemplate.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"
#include "domain/tables/CellValues.h"
#include "domain/tables/ReportTableStore.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"

namespace {

QString nameOf(SqlEngine& db, const QString& sql, const QVariantList& codes) {
    const SqlResult found = db.select(sql, codes);
    // A code missing from its reference book shows a fixed text in place of the name rather than
    // failing; otherwise the first column of the first row is taken.
    return found.isEmpty() ? QStringLiteral("нет в справочнике") : found.first().text(0);
}

// A number as a number, so the spreadsheet sums it: whole, or Table 5's score with its decimal
// comma (the sheet shows it with one decimal); anything else stays the text it is.
CellValue valueOf(const QString& text, bool decimal) {
    // Decimal text "3,5" becomes 3.5 and whole text "12" becomes 12; text that does not parse, an
    // empty one included, is written as text.
    bool isNumber = false;
    if (decimal) {
        const double score = QString(text).replace(u',', u'.').toDouble(&isNumber);
        return isNumber ? CellValue(score) : CellValue(text);
    }
    const qint64 number = text.toLongLong(&isNumber);
    return isNumber ? CellValue(number) : CellValue(text);
}

void writeSheet(Workbook& book, SqlEngine& db, const TableTitle& title, int table, FarmWorkbookContent content,
                const QString& titleLine) {
    const FarmSheetMap& map = farmSheetMap(table);
    Worksheet& sheet = book.sheet(map.sheetName());
    const QStringList codes{title.oblm, title.rnm, title.khm, title.kkhm, title.porm, title.godm};
    const QList<FarmCell> titleCells = map.titleCells();
    for (int i = 0; i < titleCells.size(); ++i)
        sheet.setValue(titleCells.at(i).cell, valueOf(codes.at(i).trimmed(), false));
    // The names go in column A of the names row, which the template merged across the sheet's
    // width.
    sheet.setValue({kFarmNamesRow, 1}, titleLine);
    if (content == FarmWorkbookContent::Blank)
        return;
    const TableDefinition& definition = reportTable(table);
    CellValues cells({&definition});
    ReportTableStore store(db, title);
    // With no stored page for this title the data cells stay as the template left them.
    if (!store.load(definition, cells).found)
        return;
    for (const FarmCell& c : map.dataCells())
        sheet.setValue(c.cell, valueOf(cells.text(c.column), isDecimal(definition.cell(c.column).mask)));
}

} // namespace

QString farmTitleLine(SqlEngine& db, const TableTitle& title) {
    // Codes are trimmed both for the lookups and for the parenthesised code shown after each name.
    const QString region = title.oblm.trimmed();
    const QString district = title.rnm.trimmed();
    const QString parts[] = {
        QStringLiteral("Регион: %1 (%2)")
            .arg(nameOf(db, QStringLiteral("SELECT im FROM spobl WHERE kod=?"), {region}), region),
        QStringLiteral("район: %1 (%2)")
            .arg(nameOf(db, QStringLiteral("SELECT im FROM kodra WHERE kodr=? and kodraj=?"), {region, district}),
                 district),
        QStringLiteral("хозяйство: %1 (%2)")
            .arg(nameOf(db, QStringLiteral("SELECT im FROM kodxoz WHERE kodr=? and kodraj=? and kodx=?"),
                        {region, district, title.khm.trimmed()}),
                 title.khm.trimmed()),
        QStringLiteral("категория: %1 (%2)")
            .arg(nameOf(db, QStringLiteral("SELECT imy FROM kodkx WHERE kkx=?"), {title.kkhm.trimmed()}),
                 title.kkhm.trimmed()),
        QStringLiteral("порода: %1 (%2)")
            .arg(nameOf(db, QStringLiteral("SELECT im FROM sppor WHERE kod=?"), {title.porm.trimmed()}),
                 title.porm.trimmed()),
    };
    return QStringList(std::begin(parts), std::end(parts)).join(QStringLiteral("; "));
}

Workbook buildFarmWorkbook(SqlEngine& db, const TableTitle& title, const QList<int>& tables,
                           FarmWorkbookContent content) {
    // The template holds every sheet, so tables not listed still appear, laid out but unfilled.
    Workbook book = makeFarmTemplate();
    // One names line serves every sheet, since all share the title.
    const QString line = farmTitleLine(db, title);
    for (int table : tables)
        writeSheet(book, db, title, table, content, line);
    return book;
}

QString exportFarmTable(SqlEngine& db, const QString& programFolder, const TableTitle& title, int table) {
    Workbook book = buildFarmWorkbook(db, title, {table});
    book.setActiveSheet(farmSheetMap(table).sheetName());
    return saveXlsxToDoc(book, programFolder, QString::fromLatin1(kFarmWorkbookFile));
}

QString exportFarmWorkbook(SqlEngine& db, const QString& programFolder, const TableTitle& title,
                           FarmWorkbookContent content) {
    QList<int> all;
    // Tables are numbered 1 through Schema::kReportTableCount.
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        all << t;
    return saveXlsxToDoc(buildFarmWorkbook(db, title, all, content), programFolder,
                         QString::fromLatin1(kFarmWorkbookFile));
}
