#include "XlsxLibrary.h"

// Library calls only: the benchmark's floor is built from this file without the rest of the program.

lxw_format* applyLibraryFormat(lxw_workbook* book, const LibraryFormat& f) {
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
    if (s.defaultRowHeight != LXW_DEF_ROW_HEIGHT)
        worksheet_set_default_row(target, s.defaultRowHeight, LXW_FALSE);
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
    worksheet_set_margins(target, s.margins[0], s.margins[1], s.margins[2], s.margins[3]);
    if (s.centerHorizontally)
        worksheet_center_horizontally(target);
    if (s.hasPrintArea)
        if (const lxw_error e = worksheet_print_area(target, s.printArea[0], s.printColumns[0], s.printArea[1],
                                                     s.printColumns[1]))
            return e;
    if (s.repeatedRows > 0)
        if (const lxw_error e = worksheet_repeat_rows(target, 0, s.repeatedRows - 1))
            return e;
    if (s.fitToPages) {
        worksheet_fit_to_pages(target, 1, s.fitHeight);
        return LXW_NO_ERROR;
    }
    worksheet_set_print_scale(target, s.scale);
    if (s.breaks.empty())
        return LXW_NO_ERROR;
    std::vector<lxw_row_t> rows = s.breaks;
    rows.push_back(0);
    return worksheet_set_h_pagebreaks(target, rows.data());
}

} // namespace

lxw_error applyLibrarySheetSetup(lxw_worksheet* target, const LibrarySheetSetup& setup) {
    const lxw_error sizes = applySizes(target, setup);
    return sizes != LXW_NO_ERROR ? sizes : applyPageSetup(target, setup);
}
