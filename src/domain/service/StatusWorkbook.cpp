/*
 * Builds the status report workbook from the report's rows on a single sheet. makeTemplate writes
 * the title, group and caption rows from statusReportColumns. writeRows fills the body from
 * kFirstRow, but only when there are rows. setPrinting runs last, so that column widths and page
 * breaks are computed from the written values.
 */
#include "StatusWorkbook.h"

#include "StatusColumns.h"
#include "domain/db/SqlResult.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"

namespace {

constexpr int kFirstRow = 6;
constexpr int kCaptionRow = 5;
constexpr int kGroupRow = 4;
// Columns are 1-based: 2…7 hold the six title codes and 8…16 the nine tab marks, so the names run
// from 17 to the column count, 20.
constexpr int kFirstTitleColumn = 2;
constexpr int kLastTitleColumn = 7;
constexpr int kFirstMarkColumn = 8;
constexpr int kLastMarkColumn = 16;
constexpr int kPageRows = 40;
constexpr double kBodySize = 9;
constexpr double kBodyRowHeight = 12;

CellFormat centred(bool bold = false, double size = kBodySize) {
    CellFormat format;
    format.fontSize = size;
    format.bold = bold;
    format.horizontal = HorizontalAlignment::Center;
    format.vertical = VerticalAlignment::Center;
    format.wrap = true;
    return format;
}

Worksheet& makeTemplate(Workbook& book) {
    Worksheet& sheet = book.addSheet(QStringLiteral("spravka"));
    const std::vector<StatusColumn>& columns = statusReportColumns();
    const int last = int(columns.size());
    const CellFormat caption = centred(true);
    // The two title rows span every column; row 3 stays empty above the headings.
    sheet.setMergedValue(CellRange({1, 1}, {1, last}), QStringLiteral("С П Р А В К А"), centred(true, 14));
    sheet.setMergedValue(CellRange({2, 1}, {2, last}),
                         QStringLiteral("О СОСТОЯНИИ БД ПО БОНИТИРОВКЕ КРС МЯСНОГО НАПРАВЛЕНИЯ"), centred(true, 12));
    // The number's caption spans both heading rows in column 1, trimmed of its leading spaces;
    // every other column's caption sits in row 5 only.
    sheet.setMergedValue(CellRange({kGroupRow, 1}, {kCaptionRow, 1}),
                         QString::fromUtf8(columns.front().caption).trimmed(), caption);
    sheet.setMergedValue(CellRange({kGroupRow, kFirstTitleColumn}, {kGroupRow, kLastTitleColumn}),
                         QStringLiteral("Заголовок таблицы"), caption);
    sheet.setMergedValue(CellRange({kGroupRow, kFirstMarkColumn}, {kGroupRow, kLastMarkColumn}),
                         QStringLiteral("Наличие таблиц"), caption);
    sheet.setMergedValue(CellRange({kGroupRow, kLastMarkColumn + 1}, {kGroupRow, last}),
                         QStringLiteral("Наименования"), caption);
    // Index c - 1 maps the sheet's 1-based column to the vector: c = 2 takes oblm's caption, c =
    // 20 takes breed's.
    for (int c = kFirstTitleColumn; c <= last; ++c)
        sheet.setMergedValue(CellAddress{kCaptionRow, c}, QString::fromUtf8(columns.at(size_t(c - 1)).caption),
                             caption);
    sheet.setRowHeight(1, 21);
    sheet.setRowHeight(2, 18);
    sheet.setRowHeight(kCaptionRow, 27);
    // The borders cover the whole heading block, rows 4–5 and columns 1 to 20.
    sheet.setBorders(CellRange({kGroupRow, 1}, {kCaptionRow, last}), BorderStyle::Thin);
    return sheet;
}

// A long list prints over several pages of kPageRows titles, each under the heading rows; the
// columns are as narrow as their captions' words and values allow.
void setPrinting(Worksheet& sheet) {
    fitColumnsToContents(sheet, kGroupRow, 1, int(statusReportColumns().size()));
    sheet.setDefaultRowHeight(kBodyRowHeight);
    PageSetup& setup = sheet.pageSetup();
    setup.margins = {0.5, 0.5, 1.5, 1.5}; // narrow sides keep the numbers above 7.5 points
    setup.repeatedRows = kCaptionRow;
    setup.rowsPerPage = kPageRows;
    setup.onePage = pageBreakRows(sheet).empty(); // up to forty titles stay on one sheet of paper
    setup.centerHorizontally = true;
    fitPagesToPaper(sheet, pageBreakRows(sheet));
}

void writeRows(Worksheet& sheet, const SqlResult& rows) {
    const int columns = int(statusReportColumns().size());
    ValueGrid values;
    for (const SqlRow& row : rows) {
        std::vector<CellValue> line;
        for (int c = 0; c < columns; ++c)
            line.push_back(CellValue::fromVariant(row.value(c)));
        values.push_back(std::move(line));
    }
    sheet.setValues({kFirstRow, 1}, values);
    // The last body row is kFirstRow + count - 1: three rows fill rows 6–8. With no rows, the
    // range would end at row 5, above its start.
    const CellRange body({kFirstRow, 1}, {kFirstRow + rows.size() - 1, columns});
    sheet.setFormat(body, centred());
    sheet.setBorders(body, BorderStyle::Thin);
}

} // namespace

Workbook buildStatusWorkbook(const SqlResult& rows) {
    Workbook book;
    Worksheet& sheet = makeTemplate(book);
    // An empty result leaves only the headings, still set up for printing.
    if (!rows.isEmpty())
        writeRows(sheet, rows);
    setPrinting(sheet);
    return book;
}
