/*
 * Loads and stores one report table's row for a fixed title, matched on the six trimmed title
 * codes. load reads the row together with a dialect-specific row_version expression. store turns
 * every cell into a number, then either updates the loaded row only while its row_version still
 * matches or inserts a new row. When the update touches no row or the insert hits a unique key,
 * storedBy reads the change columns to name who stored the row, and a StoreConflict is thrown.
 * storedInteger and storedReader let cross-table rules read another table's stored column for the
 * same title.
 */
#include "ReportTableStore.h"

#include "TableDefinition.h"
#include "TableMessages.h"
#include "domain/db/Dialect.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"

#include <QDateTime>

#include <stdexcept>

namespace {

QString cellText(const SqlRow& row, const CellDefinition& cell) {
    if (row.isNull(cell.name))
        return {};
    if (isDecimal(cell.mask))
        return QString::number(row.real(cell.name), 'f', 1).replace(u'.', u',');
    return row.text(cell.name);
}

// There is one value per cell, in table.cells order. The insert binds its values by position, so
// this order must be the data table's column order.
QVariantList numbers(const TableDefinition& table, const CellTexts& cells) {
    QVariantList values;
    for (const CellDefinition& c : table.cells)
        values << (isDecimal(c.mask) ? QVariant(cells.decimal(c.name)) : QVariant(cells.integer(c.name)));
    return values;
}

// Every store marks the row unsent, so a changed row travels again with the next sending.
QVariantList unsent(const TableDefinition& table) {
    // send comes first and datesend after it, matching the order of both the update's assignments
    // and the insert's trailing columns.
    QVariantList values{false};
    if (table.hasDateSend())
        values << QStringLiteral("");
    return values;
}

const QString kAnotherUser = QStringLiteral("другим пользователем");

// "пользователем … в HH:mm" from the row's change columns; without an author, another user.
QString authorOf(const SqlRow& row) {
    const QString user = row.text(QStringLiteral("changed_by"));
    if (user.isEmpty())
        return kAnotherUser;
    const QString at = row.text(QStringLiteral("changed_at"));
    // Only the first 19 characters are parsed, so a fraction or suffix after the seconds does not
    // stop the parse. If parsing still fails, the raw text is shown.
    const QDateTime time = QDateTime::fromString(at.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QStringLiteral("пользователем %1 в %2").arg(user, time.isValid() ? time.toString(QStringLiteral("HH:mm")) : at);
}

} // namespace

QString PageLoad::mode() const { return found ? TableMessages::modeEdit() : TableMessages::modeNew(); }

ReportTableStore::ReportTableStore(SqlEngine& db, const TableTitle& title) : db_(db), title_(title) {}

// Each title column gets one placeholder, joined by "and". titleValues must bind the codes in the
// same column order.
QString ReportTableStore::titleCondition() {
    QStringList parts;
    for (const QString& column : Schema::titleColumns())
        parts << column + QStringLiteral("=?");
    return QStringLiteral(" where ") + parts.join(QStringLiteral(" and "));
}

// Trimming lets padded codes match the stored ones.
QVariantList ReportTableStore::titleValues(const TableTitle& title) {
    return {title.oblm.trimmed(), title.rnm.trimmed(), title.khm.trimmed(),
            title.kkhm.trimmed(), title.porm.trimmed(), title.godm.trimmed()};
}

// row_version is read along with the row, so a later update can require that the row is still
// unchanged.
PageLoad ReportTableStore::load(const TableDefinition& table, CellTexts& cells) {
    const SqlResult result = db_.select(QStringLiteral("SELECT *, %1 AS row_version FROM %2%3")
                                            .arg(rowVersion(db_), table.dataTable(), titleCondition()),
                                        titleValues(title_));
    if (result.isEmpty()) {
        // With no row, every cell shows 0 and the default PageLoad (found false) makes the next
        // store insert.
        cells.setAllZero();
        return {};
    }
    const SqlRow& row = result.first();
    for (const CellDefinition& c : table.cells)
        cells.setText(c.name, cellText(row, c));
    return {true, row.boolean(QStringLiteral("send")), row.text(QStringLiteral("row_version"))};
}

QString ReportTableStore::store(const TableDefinition& table, const CellTexts& cells, const PageLoad& loaded) {
    // Conversion runs before either statement, so a cell that cannot be read stops the save with
    // nothing written.
    const QVariantList values = numbers(table, cells);
    if (loaded.found) {
        update(table, values, loaded.version);
        return TableMessages::updated();
    }
    insert(table, values);
    return TableMessages::inserted();
}

// Only the change columns are read. No row means the row was deleted, which the caller reports
// differently from a change.
std::optional<QString> ReportTableStore::storedBy(const TableDefinition& table) {
    const SqlResult result = db_.select(QStringLiteral("SELECT %1 FROM %2%3")
                                            .arg(rowChangeColumns(db_), table.dataTable(), titleCondition()),
                                        titleValues(title_));
    if (result.isEmpty())
        return std::nullopt;
    return authorOf(result.first());
}

void ReportTableStore::update(const TableDefinition& table, const QVariantList& cellValues, const QString& version) {
    QStringList assignments;
    for (const QString& name : table.cellNames())
        assignments << name + QStringLiteral("=?");
    assignments << QStringLiteral("send=?");
    if (table.hasDateSend())
        assignments << QStringLiteral("datesend=?");
    // The SQL adds "and <row_version>=?" after the title condition, so only the exact row version
    // that was loaded matches.
    const QString sql = QStringLiteral("UPDATE %1 SET %2%3 and %4=?")
                            .arg(table.dataTable(), assignments.join(u','), titleCondition(), rowVersion(db_));
    // The bind order is cell values, send, datesend if present, the title codes, then the version,
    // matching the placeholders left to right. Zero rows affected means the row was changed or
    // deleted since loading.
    if (db_.execute(sql, cellValues + unsent(table) + titleValues(title_) + QVariantList{version}) > 0)
        return;
    // If a row still exists it was changed, and its author is named. If no row exists it was
    // deleted.
    const std::optional<QString> by = storedBy(table);
    throw StoreConflict(by ? TableMessages::changedMeanwhile(table.number, *by)
                           : TableMessages::deletedMeanwhile(table.number));
}

// The values are cells, then title codes, then send and datesend if present. For example, 35
// cells, 6 codes and send give :p1 to :p42.
void ReportTableStore::insert(const TableDefinition& table, const QVariantList& cellValues) {
    const QVariantList values = cellValues + titleValues(title_) + unsent(table);
    QStringList parameters;
    for (int i = 1; i <= values.size(); ++i)
        parameters << QStringLiteral(":p%1").arg(i);
    const QString sql = QStringLiteral("INSERT INTO ") + table.dataTable() + QStringLiteral(" VALUES(") +
                        parameters.join(u',') + u')';
    try {
        // A savepoint of its own: a server aborts the transaction around a failed statement.
        db_.transaction([&] { db_.execute(sql, values); });
    } catch (const SqlError& e) {
        // Only a unique-key violation means another user inserted first. Any other SQL error
        // propagates unchanged. If the row is gone again, "another user" is named.
        if (e.kind() != SqlError::Kind::UniqueKey)
            throw;
        throw StoreConflict(TableMessages::storedMeanwhile(table.number, storedBy(table).value_or(kAnotherUser)));
    }
}

qint64 ReportTableStore::storedInteger(int table, const QString& column) {
    // The column name is spliced into the SQL text, not bound, so it must first match one of the
    // table's data columns (ignoring case).
    if (!Schema::dataColumns(table).contains(column, Qt::CaseInsensitive))
        throw std::invalid_argument("no column " + column.toStdString());
    const SqlResult result = db_.select(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") +
                                            Schema::dataTable(table) + titleCondition(),
                                        titleValues(title_));
    return result.isEmpty() ? 0 : result.first().integer(column);
}

StoredReader ReportTableStore::storedReader() {
    // The lambda captures this, so the reader must not be used after the store is gone.
    return [this](int table, const QString& column) { return storedInteger(table, column); };
}
