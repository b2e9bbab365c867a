/*
 * Turns a LibraryBook into libxlsxwriter calls and writes the file. writeBook first creates the
 * formats in the order of book.formats, so a cell's or merge's format index picks its lxw_format;
 * then, for each sheet, it applies sizes and page setup, merges, cells, charts and the filter, in
 * that order. A refused call becomes a LibraryFailure, which stavorWriteXlsx turns into the
 * library's error text, so the C entry reports failure through its return value.
 * applyLibraryFormat and applyLibrarySheetSetup can also be called on their own.
 */
#include "XlsxLibrary.h"

// Library calls only: the writer module, and the benchmark's floor without the rest of the program.

lxw_format* applyLibraryFormat(lxw_workbook* book, const LibraryFormat& f) {
    // Each call makes a new format, even for an equal LibraryFormat; font size and the four
    // borders are always set, the rest only when they differ from the defaults.
    lxw_format* format = workbook_add_format(book);
    if (!f.fontName.empty())
        format_set_font_name(format, f.fontName.c_str());
    format_set_font_size(format, f.fontSize);
    if (f.bold)
        format_set_bold(format);
    if (f.italic)
        format_set_italic(format);
    format_set_left(format, f.left);
    format_set_right(format, f.right);
    format_set_top(format, f.top);
    format_set_bottom(format, f.bottom);
    if (f.horizontal != LXW_ALIGN_NONE)
        format_set_align(format, f.horizontal);
    // The library takes vertical alignment through the same call, so both alignments can be set on
    // one format.
    if (f.vertical != LXW_ALIGN_NONE)
        format_set_align(format, f.vertical);
    if (f.wrap)
        format_set_text_wrap(format);
    if (f.rotation != 0)
        format_set_rotation(format, f.rotation);
    if (!f.numberFormat.empty())
        format_set_num_format(format, f.numberFormat.c_str());
    return format;
}

namespace {

lxw_error applySizes(lxw_worksheet* target, const LibrarySheetSetup& s) {
    // LXW_FALSE keeps rows without content visible.
    if (s.defaultRowHeight != LXW_DEF_ROW_HEIGHT)
        worksheet_set_default_row(target, s.defaultRowHeight, LXW_FALSE);
    // Each column is set on its own, with first and last column the same; the first refused call
    // ends the setup and its code is returned.
    for (const auto& [column, width] : s.columnWidths)
        if (const lxw_error e = worksheet_set_column(target, column, column, width, nullptr))
            return e;
    for (const auto& [row, height] : s.rowHeights)
        if (const lxw_error e = worksheet_set_row(target, row, height, nullptr))
            return e;
    return LXW_NO_ERROR;
}

lxw_error applyPageSetup(lxw_worksheet* target, const LibrarySheetSetup& s) {
    if (s.landscape)
        worksheet_set_landscape(target);
    else
        worksheet_set_portrait(target);
    worksheet_set_paper(target, s.paper);
    // The margins go in the order left, right, top, bottom, as LibrarySheetSetup keeps them.
    worksheet_set_margins(target, s.margins[0], s.margins[1], s.margins[2], s.margins[3]);
    if (s.centerHorizontally)
        worksheet_center_horizontally(target);
    if (s.hasPrintArea)
        if (const lxw_error e = worksheet_print_area(target, s.printArea[0], s.printColumns[0], s.printArea[1],
                                                     s.printColumns[1]))
            return e;
    // repeatedRows 2 repeats rows 0 and 1 on every printed page.
    if (s.repeatedRows > 0)
        if (const lxw_error e = worksheet_repeat_rows(target, 0, s.repeatedRows - 1))
            return e;
    // Fitting returns early: scale and manual breaks are not applied in this mode.
    if (s.fitToPages) {
        worksheet_fit_to_pages(target, 1, s.fitHeight);
        return LXW_NO_ERROR;
    }
    worksheet_set_print_scale(target, s.scale);
    if (s.breaks.empty())
        return LXW_NO_ERROR;
    // The library reads breaks up to a 0, so {40, 80} is passed as {40, 80, 0} from a copy,
    // leaving the setup itself unchanged.
    std::vector<lxw_row_t> rows = s.breaks;
    rows.push_back(0);
    return worksheet_set_h_pagebreaks(target, rows.data());
}

} // namespace

lxw_error applyLibrarySheetSetup(lxw_worksheet* target, const LibrarySheetSetup& setup) {
    // Page setup is tried only when every size was accepted.
    const lxw_error sizes = applySizes(target, setup);
    return sizes != LXW_NO_ERROR ? sizes : applyPageSetup(target, setup);
}

