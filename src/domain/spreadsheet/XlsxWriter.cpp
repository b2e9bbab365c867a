/*
 * Turns a Workbook model into the library structures and hands them to a writer function looked up
 * at save time in a separate module. libraryBook collects formats in FormatId order, one
 * LibrarySheet per sheet with page setup, merges, charts and filter, and a callback that visits
 * the cells of a sheet on demand. writeFile resolves the entry point, calls it and turns a failure
 * into SpreadsheetError. Model rows and columns are one-based, and each becomes zero-based on the
 * way. saveXlsx goes through writeInPlace, so the module writes to a temporary name while messages
 * name the target path.
 */
#include "XlsxWriter.h"

#include "XlsxLibrary.h"

#include "PrintLayout.h"
#include "SpreadsheetError.h"
#include "Workbook.h"
#include "domain/LoadedModule.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/PlacedFile.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {
constexpr double kCmPerInch = 2.54;
constexpr std::uint8_t kPaperA4 = 9;
constexpr std::uint8_t kPaperA3 = 8;

[[noreturn]] void failSaving(const QString& path, const QString& reason) {
    throw SpreadsheetError(
        QStringLiteral("Не удалось сохранить книгу «%1»: %2.").arg(QDir::toNativeSeparators(path), reason));
}

std::uint8_t borderCode(BorderStyle style) {
    switch (style) {
    case BorderStyle::None: return LXW_BORDER_NONE;
    case BorderStyle::Thin: return LXW_BORDER_THIN;
    case BorderStyle::Medium: return LXW_BORDER_MEDIUM;
    case BorderStyle::Thick: return LXW_BORDER_THICK;
    case BorderStyle::Double: return LXW_BORDER_DOUBLE;
    case BorderStyle::Dotted: return LXW_BORDER_DOTTED;
    case BorderStyle::Dashed: return LXW_BORDER_DASHED;
    case BorderStyle::Hair: return LXW_BORDER_HAIR;
    }
    // Reached only for a value outside the enumeration, which falls back to no border; the
    // alignment mappings below do the same.
    return LXW_BORDER_NONE;
}

std::uint8_t alignmentCode(HorizontalAlignment alignment) {
    switch (alignment) {
    case HorizontalAlignment::General: return LXW_ALIGN_NONE;
    case HorizontalAlignment::Left: return LXW_ALIGN_LEFT;
    case HorizontalAlignment::Center: return LXW_ALIGN_CENTER;
    case HorizontalAlignment::Right: return LXW_ALIGN_RIGHT;
    case HorizontalAlignment::Justify: return LXW_ALIGN_JUSTIFY;
    case HorizontalAlignment::CenterAcross: return LXW_ALIGN_CENTER_ACROSS;
    }
    return LXW_ALIGN_NONE;
}

