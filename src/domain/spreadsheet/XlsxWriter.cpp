#include "XlsxWriter.h"

#include "XlsxLibrary.h"

#include "PrintLayout.h"
#include "SpreadsheetError.h"
#include "Workbook.h"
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

// Library failures carry the library's own reason; saveXlsx puts it into the Russian message.
struct LibraryFailure {
    lxw_error code;
};

void check(lxw_error code) {
    if (code != LXW_NO_ERROR)
        throw LibraryFailure{code};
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
    for (const auto& [column, width] : sheet.columnWidths())
        s.columnWidths.emplace_back(lxw_col_t(column - 1), width);
    for (const auto& [row, height] : sheet.rowHeights())
        s.rowHeights.emplace_back(lxw_row_t(row - 1), height);
    const PageSetup& setup = sheet.pageSetup();
    s.landscape = setup.orientation == PageOrientation::Landscape;
    s.paper = setup.paper == PaperSize::A3 ? kPaperA3 : kPaperA4;
    const PageMargins& m = setup.margins;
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
    s.repeatedRows = lxw_row_t(std::max(setup.repeatedRows, 0));
    const std::vector<int> breaks = pageBreakRows(sheet);
    s.fitToPages = breaks.empty() && setup.fitToWidth;
    s.fitHeight = setup.onePage ? 1 : 0;
    if (!s.fitToPages)
        s.scale = static_cast<std::uint16_t>(printScale(sheet, breaks));
    // A break "at" a zero-based row ends the page after the one-based row of the same number.
    s.breaks.assign(breaks.begin(), breaks.end());
    return s;
}

namespace {

void writeCells(lxw_worksheet* target, const Worksheet& sheet, const std::vector<lxw_format*>& formats) {
    // The merge puts the top left cell's format on the whole range; the cells written after it
    // keep their own.
    for (const CellRange& m : sheet.mergedRanges())
        check(worksheet_merge_range(target, m.first().row - 1, lxw_col_t(m.first().column - 1), m.last().row - 1,
                                    lxw_col_t(m.last().column - 1), "", formats[sheet.formatId(m.first())]));
    sheet.forEachCell([&](CellAddress cell, const CellValue& value, FormatId formatId) {
        const lxw_row_t row = cell.row - 1;
        const lxw_col_t column = lxw_col_t(cell.column - 1);
        lxw_format* format = formats[formatId];
        if (value.isNumber())
            check(worksheet_write_number(target, row, column, value.number(), format));
        else if (value.isText())
            check(worksheet_write_string(target, row, column, value.text().toUtf8().constData(), format));
        else
            check(worksheet_write_blank(target, row, column, format));
    });
}

std::uint8_t chartType(SheetChart::Kind kind) {
    switch (kind) {
    case SheetChart::Column: return LXW_CHART_COLUMN;
    case SheetChart::StackedColumn: return LXW_CHART_COLUMN_STACKED;
    case SheetChart::Line: return LXW_CHART_LINE;
    }
    return LXW_CHART_COLUMN;
}

void setRange(lxw_chart_series* series, const std::string& sheet, const CellRange& range, bool categories) {
    const auto set = categories ? chart_series_set_categories : chart_series_set_values;
    set(series, sheet.c_str(), range.first().row - 1, lxw_col_t(range.first().column - 1), range.last().row - 1,
        lxw_col_t(range.last().column - 1));
}

// The library copies every name and range it is given.
void writeCharts(lxw_workbook* book, lxw_worksheet* target, const Worksheet& sheet) {
    const std::string sheetName = sheet.name().toStdString();
    for (const SheetChart& c : sheet.charts()) {
        lxw_chart* chart = workbook_add_chart(book, chartType(c.kind));
        if (!chart)
            throw LibraryFailure{LXW_ERROR_MEMORY_MALLOC_FAILED};
        chart_title_set_name(chart, c.title.toUtf8().constData());
        chart_axis_set_name(chart->y_axis, c.valueAxisTitle.toUtf8().constData());
        chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
        for (const SheetChart::Series& s : c.series) {
            lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
            if (!series)
                throw LibraryFailure{LXW_ERROR_MEMORY_MALLOC_FAILED};
            setRange(series, sheetName, s.categories, true);
            setRange(series, sheetName, s.values, false);
            chart_series_set_name(series, s.name.toUtf8().constData());
        }
        check(worksheet_insert_chart(target, c.anchor.row - 1, lxw_col_t(c.anchor.column - 1), chart));
    }
}

struct LibraryWorkbook {
    lxw_workbook* book;
    ~LibraryWorkbook() {
        if (book)
            lxw_workbook_free(book);
    }
};

void writeFile(const Workbook& book, const QString& fileName) {
    lxw_workbook_options options{};
    LibraryWorkbook file{workbook_new_opt(QFile::encodeName(fileName).constData(), &options)};
    if (!file.book)
        throw LibraryFailure{LXW_ERROR_MEMORY_MALLOC_FAILED};
    std::vector<lxw_format*> formats;
    for (FormatId id = 0; id < book.formats().size(); ++id)
        formats.push_back(applyLibraryFormat(file.book, libraryFormat(book.formats().at(id))));
    for (int i = 0; i < book.sheetCount(); ++i) {
        const Worksheet& sheet = book.sheetAt(i);
        lxw_worksheet* target = workbook_add_worksheet(file.book, sheet.name().toUtf8().constData());
        if (!target)
            throw LibraryFailure{LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED};
        check(applyLibrarySheetSetup(target, librarySheetSetup(sheet)));
        writeCells(target, sheet, formats);
        writeCharts(file.book, target, sheet);
        if (const std::optional<CellRange>& filter = sheet.autoFilter())
            check(worksheet_autofilter(target, filter->first().row - 1, lxw_col_t(filter->first().column - 1),
                                       filter->last().row - 1, lxw_col_t(filter->last().column - 1)));
        if (i == book.activeSheet())
            worksheet_activate(target);
    }
    // workbook_close frees the workbook whatever it returns.
    lxw_workbook* closing = std::exchange(file.book, nullptr);
    check(workbook_close(closing));
}

} // namespace

void saveXlsx(const Workbook& book, const QString& path) {
    try {
        writeInPlace(path, [&book](const QString& temporary) {
            try {
                writeFile(book, temporary);
            } catch (const LibraryFailure& failure) {
                throw PlacingFailure{
                    QStringLiteral("ошибка записи (%1)").arg(QString::fromUtf8(lxw_strerror(failure.code)))};
            }
        });
    } catch (const PlacingFailure& failure) {
        failSaving(path, failure.reason);
    }
}

QString saveXlsxToDoc(const Workbook& book, const QString& programFolder, const QString& fileName) {
    const QString doc = ProgramPaths::doc(programFolder);
    QDir().mkpath(doc);
    const QString path = QDir(doc).filePath(fileName);
    saveXlsx(book, path);
    return path;
}
