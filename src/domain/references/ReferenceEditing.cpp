/*
 * Checks, reads and writes rows of the editable reference books according to their BookEditing
 * rules. A row arrives as the texts of editing.columns in order. checkedValues trims it and
 * validates the code columns; then, inside one transaction, checkRow refuses a duplicate key or a
 * missing parent before the INSERT or UPDATE runs, and stored binds code columns as integers. Keys
 * travel as string lists in editing.key order: bookRowKey reads them from a view row, typedRowKey
 * derives them from typed values, and update, delete and openEditRows bind them back.
 */
#include "ReferenceEditing.h"

#include "domain/db/SqlEngine.h"

#include <QRegularExpression>

namespace {

// Looks in addColumns before the view's columns and takes the first non-empty caption; when there
// is none, as in improvingBreeds, the raw field name is shown.
QString captionOf(const ReferenceBook& book, const QString& field) {
    for (const QList<BookColumn>& columns : {book.editing.addColumns, book.view.columns})
        for (const BookColumn& c : columns)
            if (c.field == field && !c.caption.isEmpty())
                return c.caption;
    return field;
}

// {kodr, kodraj} gives "kodr=? and kodraj=?"; callers bind the values in the same order.
QString conditionOf(const QStringList& columns) {
    QStringList parts;
    for (const QString& c : columns)
        parts << c + QStringLiteral("=?");
    return parts.join(QStringLiteral(" and "));
}

// Every name must be one of editing.columns; its position there picks the value.
QVariantList keyValues(const BookEditing& editing, const QStringList& columns, const QStringList& values) {
    QVariantList picked;
    for (const QString& c : columns)
        picked << values.at(editing.columns.indexOf(c));
    return picked;
}

bool exists(SqlEngine& db, const QString& table, const QStringList& columns, const QVariantList& values) {
    return !db.select(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE ") + conditionOf(columns),
                      values)
                .isEmpty();
}

QStringList checkedValues(const ReferenceBook& book, const QStringList& values) {
    const BookEditing& e = book.editing;
    // A wrong width is a program error, thrown as std::invalid_argument rather than as a user
    // message.
    if (values.size() != e.columns.size())
        throw std::invalid_argument("reference row of the wrong width");
    // A code must be 1 to 9 digits after trimming, which keeps it below 10^9. "007" passes, while
    // "-5", "1.5" and a ten-digit number are refused; columns that are not codes are only trimmed
    // and may be empty.
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,9}$"));
    QStringList trimmed;
    for (const QString& v : values)
        trimmed << v.trimmed();
    for (const QString& code : e.codes) {
        const QString& v = trimmed.at(e.columns.indexOf(code));
        if (v.isEmpty())
            throw ReferenceError(QStringLiteral("Не заполнено поле «%1».").arg(captionOf(book, code)));
        if (!wholeNumber.match(v).hasMatch())
            throw ReferenceError(QStringLiteral("В поле «%1» должно быть целое число без знака, а не «%2».")
                                     .arg(captionOf(book, code), v));
    }
    return trimmed;
}

QString keyText(const ReferenceBook& book, const QVariantList& key) {
    QStringList parts;
    for (int i = 0; i < key.size(); ++i)
        parts << QStringLiteral("%1 %2").arg(captionOf(book, book.editing.key.at(i)), key.at(i).toString());
    return parts.join(QStringLiteral(", "));
}

void checkRow(SqlEngine& db, const ReferenceBook& book, const QStringList& values, const QStringList& oldKey) {
    const BookEditing& e = book.editing;
    const QVariantList key = keyValues(e, e.key, values);
    // When editing, an unchanged key would find the row itself, so the duplicate query is skipped.
    // A changed code, or an add (empty oldKey), runs it; the parent check runs in both cases.
    const bool sameKey = !oldKey.isEmpty() && QVariantList(oldKey.begin(), oldKey.end()) == key;
    if (!sameKey && exists(db, book.table, e.key, key))
        throw ReferenceError(QStringLiteral("Запись с такими кодами уже есть в справочнике (%1).")
                                 .arg(keyText(book, key)));
    if (e.parentTable.isEmpty())
        return;
    const QVariantList parent = keyValues(e, e.parentKey, values);
    if (!exists(db, e.parentTable, e.parentColumns, parent)) {
        QString message = e.parentMissing;
        // Each arg fills the lowest remaining placeholder, so the parent values land in parentKey
        // order.
        for (const QVariant& v : parent)
            message = message.arg(v.toString());
        throw ReferenceError(message);
    }
}

