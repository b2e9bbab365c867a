/*
 * Turns the names a person picks into the codes of a table title, and turns codes back into names.
 * Each lookup is one query whose first row gives the code, and finding no row throws TitleError
 * with a message naming what was missing. Region and year come either from the settings table
 * k1obl or from a checked choice. resolveWithinRegion then fills district, farm, category and
 * breed. The farm is resolved only after the district, because its query uses the district code
 * just found.
 */
#include "TitleResolver.h"

#include "domain/db/Database.h"
#include "domain/db/Dialect.h"
#include "domain/db/UnicodeLike.h"

#include <QRegularExpression>

namespace {

QString firstCode(SqlEngine& db, const QString& sql, const QVariantList& params, const QString& column,
                  const QString& notFound) {
    // When several rows match, only the first counts; `column` names the code column read from it.
    const SqlResult result = db.select(sql, params);
    if (result.isEmpty())
        throw TitleError(notFound);
    return result.first().text(column);
}

// District, farm, category and breed of a title in the region whose code title.oblm holds.
void resolveWithinRegion(SqlEngine& db, TableTitle& title, const TitleNames& names) {
    const QString region = title.oblm.trimmed();
    const QString nameIs = likeCondition(db, QStringLiteral("im"));
    title.rnm = firstCode(db, QStringLiteral("SELECT * FROM kodra where kodr=? and ") + nameIs,
                          {region, exactLikePattern(names.district)}, QStringLiteral("kodraj"),
                          QStringLiteral("Район «%1» не найден в области с кодом %2.").arg(names.district, region));
    title.khm = firstCode(db, QStringLiteral("SELECT * FROM kodxoz where kodr=? and kodraj=? and ") + nameIs,
                          {region, title.rnm.trimmed(), exactLikePattern(names.farm)}, QStringLiteral("kodx"),
                          QStringLiteral("Хозяйство «%1» не найдено в районе «%2».").arg(names.farm, names.district));
    title.kkhm = firstCode(db, QStringLiteral("SELECT * FROM kodkx where ") + likeCondition(db, QStringLiteral("imy")),
                           {exactLikePattern(names.category)}, QStringLiteral("kkx"),
                           QStringLiteral("Категория хозяйства «%1» не найдена.").arg(names.category));
    title.porm = firstCode(db, QStringLiteral("SELECT * FROM sppor where ") + nameIs,
                           {exactLikePattern(names.breed)}, QStringLiteral("kod"),
                           QStringLiteral("Порода «%1» не найдена.").arg(names.breed));
}

} // namespace

TableTitle CreateUpperForTables(Database& data, const TitleNames& names) {
    SqlEngine& db = data.db();
    // Only the first settings row is read. With none, no name lookup is tried.
    const SqlResult settings = db.select(QStringLiteral("SELECT * FROM k1obl"));
    if (settings.isEmpty())
        throw TitleError(QStringLiteral("Не заданы область и год бонитировки. Задайте их в настройках программы."));
    TableTitle title;
    title.oblm = settings.first().text(QStringLiteral("cobl"));
    title.godm = settings.first().text(QStringLiteral("god"));
    resolveWithinRegion(db, title, names);
    return title;
}

QString regionCode(SqlEngine& db, const QString& regionName) {
    return firstCode(db, QStringLiteral("SELECT kod FROM spobl where ") + likeCondition(db, QStringLiteral("im")),
                     {exactLikePattern(regionName)}, QStringLiteral("kod"),
                     QStringLiteral("Регион «%1» не найден.").arg(regionName));
}

QString regionCodeOrAll(SqlEngine& db, const QString& regionName) {
    // kAllRegionsName gives an empty code without any query; every other name must resolve or
    // throw.
    return regionName == kAllRegionsName ? QString() : regionCode(db, regionName);
}

QString checkedYear(const QString& year) {
    // Compiled once. After trimming, exactly four digits pass: " 1234 " returns "1234", while
    // "123" or "12345" throws.
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    if (!fourDigits.match(year.trimmed()).hasMatch())
        throw TitleError(QStringLiteral("Год «%1» должен состоять из четырех цифр.").arg(year));
    return year.trimmed();
}

TableTitle resolveTitle(SqlEngine& db, const TitleChoice& choice) {
    TableTitle title;
    // The year is checked first, so a bad year throws before any query runs.
    title.godm = checkedYear(choice.year);
    title.oblm = regionCode(db, choice.region);
    resolveWithinRegion(db, title, choice.names);
    return title;
}

QString titleNameColumns(const QString& alias) {
    // Each name is a correlated subquery on the alias's code columns, coalesced to '' when the
    // code finds no row.
    return QStringLiteral(
               "coalesce((SELECT im FROM kodra WHERE kodr=%1.oblm AND kodraj=%1.rnm), '') AS district, "
               "coalesce((SELECT im FROM kodxoz WHERE kodr=%1.oblm AND kodraj=%1.rnm AND kodx=%1.khm), '') AS farm, "
               "coalesce((SELECT imy FROM kodkx WHERE kkx=%1.kkhm), '') AS category, "
               "coalesce((SELECT im FROM sppor WHERE kod=%1.porm), '') AS breed")
        .arg(alias);
}

TitleNames titleNamesOf(SqlEngine& db, const TableTitle& title) {
    // Binds the five trimmed codes as a one-row derived table t, so the subqueries used for stored
    // rows serve a single title too. That derived table always yields exactly one row for first()
    // to read.
    const SqlResult found =
        db.select(QStringLiteral("SELECT %1 FROM (SELECT ? AS oblm, ? AS rnm, ? AS khm, ? AS kkhm, ? AS porm) t")
                      .arg(titleNameColumns(QStringLiteral("t"))),
                  {title.oblm.trimmed(), title.rnm.trimmed(), title.khm.trimmed(), title.kkhm.trimmed(),
                   title.porm.trimmed()});
    const SqlRow& names = found.first();
    // Columns 0 to 3 follow the order of titleNameColumns: district, farm, category, breed.
    return {names.text(0), names.text(1), names.text(2), names.text(3)};
}
