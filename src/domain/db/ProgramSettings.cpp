/*
 * Validates the chosen region and year and stores them as the single k1obl row.
 */
#include "ProgramSettings.h"

#include "Database.h"

#include <QRegularExpression>

std::optional<QString> saveProgramSettings(Database& data, const QString& regionName, const QString& year) {
    if (regionName.isEmpty() || year.trimmed().isEmpty())
        return QStringLiteral("Нужно выбрать оба параметра!");
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    // The year is checked and stored trimmed, so " 2026 " is accepted as "2026".
    if (!fourDigits.match(year.trimmed()).hasMatch())
        return QStringLiteral("Год «%1» указан неверно: нужны четыре цифры, например 2026.").arg(year.trimmed());
    SqlEngine& db = data.db();
    const SqlResult region = db.select(QStringLiteral("select kod from spobl where im=?"), {regionName});
    if (region.isEmpty())
        return QStringLiteral("Региона «%1» нет в справочнике регионов. Выберите регион из списка.").arg(regionName);
    // The first row found for the name gives the code; a name that appears twice is not refused.
    const qint64 code = region.first().integer(QStringLiteral("kod"));
    // The delete and the insert run in one transaction, so the table is left with one row.
    db.transaction([&] {
        db.execute(QStringLiteral("delete from k1obl"));
        db.execute(QStringLiteral("insert into k1obl(cobl,god) values(:par1,:par2)"), {code, year.trimmed()});
    });
    return std::nullopt;
}