QVariantList stored(const ReferenceBook& book, const QStringList& values) {
    QVariantList bound;
    for (int i = 0; i < values.size(); ++i) {
        // Code columns are bound as qlonglong, so "007" is stored as 7; the rest are bound as
        // text.
        const bool code = book.editing.codes.contains(book.editing.columns.at(i));
        bound << (code ? QVariant(values.at(i).toLongLong()) : QVariant(values.at(i)));
    }
    return bound;
}

QVariantList boundKey(const QStringList& key) { return QVariantList(key.begin(), key.end()); }

} // namespace

SqlResult openBookView(SqlEngine& db, const BookView& view) { return db.select(view.query); }

QList<BookColumn> editingColumns(const ReferenceBook& book) {
    return book.editing.addQuery.isEmpty() ? book.view.columns : book.editing.addColumns;
}

std::optional<SqlResult> openAddRows(SqlEngine& db, const ReferenceBook& book) {
    if (book.editing.addQuery.isEmpty())
        return std::nullopt;
    return db.select(book.editing.addQuery);
}

SqlResult openEditRows(SqlEngine& db, const ReferenceBook& book, const QStringList& key) {
    const BookEditing& e = book.editing;
    if (e.addQuery.isEmpty())
        return openBookView(db, book.view);
    // Selects only the row of the given key, with editing.columns in order; key must be in
    // editing.key order, as bookRowKey returns it.
    return db.select(QStringLiteral("SELECT ") + e.columns.join(u',') + QStringLiteral(" FROM ") + book.table +
                         QStringLiteral(" WHERE ") + conditionOf(e.key),
                     boundKey(key));
}

int searchBookRow(const SqlResult& rows, const ReferenceBook& book, const QString& text) {
    const QString wanted = text.trimmed();
    // The first match wins; both sides are trimmed and case is ignored.
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].text(book.searchColumn).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList bookRowKey(const ReferenceBook& book, const SqlRow& row) {
    QStringList key;
    for (const QString& c : book.editing.key)
        key << row.text(c).trimmed();
    return key;
}

QStringList typedRowKey(const ReferenceBook& book, const QStringList& values) {
    // Runs the same checks and conversion as addBookRow, so a typed "007" yields "7", the text of
    // the integer that will be stored; it throws ReferenceError wherever add would.
    const QVariantList bound = stored(book, checkedValues(book, values));
    QStringList key;
    for (const QString& c : book.editing.key)
        key << bound.at(book.editing.columns.indexOf(c)).toString();
    return key;
}

void addBookRow(SqlEngine& db, const ReferenceBook& book, const QStringList& values) {
    // Checked before the transaction opens, so malformed input never reaches the database; the
    // duplicate and parent checks run inside the transaction together with the insert.
    const QStringList row = checkedValues(book, values);
    db.transaction([&] {
        checkRow(db, book, row, {});
        QStringList marks;
        // One placeholder per column, e.g. "?,?,?" for districts.
        marks.fill(QStringLiteral("?"), row.size());
        db.execute(QStringLiteral("INSERT INTO ") + book.table + u'(' + book.editing.columns.join(u',') +
                       QStringLiteral(") VALUES(") + marks.join(u',') + u')',
                   stored(book, row));
    });
}

void updateBookRow(SqlEngine& db, const ReferenceBook& book, const QStringList& key, const QStringList& values) {
    const QStringList row = checkedValues(book, values);
    db.transaction([&] {
        checkRow(db, book, row, key);
        QStringList assignments;
        // Every column is set, key columns included, so a row can take a new key. The bound values
        // are the new row followed by the old key for the WHERE.
        for (const QString& c : book.editing.columns)
            assignments << c + QStringLiteral("=?");
        const int changed = db.execute(QStringLiteral("UPDATE ") + book.table + QStringLiteral(" SET ") +
                                           assignments.join(u',') + QStringLiteral(" WHERE ") +
                                           conditionOf(book.editing.key),
                                       stored(book, row) + boundKey(key));
        // Zero changed rows means the old key is no longer there. The throw leaves the
        // transaction's lambda, and the message names the old key.
        if (changed != 1)
            throw ReferenceError(QStringLiteral("Изменяемая запись не найдена в справочнике (%1): её могли удалить.")
                                     .arg(keyText(book, boundKey(key))));
    });
}

bool deleteBookRow(SqlEngine& db, const ReferenceBook& book, const QStringList& key) {
    int deleted = 0;
    db.transaction([&] {
        deleted = db.execute(QStringLiteral("DELETE FROM ") + book.table + QStringLiteral(" WHERE ") +
                                 conditionOf(book.editing.key),
                             boundKey(key));
    });
    // True when at least one row matched the key.
    return deleted > 0;
}
