/*
 * Reads a region's sent file and refuses the whole file at the first problem by throwing
 * SourceError with the native path. The size is checked before the file is opened, then the layout
 * of all eleven tables (districts, farms, nine report tables), then each table's rows for
 * conversion problems and, in report tables, repeated titles. Only after every table is read does
 * settleRegionAndYear derive the single region and year from the codes and look the region up in
 * spobl, so a returned RegionFile always carries a checked region, year and name.
 */
#include "RegionFile.h"

#include "domain/db/SqlEngine.h"
#include "domain/exchange/SourceLayouts.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <set>

namespace {

// A sent file holds one region's year: 50,000 titles a year is beyond the largest region, and such
// a file stays far below the size bound. Past either a file is refused before it costs minutes
// and gigabytes.
constexpr std::size_t kMaxTableRows = 50000;
constexpr qint64 kMaxFileMegabytes = 512;

// Marked noreturn so callers can go on as if the check passed; the message reads "В файле <path>
// <what>."
[[noreturn]] void refuse(const QString& path, const QString& what) {
    throw SourceError(QStringLiteral("В файле %1 %2.").arg(QDir::toNativeSeparators(path), what));
}

// kMaxTableRows is handed to readRows as the bound; the first row with a non-empty problem refuses
// the file, so a returned vector holds only rows without problems.
std::vector<SourceRow> readChecked(TableSource& source, const SourceTableSpec& table) {
    std::vector<SourceRow> rows = readRows(source, table, kMaxTableRows);
    for (const SourceRow& row : rows)
        if (!row.problem.isEmpty())
            refuse(source.filePath(), rowPlace(table, row) + QStringLiteral(": ") + row.problem);
    return rows;
}

// The six title codes of a report row, "56,1,3,22,2,2026".
QString titleKey(const SourceTableSpec& table, const SourceRow& row) {
    // The six codes are read from the six consecutive columns starting at oblm, so the layout must
    // keep them adjacent.
    const int first = int(table.columnNames().indexOf(QStringLiteral("oblm")));
    QStringList key;
    for (int i = first; i < first + 6; ++i)
        key << row.values.at(i).toString();
    return key.join(u',');
}

// A title twice would be summed twice: refused before the engine's unique index meets it.
void requireSingleTitles(const QString& path, const SourceTableSpec& table, const std::vector<SourceRow>& rows) {
    // Each call has its own set, so only a title repeated within one table is refused; the same
    // title in two tables is allowed.
    QSet<QString> seen;
    for (const SourceRow& row : rows) {
        const QString key = titleKey(table, row);
        if (seen.contains(key))
            refuse(path, rowPlace(table, row) + QStringLiteral(": титул ") + key + QStringLiteral(" уже встречался"));
        seen.insert(key);
    }
}

void collectCodes(const SourceTableSpec& table, const std::vector<SourceRow>& rows, const QString& column,
                  std::set<qint64>& codes) {
    // Values go through toLongLong into a set, so a code repeated over many rows counts once.
    const int at = int(table.columnNames().indexOf(column));
    for (const SourceRow& row : rows)
        codes.insert(row.values.at(at).toLongLong());
}

QString listed(const std::set<qint64>& codes) {
    QStringList texts;
    for (qint64 c : codes)
        texts << QString::number(c);
    return texts.join(QStringLiteral(", "));
}

void settleRegionAndYear(SqlEngine& db, const QString& path, RegionFile& file) {
    std::set<qint64> regions;
    std::set<qint64> years;
    // Regions come from kodr of districts and farms and oblm of the report tables; years only from
    // godm of the report tables, so a file with districts and farms but no report rows is refused
    // below.
    collectCodes(SourceLayouts::districts(), file.districts, QStringLiteral("kodr"), regions);
    collectCodes(SourceLayouts::farms(), file.farms, QStringLiteral("kodr"), regions);
    for (int t = 1; t <= 9; ++t) {
        collectCodes(SourceLayouts::reportTable(t), file.tables.at(size_t(t - 1)), QStringLiteral("oblm"), regions);
        collectCodes(SourceLayouts::reportTable(t), file.tables.at(size_t(t - 1)), QStringLiteral("godm"), years);
    }
    // For example, districts with kodr 56 and a table row with oblm 57 give {56, 57} and the text
    // "(56, 57)".
    if (regions.size() > 1)
        refuse(path, QStringLiteral("строки разных регионов (%1): файл должен быть одного региона").arg(listed(regions)));
    if (years.size() > 1)
        refuse(path, QStringLiteral("таблицы разных лет (%1): файл должен быть одного года").arg(listed(years)));
    if (years.empty())
        refuse(path, QStringLiteral("нет строк таблиц tmjs1 … tmjs9: год сбора не определить"));
    // Once years is non-empty, some report row has added its oblm, so regions is non-empty too and
    // begin() is valid.
    file.region = *regions.begin();
    file.year = int(*years.begin());
    const SqlResult known = db.select(QStringLiteral("SELECT im FROM spobl WHERE kod=?"), {file.region});
    if (known.isEmpty())
        refuse(path, QStringLiteral("регион с кодом %1, которого нет в справочнике регионов").arg(file.region));
    file.regionName = known.first().text(QStringLiteral("im"));
}

} // namespace

// Counts distinct titles over all nine tables, so a title present in Tables 1 and 3 counts once.
int RegionFile::titleCount() const {
    QSet<QString> titles;
    for (int t = 1; t <= 9; ++t)
        for (const SourceRow& row : tables.at(size_t(t - 1)))
            titles.insert(titleKey(SourceLayouts::reportTable(t), row));
    return int(titles.size());
}

QList<SourceTableSpec> regionFileLayout() {
    QList<SourceTableSpec> layout{SourceLayouts::districts(), SourceLayouts::farms()};
    for (int t = 1; t <= 9; ++t)
        layout << SourceLayouts::reportTable(t);
    return layout;
}

RegionFile readRegionFile(SqlEngine& db, const QString& path) {
    // Whole megabytes rounded down: a file of 511.9 MB passes, one of exactly 512 MB is refused.
    const qint64 megabytes = QFileInfo(path).size() / (1024 * 1024);
    if (megabytes >= kMaxFileMegabytes)
        throw SourceError(QStringLiteral("Файл %1 слишком велик для файла региона: %2 МБ, допустимо меньше %3 МБ.")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(megabytes)
                              .arg(kMaxFileMegabytes));
    const std::unique_ptr<TableSource> source = openTableSource(path);
    // The layout is checked before any rows are read, so a missing table or column stops the read
    // early.
    requireLayout(*source, regionFileLayout());
    RegionFile file;
    file.districts = readChecked(*source, SourceLayouts::districts());
    file.farms = readChecked(*source, SourceLayouts::farms());
    for (int t = 1; t <= 9; ++t) {
        file.tables.at(size_t(t - 1)) = readChecked(*source, SourceLayouts::reportTable(t));
        requireSingleTitles(path, SourceLayouts::reportTable(t), file.tables.at(size_t(t - 1)));
    }
    // Runs last, after every table is read and checked.
    settleRegionAndYear(db, path, file);
    return file;
}
