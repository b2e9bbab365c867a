/*
 * Describes the source tables that import and receiving read: each table's name, key columns, and
 * columns with their value kinds. Some columns are also marked as region codes, and some layouts
 * get the send and datesend columns. Column order here is the order in which row values are held
 * and inserted. Each layout is built once in a function-local static and returned by reference.
 */
#include "SourceLayouts.h"

#include "domain/db/Schema.h"

namespace {

// Appends in list order; the resulting column order is the order of row.values and of KeyedMerge's
// statements.
void add(SourceTableSpec& shape, std::initializer_list<const char*> names, ValueKind kind) {
    for (const char* name : names)
        shape.columns.append({QLatin1String(name), kind});
}

using Names = std::initializer_list<const char*>;

// Keys are recorded separately and add no columns; codes come before texts, so spobl has columns
// kod, kodb, im.
SourceTableSpec book(const char* name, Names keys, Names codes, Names texts) {
    SourceTableSpec shape{QLatin1String(name), {}, {}};
    for (const char* key : keys)
        shape.keys << QLatin1String(key);
    add(shape, codes, ValueKind::Code);
    add(shape, texts, ValueKind::Text);
    return shape;
}

// The column of the region's code, whose value may not be the country's.
SourceTableSpec regionCoded(SourceTableSpec shape, const char* column) {
    // Marks every column with that name, and none when no column has it.
    for (SourceColumn& c : shape.columns)
        if (c.name == QLatin1String(column))
            c.regionCode = true;
    return shape;
}

SourceTableSpec withSending(SourceTableSpec shape, bool hasDateSend) {
    // send is appended after all other columns, and datesend last when present.
    add(shape, {"send"}, ValueKind::Flag);
    if (hasDateSend)
        add(shape, {"datesend"}, ValueKind::Text);
    return shape;
}

SourceTableSpec makeReportTable(int t) {
    // The title columns are the key; number columns come first, then the title columns as codes,
    // then send/datesend, with oblm marked as a region code.
    SourceTableSpec shape{Schema::dataTable(t), Schema::titleColumns(), {}};
    for (const QString& column : Schema::dataColumns(t))
        shape.columns.append({column, ValueKind::Number});
    for (const QString& column : Schema::titleColumns())
        shape.columns.append({column, ValueKind::Code});
    return withSending(regionCoded(shape, "oblm"), Schema::hasDateSend(t));
}

} // namespace

namespace SourceLayouts {

const QList<SourceTableSpec>& referenceBooks() {
    static const QList<SourceTableSpec> books{
        regionCoded(book("spobl", {"kod"}, {"kod"}, {"kodb", "im"}), "kod"),
        book("sppor", {"kod"}, {"gr", "kod"}, {"im", "kodb", "udl1", "gru", "stj", "grj"}),
        book("sklin", {"kod"}, {"gr", "kod"}, {"im", "gkp"}),
        book("kodup", {"kodup"}, {"kodup"}, {"kodu"}),
        book("kodst", {"kodr"}, {"kodr"}, {"im"}),
        book("kodkx", {"kkx"}, {"kkx"}, {"imy"}),
        book("kodkb", {"kodr"}, {"kodr"}, {"im"}),
    };
    return books;
}

const SourceTableSpec& districts() {
    static const SourceTableSpec shape =
        withSending(regionCoded(book("kodra", {"kodr", "kodraj"}, {"kodr", "kodraj"}, {"im"}), "kodr"), true);
    return shape;
}

const SourceTableSpec& farms() {
    static const SourceTableSpec shape =
        withSending(regionCoded(book("kodxoz", {"kodr", "kodraj", "kodx"}, {"kodr", "kodraj", "kodx"}, {"im"}), "kodr"),
                    true);
    return shape;
}

const SourceTableSpec& settings() {
    // No keys; the columns are cobl then god, the order takeSettings inserts them in.
    static const SourceTableSpec shape = regionCoded(book("k1obl", {}, {"cobl"}, {"god"}), "cobl");
    return shape;
}

const SourceTableSpec& reportTable(int t) {
    // All report layouts are built together on the first call.
    static const QList<SourceTableSpec> tables = [] {
        QList<SourceTableSpec> all;
        for (int i = 1; i <= Schema::kReportTableCount; ++i)
            all << makeReportTable(i);
        return all;
    }();
    // t runs from 1 to kReportTableCount, stored at index t - 1.
    return tables.at(t - 1);
}

} // namespace SourceLayouts