std::uint8_t alignmentCode(VerticalAlignment alignment) {
    switch (alignment) {
    case VerticalAlignment::Bottom: return LXW_ALIGN_VERTICAL_BOTTOM;
    case VerticalAlignment::Top: return LXW_ALIGN_VERTICAL_TOP;
    case VerticalAlignment::Center: return LXW_ALIGN_VERTICAL_CENTER;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

} // namespace

LibraryFormat libraryFormat(const CellFormat& f) {
    LibraryFormat format;
    format.fontName = f.fontName.toStdString();
    format.fontSize = f.fontSize;
    format.bold = f.bold;
    format.italic = f.italic;
    format.left = borderCode(f.borders.left);
    format.right = borderCode(f.borders.right);
    format.top = borderCode(f.borders.top);
    format.bottom = borderCode(f.borders.bottom);
    format.horizontal = alignmentCode(f.horizontal);
    // Bottom leaves the vertical field as LibraryFormat initialises it; only top and center are
    // set.
    if (f.vertical != VerticalAlignment::Bottom)
        format.vertical = alignmentCode(f.vertical);
    format.wrap = f.wrap;
    format.rotation = static_cast<std::int16_t>(f.rotation);
    format.numberFormat = f.numberFormat.toStdString();
    return format;
}

LibrarySheetSetup librarySheetSetup(const Worksheet& sheet) {
    LibrarySheetSetup s;
    s.defaultRowHeight = sheet.defaultRowHeight();
    // Model column 1 becomes column 0, and row indexes shift the same way.
    for (const auto& [column, width] : sheet.columnWidths())
        s.columnWidths.emplace_back(lxw_col_t(column - 1), width);
    for (const auto& [row, height] : sheet.rowHeights())
        s.rowHeights.emplace_back(lxw_row_t(row - 1), height);
    const PageSetup& setup = sheet.pageSetup();
    s.landscape = setup.orientation == PageOrientation::Landscape;
    // Only A3 is told apart; any other paper size gets the A4 code.
    s.paper = setup.paper == PaperSize::A3 ? kPaperA3 : kPaperA4;
    const PageMargins& m = setup.margins;
    // Margins go left, right, top, bottom, from centimetres to inches: 2 cm gives 2 / 2.54 ≈ 0.79.
    s.margins[0] = m.left / kCmPerInch;
    s.margins[1] = m.right / kCmPerInch;
    s.margins[2] = m.top / kCmPerInch;
    s.margins[3] = m.bottom / kCmPerInch;
    s.centerHorizontally = setup.centerHorizontally;
    if (setup.printArea) {
        s.hasPrintArea = true;
        s.printArea[0] = lxw_row_t(setup.printArea->first().row - 1);
        s.printArea[1] = lxw_row_t(setup.printArea->last().row - 1);
        s.printColumns[0] = lxw_col_t(setup.printArea->first().column - 1);
        s.printColumns[1] = lxw_col_t(setup.printArea->last().column - 1);
    }
    // A negative count of repeated rows is passed as 0.
    s.repeatedRows = lxw_row_t(std::max(setup.repeatedRows, 0));
    const std::vector<int> breaks = pageBreakRows(sheet);
    // Fitting to pages is used only when the sheet has no page breaks; otherwise it prints at the
    // scale printScale works out from those breaks.
    s.fitToPages = breaks.empty() && setup.fitToWidth;
    s.fitHeight = setup.onePage ? 1 : 0;
    if (!s.fitToPages)
        s.scale = static_cast<std::uint16_t>(printScale(sheet, breaks));
    // A break "at" a zero-based row ends the page after the one-based row of the same number.
    s.breaks.assign(breaks.begin(), breaks.end());
    return s;
}

namespace {

// Looked up together with the entry name by writeFile on every save.
constexpr const char* kWriterModule = "libstavor_xlsx.so";

LibraryRange libraryRange(const CellRange& range) {
    // Zero-based first row, last row, first column, last column: B2:D5 gives {1, 4, 1, 3}.
    return {lxw_row_t(range.first().row - 1), lxw_row_t(range.last().row - 1), lxw_col_t(range.first().column - 1),
            lxw_col_t(range.last().column - 1)};
}

std::uint8_t chartType(SheetChart::Kind kind) {
    switch (kind) {
    case SheetChart::Column: return LXW_CHART_COLUMN;
    case SheetChart::StackedColumn: return LXW_CHART_COLUMN_STACKED;
    case SheetChart::Line: return LXW_CHART_LINE;
    }
    return LXW_CHART_COLUMN;
}

LibraryChart libraryChart(const SheetChart& c) {
    LibraryChart chart;
    chart.type = chartType(c.kind);
    chart.title = c.title.toStdString();
    chart.valueAxisTitle = c.valueAxisTitle.toStdString();
    for (const SheetChart::Series& s : c.series)
        chart.series.push_back({s.name.toStdString(), libraryRange(s.categories), libraryRange(s.values)});
    chart.row = lxw_row_t(c.anchor.row - 1);
    chart.column = lxw_col_t(c.anchor.column - 1);
    return chart;
}

LibrarySheet librarySheet(const Worksheet& sheet) {
    LibrarySheet out;
    out.name = sheet.name().toStdString();
    out.setup = librarySheetSetup(sheet);
    for (const CellRange& m : sheet.mergedRanges())
        out.merges.emplace_back(libraryRange(m), sheet.formatId(m.first()));
    for (const SheetChart& chart : sheet.charts())
        out.charts.push_back(libraryChart(chart));
    if (const std::optional<CellRange>& filter = sheet.autoFilter())
        out.autoFilter = libraryRange(*filter);
    return out;
}

void visitCells(const Worksheet& sheet, const std::function<void(const LibraryCell&)>& write) {
    sheet.forEachCell([&](CellAddress cell, const CellValue& value, FormatId format) {
        // Each cell starts as Blank with its format, so a cell with neither number nor text is
        // still written for its format.
        LibraryCell c{lxw_row_t(cell.row - 1), lxw_col_t(cell.column - 1), LibraryCell::Blank, 0, nullptr, format};
        QByteArray text;
        if (value.isNumber()) {
            c.kind = LibraryCell::Number;
            c.number = value.number();
        } else if (value.isText()) {
            text = value.text().toUtf8();
            c.kind = LibraryCell::Text;
            // c.text points into text, which lives only until this callback returns, so write must
            // take the text before it returns.
            c.text = text.constData();
        }
        write(c);
    });
}

LibraryBook libraryBook(const Workbook& book) {
    LibraryBook out;
    // Formats go in FormatId order, so a cell's format id indexes out.formats directly.
    for (FormatId id = 0; id < book.formats().size(); ++id)
        out.formats.push_back(libraryFormat(book.formats().at(id)));
    for (int i = 0; i < book.sheetCount(); ++i)
        out.sheets.push_back(librarySheet(book.sheetAt(i)));
    out.activeSheet = std::size_t(book.activeSheet());
    // Captures book by reference, so the result is usable only while book lives, as in writeFile,
    // where it is built and consumed within one call.
    out.forEachCell = [&book](std::size_t sheet, const std::function<void(const LibraryCell&)>& write) {
        visitCells(book.sheetAt(int(sheet)), write);
    };
    return out;
}

// Written by the writer module; a failure names the file.
void writeFile(const Workbook& book, const QString& fileName, const QString& shownPath) {
    const ModuleEntry entry = moduleEntry(kWriterModule, "stavorWriteXlsx");
    // A module or entry that cannot be loaded is reported with the loader's reason.
    if (!entry.address)
        failSaving(shownPath, QStringLiteral("не загружается модуль записи книг (%1)").arg(entry.failure));
    const auto write = reinterpret_cast<decltype(&stavorWriteXlsx)>(entry.address);
    // The entry returns null on success and a UTF-8 failure text otherwise; the file name is
    // passed in the file system's encoding.
    if (const char* failure = write(libraryBook(book), QFile::encodeName(fileName).constData()))
        failSaving(shownPath, QStringLiteral("ошибка записи (%1)").arg(QString::fromUtf8(failure)));
}

} // namespace

void saveXlsx(const Workbook& book, const QString& path) {
    try {
        // writeInPlace gives writeFile a temporary path; a PlacingFailure it throws becomes the
        // same kind of message as other save failures.
        writeInPlace(path, [&](const QString& temporary) { writeFile(book, temporary, path); });
    } catch (const PlacingFailure& failure) {
        failSaving(path, failure.reason);
    }
}

QString saveXlsxToDoc(const Workbook& book, const QString& programFolder, const QString& fileName) {
    // The doc folder is created when absent, and the full path of the saved file is returned.
    const QString doc = ProgramPaths::doc(programFolder);
    QDir().mkpath(doc);
    const QString path = QDir(doc).filePath(fileName);
    saveXlsx(book, path);
    return path;
}
