/*
 * Applies source rows to the working database's table of the same name, matching them by key. The
 * constructor builds three parameterised statements once per table: a key look-up, an insert of
 * all columns, and an update of all columns at a matching key. merge applies one row with them.
 * mergeByKey runs merge over a whole row list with updates on and reports progress.
 */
#include "KeyedMerge.h"

#include "domain/db/SqlEngine.h"

namespace {

// {"a","b"} with " AND " gives "a=? AND b=?".
QString assignments(const QStringList& columns, const QString& separator) {
    QStringList parts;
    for (const QString& c : columns)
        parts << c + QStringLiteral("=?");
    return parts.join(separator);
}

} // namespace

KeyedMerge::KeyedMerge(SqlEngine& db, const SourceTableSpec& table) : db_(db) {
    const QStringList columns = table.columnNames();
    for (const QString& key : table.keys)
        keyPositions_ << int(columns.indexOf(key));
    const QString where = QStringLiteral(" WHERE ") + assignments(table.keys, QStringLiteral(" AND "));
    QStringList marks;
    marks.fill(QStringLiteral("?"), columns.size());
    lookUp_ = QStringLiteral("SELECT 1 FROM ") + table.name + where;
    insert_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table.name, columns.join(u','), marks.join(u','));
    // The update binds all column values and then the key values, in the order row.values +
    // keyOf(row) supplies them.
    update_ = QStringLiteral("UPDATE %1 SET %2").arg(table.name, assignments(columns, QStringLiteral(","))) + where;
}

QVariantList KeyedMerge::keyOf(const SourceRow& row) const {
    QVariantList key;
    for (int position : keyPositions_)
        key << row.values.at(position);
    return key;
}

bool KeyedMerge::keyExists(const SourceRow& row) { return !db_.select(lookUp_, keyOf(row)).isEmpty(); }

KeyedMerge::Outcome KeyedMerge::merge(const SourceRow& row, bool updateExisting) {
    // An update finds a known key and changes its rows in one statement.
    if (updateExisting && db_.execute(update_, row.values + keyOf(row)) > 0)
        return Outcome::Updated;
    // Without updating, an existing key leaves the local row unchanged and writes nothing.
    if (!updateExisting && keyExists(row))
        return Outcome::Kept;
    db_.execute(insert_, row.values);
    return Outcome::Inserted;
}

int mergeByKey(SqlEngine& db, const SourceTableSpec& table, const std::vector<SourceRow>& rows, std::size_t step,
               const std::function<void(std::size_t done)>& done) {
    KeyedMerge merge(db, table);
    int inserted = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Only true inserts are counted; updated rows are not. step must be above zero. With step
        // 10000 and 25000 rows, done is called at 10000 and 20000 only, not at the end.
        inserted += merge.merge(rows[i], true) == KeyedMerge::Outcome::Inserted ? 1 : 0;
        if ((i + 1) % step == 0)
            done(i + 1);
    }
    return inserted;
}
