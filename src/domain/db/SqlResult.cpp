/*
 * SqlRow reads one row of a result through field names that every row of its SqlResult shares, and
 * converts each value when it is asked for. Text, integer, real and boolean each have their own
 * rules for NULL and blank text. A field name or index that is not there throws std::out_of_range,
 * while a value that cannot be converted throws SqlError naming the field.
 */
#include "SqlResult.h"

#include "SqlError.h"

#include <cmath>
#include <stdexcept>
#include <string>

SqlRow::SqlRow(std::shared_ptr<const QStringList> fields, QVariantList values)
    : fields_(std::move(fields)), values_(std::move(values)) {}

int SqlRow::indexOf(const QString& field) const {
    // An exact match wins; otherwise the first field that is equal apart from case is taken.
    const int i = fields_->indexOf(field, 0);
    if (i >= 0)
        return i;
    for (int k = 0; k < fields_->size(); ++k)
        if (fields_->at(k).compare(field, Qt::CaseInsensitive) == 0)
            return k;
    throw std::out_of_range("no field " + field.toStdString() + " in the result");
}

QVariant SqlRow::value(const QString& field) const { return values_.at(indexOf(field)); }

QVariant SqlRow::value(int index) const {
    if (index < 0 || index >= values_.size())
        throw std::out_of_range("no field number " + std::to_string(index) + " in the result");
    return values_.at(index);
}

bool SqlRow::isNull(const QString& field) const { return value(field).isNull(); }

QString textValue(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // Whole reals below 1e15 print as integers, so 42.0 gives "42". 1e15 itself takes the 'g'
        // form and gives "1e+15", and 2.5 gives "2.5".
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    return v.toString();
}

QString SqlRow::text(const QString& field) const { return textValue(value(field)); }
QString SqlRow::text(int index) const { return textValue(value(index)); }

// An empty column reads as 0 whether the engine holds NULL or empty text.
static bool isBlank(const QVariant& v) {
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

qint64 SqlRow::integer(const QString& field) const { return integer(indexOf(field)); }

qint64 SqlRow::integer(int index) const { return integerValue(value(index), fields_->at(index)); }

qint64 integerValue(const QVariant& v, const QString& field) {
    if (isBlank(v))
        return 0;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    // Text holding a fraction is rounded half away from zero: "2.5" reads as 3 and "-2.5" as -3.
    const double d = v.toDouble(&ok);
    if (!ok)
        throw SqlError(QStringLiteral("Значение поля %1 (\"%2\") не является целым числом.").arg(field, v.toString()));
    return qint64(std::llround(d));
}

double SqlRow::real(const QString& field) const {
    const QVariant v = value(field);
    if (isBlank(v))
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw SqlError(QStringLiteral("Значение поля %1 (\"%2\") не является числом.")
                           .arg(field, v.toString()));
    return d;
}

bool SqlRow::boolean(const QString& field) const {
    const QVariant v = value(field);
    // Only the trimmed texts "true", "1" or "-1", in any case, count as true, so "yes" reads
    // false. Any other value is true when it is nonzero as a whole number, and NULL reads false.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return s == u"true" || s == u"1" || s == u"-1";
    }
    return v.toLongLong() != 0;
}

SqlResult::SqlResult(QStringList fields, std::vector<QVariantList> rows)
    : fields_(std::make_shared<QStringList>(std::move(fields))) {
    rows_.reserve(rows.size());
    for (auto& r : rows)
        rows_.emplace_back(fields_, std::move(r));
}

const SqlRow& SqlResult::first() const {
    if (rows_.empty())
        throw SqlError(QStringLiteral("Запрос не вернул ни одной записи."));
    return rows_.front();
}

QStringList columnTexts(const SqlResult& result, const QString& field) {
    QStringList out;
    out.reserve(result.size());
    // On an empty result no row looks up the field, so a wrong name gives an empty list instead of
    // an exception.
    for (const SqlRow& row : result)
        out << row.text(field);
    return out;
}
