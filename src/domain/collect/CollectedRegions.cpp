/*
 * Lists every region of spobl, ordered by name, with its receipt for a year, and writes that list
 * to a one-sheet workbook. The title goes in row 1 across all columns, the captions in row 3, and
 * one region per row from row 4. setPrinting then borders the table, fits it to the page width and
 * repeats the captions on each printed page.
 */
#include "CollectedRegions.h"

#include "domain/db/SqlEngine.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/TitleResolver.h"

namespace {

// Row 2 stays empty between the title and the captions.
constexpr int kCaptionRow = 3;
constexpr int kFirstRow = 4;

CellFormat bodyFormat(bool bold = false) {
    CellFormat format;
    format.fontSize = 10;
    format.bold = bold;
    format.vertical = VerticalAlignment::Center;
    format.wrap = true;
    return format;
}

void writeHeading(Worksheet& sheet, const QString& year) {
    const int last = int(collectedColumns().size());
    CellFormat title = bodyFormat(true);
    title.fontSize = 12;
    title.horizontal = HorizontalAlignment::Center;
    // The title is merged across all five columns of row 1.
    sheet.setMergedValue(CellRange({1, 1}, {1, last}), QStringLiteral("Сданные регионы за %1 год").arg(year), title);
    CellFormat caption = bodyFormat(true);
    caption.horizontal = HorizontalAlignment::Center;
    for (int c = 1; c <= last; ++c)
        sheet.setMergedValue(CellAddress{kCaptionRow, c}, collectedColumns().at(c - 1), caption);
}

void writeRows(Worksheet& sheet, const QList<CollectedRegion>& regions) {
    ValueGrid values;
    for (const CollectedRegion& region : regions) {
        std::vector<CellValue> line;
        for (const QString& field : collectedFields(region))
            line.push_back(CellValue::fromVariant(field));
        // Titles and the failure count are written as numbers rather than the strings
        // collectedFields gives.
        if (region.receipt) {
            line.at(3) = CellValue::fromVariant(region.receipt->titles);
            line.at(4) = CellValue::fromVariant(qsizetype(region.receipt->failures.size()));
        }
        // A region without a receipt has only two fields, so its line is padded with empty cells
        // to the full five columns.
        line.resize(collectedColumns().size(), CellValue::fromVariant(QString()));
        values.push_back(std::move(line));
    }
    sheet.setValues({kFirstRow, 1}, values);
    const int last = int(collectedColumns().size());
    // The body rows run from kFirstRow to kFirstRow + n - 1: with 3 regions, rows 4 to 6.
    sheet.setFormat(CellRange({kFirstRow, 1}, {kFirstRow + int(regions.size()) - 1, last}), bodyFormat());
}

// As many pages long as the list needs, always one page wide, the captions atop each.
void setPrinting(Worksheet& sheet, int rows) {
    const int last = int(collectedColumns().size());
    // The border runs from the caption row to kCaptionRow + rows: with 3 regions, rows 3 to 6, and
    // with none, only the caption row.
    sheet.setBorders(CellRange({kCaptionRow, 1}, {kCaptionRow + rows, last}), BorderStyle::Thin);
    fitColumnsToContents(sheet, kCaptionRow, 1, last);
    PageSetup& setup = sheet.pageSetup();
    setup.fitToWidth = true;
    setup.repeatedRows = kCaptionRow;
    setup.centerHorizontally = true;
    fitPagesToPaper(sheet, pageBreakRows(sheet));
}

} // namespace

QList<CollectedRegion> collectedRegions(SqlEngine& db, const QString& year) {
    // The year text goes through checkedYear before it becomes the number looked up in the
    // receipts.
    const int checked = checkedYear(year).toInt();
    QList<CollectedRegion> regions;
    for (const SqlRow& row : db.select(QStringLiteral("SELECT kod, im FROM spobl ORDER BY im"))) {
        const qint64 code = row.integer(QStringLiteral("kod"));
        regions.append({row.text(QStringLiteral("im")), code, CollectReceipts::find(db, code, checked)});
    }
    return regions;
}

QStringList collectedColumns() {
    return {QStringLiteral("Регион"), QStringLiteral("Принято"), QStringLiteral("Файл"), QStringLiteral("Титулов"),
            QStringLiteral("Строк с ошибками проверок")};
}

QStringList collectedFields(const CollectedRegion& region) {
    if (!region.receipt)
        return {region.name, QStringLiteral("не сдано")};
    const CollectReceipt& r = *region.receipt;
    return {region.name, r.collected, r.fileName, QString::number(r.titles), QString::number(r.failures.size())};
}

Workbook buildCollectedWorkbook(const QList<CollectedRegion>& regions, const QString& year) {
    Workbook book;
    Worksheet& sheet = book.addSheet(QStringLiteral("regions"));
    writeHeading(sheet, year);
    // With no regions writeRows is skipped, so its format range never ends above where it starts.
    if (!regions.isEmpty())
        writeRows(sheet, regions);
    setPrinting(sheet, int(regions.size()));
    return book;
}
