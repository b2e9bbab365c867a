#include "StoredTitles.h"

#include "domain/db/Schema.h"
#include "domain/db/SqlCursor.h"
#include "domain/db/SqlEngine.h"

#include <tuple>

namespace {

QString listStatement(int table, const QString& condition) {
    return QStringLiteral(
               "SELECT spobl.im AS region, kodra.im AS district, kodxoz.im AS farm, kodkx.imy AS category, "
               "sppor.im AS breed, t.oblm, t.rnm, t.khm, t.kkhm, t.porm, t.godm FROM %1 t "
               "INNER JOIN spobl ON t.oblm = spobl.kod "
               "INNER JOIN kodra ON t.rnm = kodra.kodraj AND t.oblm = kodra.kodr "
               "INNER JOIN kodxoz ON t.rnm = kodxoz.kodraj AND t.oblm = kodxoz.kodr AND t.khm = kodxoz.kodx "
               "INNER JOIN kodkx ON t.kkhm = kodkx.kkx "
               "INNER JOIN sppor ON t.porm = sppor.kod WHERE 1=1%2 "
               "ORDER BY t.godm, spobl.im, kodra.im, kodxoz.im, kodkx.imy, sppor.im")
        .arg(Schema::dataTable(table), condition);
}

// A book's names by their codes joined with '/', as the list statement joins them.
QHash<QString, QString> namesByCode(SqlEngine& db, const QString& book, const QString& codes, const QString& name) {
    QHash<QString, QString> names;
    const int codeCount = int(codes.count(u',')) + 1;
    db.forEachRow(QStringLiteral("SELECT %1,%2 FROM %3").arg(name, codes, book), {}, [&](const SqlCursor& row) {
        QString key = row.text(1);
        for (int i = 2; i <= codeCount; ++i)
            key += u'/' + row.text(i);
        names.insert(key, row.text(0)); // a key held twice keeps its first name
    });
    return names;
}

} // namespace

bool listedBefore(const NamedTitle& a, const NamedTitle& b) {
    // Compared in place, the year as a number only where the texts differ: a sort calls this many
    // times per title.
    if (a.title.godm != b.title.godm) {
        const qint64 yearA = a.title.godm.toLongLong(), yearB = b.title.godm.toLongLong();
        if (yearA != yearB)
            return yearA < yearB;
    }
    return std::tie(a.region, a.district, a.farm, a.category, a.breed) <
           std::tie(b.region, b.district, b.farm, b.category, b.breed);
}

QList<NamedTitle> storedTitles(SqlEngine& db, int table, const TitleCondition& condition) {
    QList<NamedTitle> titles;
    db.forEachRow(listStatement(table, condition.clauses), condition.values, [&titles](const SqlCursor& row) {
        titles << NamedTitle{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4),
                             {row.text(5), row.text(6), row.text(7), row.text(8), row.text(9), row.text(10)}};
    });
    return titles;
}

ReferenceNames::ReferenceNames(SqlEngine& db)
    : regions_(namesByCode(db, QStringLiteral("spobl"), QStringLiteral("kod"), QStringLiteral("im"))),
      districts_(namesByCode(db, QStringLiteral("kodra"), QStringLiteral("kodr,kodraj"), QStringLiteral("im"))),
      farms_(namesByCode(db, QStringLiteral("kodxoz"), QStringLiteral("kodr,kodraj,kodx"), QStringLiteral("im"))),
      categories_(namesByCode(db, QStringLiteral("kodkx"), QStringLiteral("kkx"), QStringLiteral("imy"))),
      breeds_(namesByCode(db, QStringLiteral("sppor"), QStringLiteral("kod"), QStringLiteral("im"))) {}

std::optional<NamedTitle> ReferenceNames::named(const TableTitle& codes) const {
    const auto region = regions_.constFind(codes.oblm);
    const auto district = districts_.constFind(codes.oblm + u'/' + codes.rnm);
    const auto farm = farms_.constFind(codes.oblm + u'/' + codes.rnm + u'/' + codes.khm);
    const auto category = categories_.constFind(codes.kkhm);
    const auto breed = breeds_.constFind(codes.porm);
    if (region == regions_.cend() || district == districts_.cend() || farm == farms_.cend() ||
        category == categories_.cend() || breed == breeds_.cend())
        return std::nullopt;
    return NamedTitle{*region, *district, *farm, *category, *breed, codes};
}
