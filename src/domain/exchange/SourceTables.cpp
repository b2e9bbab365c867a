/*
 * Reads tables from a TableSource into rows of converted values. requireLayout checks first that
 * every listed table and column exists. readRows then fetches a table's columns in spec order and
 * converts each value by its column's ValueKind. Conversion itself never throws: a bad value
 * becomes null and the row records its first problem text, so each caller decides row by row. Only
 * a missing layout or an over-long table throws SourceError, naming the file by its native path.
 */
#include "SourceTables.h"

#include "domain/db/Schema.h"

#include <QDir>
#include <optional>
#include <cmath>

namespace {

// Names match regardless of case, so a source table "SPOBL" satisfies a spec naming "spobl".
bool containsName(const QStringList& names, const QString& name) { return names.contains(name, Qt::CaseInsensitive); }

// Null, or text that is empty after trimming such as "  ", counts as blank.
bool isBlank(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// Whole numbers stored as reals read without a fraction.
QString plainText(const QVariant& v) {
    // Only doubles are rewritten: 7.0 reads "7", while 7.5 or a magnitude of 1e15 or more keeps
    // QVariant's own text, which also keeps the qint64 cast in range.
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
    }
    return v.toString();
}

// A real 7.0 becomes "7" through plainText and parses; "07" parses as 7; "7.5" or "A1" gives
// nullopt.
std::optional<qint64> codeValue(const QVariant& v) {
    bool ok = false;
    const QString text = plainText(v).trimmed();
    const qint64 n = text.toLongLong(&ok);
    if (ok)
        return n;
    return std::nullopt;
}

std::optional<double> numberValue(const QVariant& v) {
    bool ok = false;
    // A decimal comma is accepted, so "3,5" gives 3.5; infinite or NaN results are refused.
    const double d = plainText(v).trimmed().replace(u',', u'.').toDouble(&ok);
    if (ok && std::isfinite(d))
        return d;
    return std::nullopt;
}

std::optional<bool> flagValue(const QVariant& v) {
    // A null flag reads as false, not as a problem.
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString s = plainText(v).trimmed().toLower();
    // Besides 1, -1 is also accepted as true; anything else not listed, such as "yes" or "2",
    // gives nullopt.
    if (s == u"true" || s == u"1" || s == u"-1")
        return true;
    if (s.isEmpty() || s == u"false" || s == u"0")
        return false;
    return std::nullopt;
}

// The converted value, or a problem text.
QVariant convert(const QVariant& raw, const SourceColumn& column, bool isKey, QString& problem) {
    // Text columns never report a problem; a null becomes an empty string.
    if (column.kind == ValueKind::Text)
        return raw.isNull() ? QString() : plainText(raw);
    // Flags are handled before the blank test, so an empty or whitespace-only flag becomes false
    // rather than null.
    if (column.kind == ValueKind::Flag) {
        if (const auto flag = flagValue(raw))
            return *flag;
        problem = QStringLiteral("значение «%1» в столбце %2 не является признаком").arg(raw.toString(), column.name);
        return {};
    }
    // A blank code or number becomes null, and that is a problem only in a key column.
    if (isBlank(raw)) {
        if (isKey)
            problem = QStringLiteral("пустое значение ключа %1").arg(column.name);
        return {};
    }
    if (column.kind == ValueKind::Code) {
        const auto code = codeValue(raw);
        // The reserved country code still returns as a value but with a problem set, so the row is
        // refused while the value stays visible.
        if (code && column.regionCode && *code == Schema::kCountryRegionCode)
            problem = QStringLiteral("код региона %1 в столбце %2 отведён итогам по всем регионам")
                          .arg(*code)
                          .arg(column.name);
        if (code)
            return *code;
        problem = QStringLiteral("код «%1» в столбце %2 не является числом").arg(raw.toString(), column.name);
        return {};
    }
    if (const auto number = numberValue(raw))
        return *number;
    problem = QStringLiteral("значение «%1» в столбце %2 не является числом").arg(raw.toString(), column.name);
    return {};
}

} // namespace

// Column order here is the order readRows requests from the source and then reads values from by
// index.
QStringList SourceTableSpec::columnNames() const {
    QStringList names;
    for (const SourceColumn& c : columns)
        names << c.name;
    return names;
}

// Every missing table and column is collected before throwing, so one error lists them all; a
// missing table skips its column checks.
void requireLayout(TableSource& source, const QList<SourceTableSpec>& tables) {
    QStringList missing;
    const QStringList present = source.tableNames();
    for (const SourceTableSpec& table : tables) {
        if (!containsName(present, table.name)) {
            missing << QStringLiteral("нет таблицы %1").arg(table.name);
            continue;
        }
        const QStringList columns = source.columnNames(table.name);
        for (const QString& column : table.columnNames())
            if (!containsName(columns, column))
                missing << QStringLiteral("в таблице %1 нет столбца %2").arg(table.name, column);
    }
    if (!missing.isEmpty())
        throw SourceError(QStringLiteral("В файле %1 %2.")
                              .arg(QDir::toNativeSeparators(source.filePath()), missing.join(QStringLiteral("; "))));
}

std::vector<SourceRow> readRows(TableSource& source, const SourceTableSpec& table, std::size_t maxRows) {
    // One row past the bound is requested so an over-long table is caught without reading it all;
    // kAnyRowCount is passed as is because adding one would wrap to zero. Example: maxRows 100
    // requests 101, and 101 rows returned trigger the throw.
    const std::vector<QVariantList> read =
        source.rows(table.name, table.columnNames(), maxRows == kAnyRowCount ? maxRows : maxRows + 1);
    if (read.size() > maxRows)
        throw SourceError(QStringLiteral("В файле %1 таблица %2 длиннее допустимого: больше %3 строк.")
                              .arg(QDir::toNativeSeparators(source.filePath()), table.name)
                              .arg(maxRows));
    std::vector<SourceRow> out;
    int number = 0;
    for (const QVariantList& raw : read) {
        SourceRow row{++number, {}, {}};
        for (int i = 0; i < table.columns.size(); ++i) {
            const SourceColumn& column = table.columns.at(i);
            QString problem;
            // A source row shorter than the spec yields an invalid QVariant for the absent column,
            // converted like a null; key membership is checked by exact, case-sensitive name.
            row.values << convert(raw.value(i), column, table.keys.contains(column.name), problem);
            // Only the first problem is kept, but later columns still convert, so values always
            // holds one entry per column.
            if (row.problem.isEmpty())
                row.problem = problem;
        }
        out.push_back(std::move(row));
    }
    return out;
}

// The number is the 1-based one readRows assigned in read order.
QString rowPlace(const SourceTableSpec& table, const SourceRow& row) {
    return QStringLiteral("в таблице %1, строка %2").arg(table.name).arg(row.number);
}
