/*
 * Replays recorded libxlsxwriter call arguments and stores them in a file of their own.
 * writePlainWorkbook creates every format first, so that cells and merges can name a format by its
 * index, then builds each sheet from its setup, its merges and its cells. savePlainWorkbook and
 * loadPlainWorkbook share one set of transfer templates, run by a Stream over a Writing or a
 * Reading byte buffer, so the fields are written and read in the same order. Loading reads the
 * whole file first and then decodes it, and it succeeds only when every byte is used and no read
 * runs past the end.
 */
#include "PlainWorkbook.h"

#include <cstdio>
#include <cstring>
#include <type_traits>

bool writePlainWorkbook(const PlainWorkbook& plain, const std::string& path) {
    lxw_workbook* file = workbook_new(path.c_str());
    if (!file)
        return false;
    std::vector<lxw_format*> formats;
    for (const LibraryFormat& f : plain.formats)
        formats.push_back(applyLibraryFormat(file, f));
    // Refusals are gathered rather than returned at once, so every sheet is still built and the
    // workbook is still closed.
    bool accepted = true;
    for (size_t i = 0; i < plain.sheets.size(); ++i) {
        const PlainSheet& sheet = plain.sheets[i];
        lxw_worksheet* target = workbook_add_worksheet(file, sheet.name.c_str());
        accepted &= applyLibrarySheetSetup(target, sheet.setup) == LXW_NO_ERROR;
        for (const PlainMerge& m : sheet.merges)
            accepted &= worksheet_merge_range(target, m.firstRow, m.firstColumn, m.lastRow, m.lastColumn, "",
                                              formats[m.format]) == LXW_NO_ERROR;
        for (const PlainCell& c : sheet.cells) {
            lxw_format* format = formats[c.format];
            if (c.kind == PlainCell::Number)
                worksheet_write_number(target, c.row, c.column, c.number, format);
            else if (c.kind == PlainCell::Text)
                worksheet_write_string(target, c.row, c.column, c.text.c_str(), format);
            else
                worksheet_write_blank(target, c.row, c.column, format);
        }
        // activeSheet is compared with the sheet's position in plain.sheets, so a value that
        // matches no sheet activates none.
        if (int(i) == plain.activeSheet)
            worksheet_activate(target);
    }
    // workbook_close is evaluated before accepted, so the library's workbook is always closed and
    // freed, even after a refused call.
    return workbook_close(file) == LXW_NO_ERROR && accepted;
}

namespace {

// Each record's fields in one order, for writing and for reading.
template <class IO> void transfer(IO& io, LibraryFormat& f) {
    // The order of this list is the file's layout, and the same list drives both saving and
    // loading, so a field added here stays in step on both sides.
    io(f.fontName), io(f.fontSize), io(f.bold), io(f.italic), io(f.left), io(f.right), io(f.top), io(f.bottom);
    io(f.horizontal), io(f.vertical), io(f.wrap), io(f.rotation), io(f.numberFormat);
}

template <class IO> void transfer(IO& io, LibrarySheetSetup& s) {
    io(s.defaultRowHeight), io(s.columnWidths), io(s.rowHeights), io(s.landscape), io(s.paper), io(s.margins);
    io(s.centerHorizontally), io(s.hasPrintArea), io(s.printArea), io(s.printColumns), io(s.repeatedRows);
    io(s.fitToPages), io(s.fitHeight), io(s.scale), io(s.breaks);
}

template <class IO> void transfer(IO& io, PlainCell& c) {
    io(c.row), io(c.column), io(c.kind), io(c.number), io(c.text), io(c.format);
}

template <class IO> void transfer(IO& io, PlainSheet& s) { io(s.name), io(s.setup), io(s.merges), io(s.cells); }

template <class IO> void transfer(IO& io, PlainWorkbook& b) { io(b.formats), io(b.sheets), io(b.activeSheet); }

// The fields one after another in the machine's own layout: the file never leaves the run.
template <class Bytes> struct Stream {
    // Plain values are copied as raw bytes, while records recurse into their transfer list;
    // std::string and std::vector take the more specific overloads below.
    template <class T> void operator()(T& value) {
        if constexpr (std::is_trivially_copyable_v<T>)
            bytes.move(&value, sizeof value);
        else
            transfer(*this, value);
    }
    // The text is stored as a 32-bit length followed by its bytes; when reading, the length
    // written into size comes from the file.
    void operator()(std::string& text) {
        std::uint32_t size = std::uint32_t(text.size());
        (*this)(size);
        // After a failed read the length is garbage, so the text is emptied instead of being sized
        // from it.
        text.resize(bytes.ok() ? size : 0);
        bytes.move(text.data(), text.size());
    }
    template <class T> void operator()(std::vector<T>& items) {
        std::uint32_t size = std::uint32_t(items.size());
        (*this)(size);
        items.resize(bytes.ok() ? size : 0);
        for (T& item : items)
            (*this)(item);
    }
    template <class A, class B> void operator()(std::pair<A, B>& pair) { (*this)(pair.first), (*this)(pair.second); }

    Bytes bytes;
};

// ok is always true here, so the sizes come from the values that are being written.
struct Writing {
    std::string data;
    bool ok() const { return true; }
    void move(const void* from, size_t size) { data.append(static_cast<const char*>(from), size); }
};

// good latches false at the first read past the end, and next still advances, so a short file can
// never pass the final check.
struct Reading {
    std::string data;
    size_t next = 0;
    bool good = true;
    bool ok() const { return good; }
    void move(void* to, size_t size) {
        good = good && next + size <= data.size();
        if (good)
            std::memcpy(to, data.data() + next, size);
        next += size;
    }
};

} // namespace

bool savePlainWorkbook(const PlainWorkbook& book, const std::string& path) {
    Stream<Writing> out;
    out(const_cast<PlainWorkbook&>(book)); // writing only reads it
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // The byte count is checked before fclose, and fclose still runs when fewer bytes were
    // written.
    const bool written = std::fwrite(out.bytes.data.data(), 1, out.bytes.data.size(), file) == out.bytes.data.size();
    return std::fclose(file) == 0 && written;
}

bool loadPlainWorkbook(PlainWorkbook& book, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    Stream<Reading> in;
    char buffer[1 << 16];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        in.bytes.data.append(buffer, read);
    std::fclose(file);
    in(book);
    // Leftover bytes are rejected as well, so a file with a different layout fails even when it is
    // long enough.
    return in.bytes.ok() && in.bytes.next == in.bytes.data.size();
}
