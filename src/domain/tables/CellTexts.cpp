/*
 * Reads the texts of a CellTexts as numbers and rewrites blank fields. The readers trim, check the
 * whole text against a pattern, and throw CellConversionError with the untrimmed text when it
 * fails.
 */
#include "CellTexts.h"

#include "CellPlaces.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Names the cell as the page prints it, never by its field.
QString conversionMessage(const QString& cell, const QString& text) {
    const QString place = describeCellPlace(cell);
    const QString message = QStringLiteral("значение «%1» не является числом.").arg(text);
    // With no place found the message stands alone, so its first letter is raised to a capital.
    return place.isEmpty() ? message.at(0).toUpper() + message.mid(1) : place + QStringLiteral(": ") + message;
}

} // namespace

CellConversionError::CellConversionError(const QString& cell, const QString& text)
    : UserError(conversionMessage(cell, text)) {}

QString fieldName(const QString& cell) { return QStringLiteral("me") + cell; }

qint64 CellTexts::integer(const QString& cell) const {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString raw = text(cell);
    const QString t = raw.trimmed();
    bool ok = digits.match(t).hasMatch();
    // The pattern allows only digits, but a run too long for qint64 still fails in toLongLong and
    // is refused the same way.
    const qint64 value = ok ? t.toLongLong(&ok) : 0;
    if (!ok)
        throw CellConversionError(cell, raw);
    return value;
}

double CellTexts::decimal(const QString& cell) const {
    // Accepts "12", "12,", "12,5" and ",5"; a point, a sign or a second comma is refused.
    static const QRegularExpression number(QStringLiteral("^([0-9]+,?[0-9]*|,[0-9]+)$"));
    const QString raw = text(cell);
    const QString t = raw.trimmed();
    bool ok = number.match(t).hasMatch();
    const double value = ok ? QString(t).replace(u',', u'.').toDouble(&ok) : 0;
    if (!ok)
        throw CellConversionError(cell, raw);
    // For example 1.23456 becomes 12345.6, rounds to 12346 and gives 1.2346.
    return std::round(value * 10000) / 10000;
}

qint64 CellTexts::sum(const QStringList& cells) const {
    qint64 total = 0;
    for (const QString& c : cells)
        total += integer(c);
    return total;
}

void CellTexts::blankToZero() {
    for (const QString& c : cellNames())
        if (text(c).trimmed().isEmpty())
            setText(c, QStringLiteral("0"));
}

void CellTexts::setAllZero() {
    for (const QString& c : cellNames())
        setText(c, QStringLiteral("0"));
}