namespace {

// A refused call carries the library's reason out of the writing.
struct LibraryFailure {
    lxw_error code;
};

void check(lxw_error code) {
    if (code != LXW_NO_ERROR)
        throw LibraryFailure{code};
}

void writeCells(const LibraryBook& book, std::size_t index, lxw_worksheet* target,
                const std::vector<lxw_format*>& formats) {
    // The merge puts the top left cell's format on the whole range; the cells written after it
    // keep their own.
    for (const auto& [m, format] : book.sheets[index].merges)
        check(worksheet_merge_range(target, m.firstRow, m.firstColumn, m.lastRow, m.lastColumn, "", formats[format]));
    // Each cell's format index must lie within formats, which holds one entry per book.formats
    // element; the first refused write throws and ends the visit.
    book.forEachCell(index, [&](const LibraryCell& c) {
        lxw_format* format = formats[c.format];
        if (c.kind == LibraryCell::Number)
            check(worksheet_write_number(target, c.row, c.column, c.number, format));
        else if (c.kind == LibraryCell::Text)
            check(worksheet_write_string(target, c.row, c.column, c.text, format));
        else
            check(worksheet_write_blank(target, c.row, c.column, format));
    });
}

void setRange(lxw_chart_series* series, const std::string& sheet, const LibraryRange& r, bool categories) {
    // Both library calls take the same arguments, so one function pointer chooses between them.
    const auto set = categories ? chart_series_set_categories : chart_series_set_values;
    set(series, sheet.c_str(), r.firstRow, r.firstColumn, r.lastRow, r.lastColumn);
}

// The library copies every name and range it is given.
void writeCharts(lxw_workbook* book, lxw_worksheet* target, const LibrarySheet& sheet) {
    for (const LibraryChart& c : sheet.charts) {
        // A null chart is reported with the memory failure code.
        lxw_chart* chart = workbook_add_chart(book, c.type);
        if (!chart)
            throw LibraryFailure{LXW_ERROR_MEMORY_MALLOC_FAILED};
        chart_title_set_name(chart, c.title.c_str());
        chart_axis_set_name(chart->y_axis, c.valueAxisTitle.c_str());
        chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
        for (const LibraryChart::Series& s : c.series) {
            // The series starts without ranges; setRange then fills them in with this sheet's
            // name.
            lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
            if (!series)
                throw LibraryFailure{LXW_ERROR_MEMORY_MALLOC_FAILED};
            setRange(series, sheet.name, s.categories, true);
            setRange(series, sheet.name, s.values, false);
            chart_series_set_name(series, s.name.c_str());
            // A line through a single year has no length: without a mark the value would not show.
            if (c.type == LXW_CHART_LINE)
                chart_series_set_marker_type(series, LXW_CHART_MARKER_CIRCLE);
        }
        check(worksheet_insert_chart(target, c.row, c.column, chart));
    }
}

// Frees the workbook when writing throws before it is closed.
struct OpenWorkbook {
    lxw_workbook* book;
    ~OpenWorkbook() {
        if (book)
            lxw_workbook_free(book);
    }
};

void writeBook(const LibraryBook& book, const char* fileName) {
    lxw_workbook_options options{};
    // Zeroed options leave every choice to the library's defaults.
    OpenWorkbook file{workbook_new_opt(fileName, &options)};
    if (!file.book)
        throw LibraryFailure{LXW_ERROR_MEMORY_MALLOC_FAILED};
    std::vector<lxw_format*> formats;
    for (const LibraryFormat& format : book.formats)
        formats.push_back(applyLibraryFormat(file.book, format));
    for (std::size_t i = 0; i < book.sheets.size(); ++i) {
        const LibrarySheet& sheet = book.sheets[i];
        lxw_worksheet* target = workbook_add_worksheet(file.book, sheet.name.c_str());
        // A null sheet is reported with the sheet-name-length code.
        if (!target)
            throw LibraryFailure{LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED};
        check(applyLibrarySheetSetup(target, sheet.setup));
        writeCells(book, i, target, formats);
        writeCharts(file.book, target, sheet);
        if (const std::optional<LibraryRange>& f = sheet.autoFilter)
            check(worksheet_autofilter(target, f->firstRow, f->firstColumn, f->lastRow, f->lastColumn));
        // An activeSheet beyond the last index activates no sheet here.
        if (i == book.activeSheet)
            worksheet_activate(target);
    }
    // workbook_close frees the workbook whatever it returns.
    lxw_workbook* closing = std::exchange(file.book, nullptr);
    // The pointer was cleared first, so the destructor does not free it a second time when close
    // fails and check throws.
    check(workbook_close(closing));
}

} // namespace

extern "C" const char* stavorWriteXlsx(const LibraryBook& book, const char* fileName) {
    try {
        writeBook(book, fileName);
        return nullptr;
    } catch (const LibraryFailure& failure) {
        // Only LibraryFailure is caught here; the returned text is the library's own.
        return lxw_strerror(failure.code);
    }
}
