/*
 * Names the parts of each title for one walk, using reference books read once in the constructor.
 * Each distinct part of a kind is numbered when it is first asked for. After every title has gone
 * through parts(), placeInNameOrder() ranks each kind's parts by name, and listPlaces() reads
 * those ranks, so it must come after. takeParts() moves the names out and empties the kinds, so it
 * comes last.
 */
#include "TitleNames.h"

#include "domain/db/SqlCursor.h"
#include "domain/db/SqlEngine.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// A book's names by their codes joined with '/'.
QHash<QString, QString> namesByCode(SqlEngine& db, const QString& book, const QString& codes, const QString& name) {
    QHash<QString, QString> names;
    // The code columns are one more than the commas: "kodr,kodraj,kodx" gives 3 code columns after
    // the name in column 0.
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

TitleNames::TitleNames(SqlEngine& db) {
    // Kind 0 names codes 0 to 2 through three books, each keyed by one more code; kind 1 starts at
    // code 3 and kind 2 at code 4 with one book each, so code 5 is never named.
    kinds_[0].books = {namesByCode(db, QStringLiteral("spobl"), QStringLiteral("kod"), QStringLiteral("im")),
                       namesByCode(db, QStringLiteral("kodra"), QStringLiteral("kodr,kodraj"), QStringLiteral("im")),
                       namesByCode(db, QStringLiteral("kodxoz"), QStringLiteral("kodr,kodraj,kodx"), QStringLiteral("im"))};
    kinds_[1].firstCode = 3;
    kinds_[1].books = {namesByCode(db, QStringLiteral("kodkx"), QStringLiteral("kkx"), QStringLiteral("imy"))};
    kinds_[2].firstCode = 4;
    kinds_[2].books = {namesByCode(db, QStringLiteral("sppor"), QStringLiteral("kod"), QStringLiteral("im"))};
}

int TitleNames::Kind::number(const TitleCodes& codes, const TitleCodeTexts& texts) {
    PartKey key;
    // Only books.size() codes are copied; the rest of key keeps TitleCode's defaults, so keys of a
    // kind differ only in its own codes.
    std::copy_n(codes.begin() + firstCode, books.size(), key.begin());
    // Consecutive titles often ask for the same part; std::map entries do not move when others are
    // added, so the cached pointer stays valid.
    if (last && last->first == key)
        return last->second;
    // A new key is stored as -1 first, so a key without a name answers -1 from the map on every
    // later ask.
    const auto [known, added] = numbers.try_emplace(key, -1);
    last = &*known;
    if (!added)
        return known->second;
    NamedPart part;
    QString joined;
    for (size_t j = 0; j < books.size(); ++j) {
        part.codes << texts.text(key[j]);
        // Book j is looked up with the first j + 1 codes joined: codes 12, 3, 40 try "12", then
        // "12/3", then "12/3/40".
        joined += (j ? QStringLiteral("/") : QString()) + part.codes.back();
        const auto name = books[j].constFind(joined);
        if (name == books[j].cend())
            return -1;
        part.names << *name;
    }
    parts.push_back(std::move(part));
    // The part's number is its index in parts.
    return known->second = int(parts.size()) - 1;
}

std::optional<TitleParts> TitleNames::parts(const TitleCodes& codes, const TitleCodeTexts& texts) {
    TitleParts numbers;
    for (size_t k = 0; k < kinds_.size(); ++k)
        if ((numbers[k] = kinds_[k].number(codes, texts)) < 0)
            return std::nullopt;
    return numbers;
}

void TitleNames::Kind::placeInNameOrder() {
    std::vector<int> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    const auto byNames = [this](int a, int b) { return parts[size_t(a)].names < parts[size_t(b)].names; };
    std::sort(order.begin(), order.end(), byNames);
    places.assign(parts.size(), 0);
    // Equal name lists share a place, and the next distinct one gets one more: names A, A, B give
    // places 0, 0, 1.
    for (size_t i = 1; i < order.size(); ++i)
        places[size_t(order[i])] = places[size_t(order[i - 1])] + (byNames(order[i - 1], order[i]) ? 1 : 0);
}

void TitleNames::placeInNameOrder() {
    for (Kind& kind : kinds_)
        kind.placeInNameOrder();
}

TitleParts TitleNames::listPlaces(const TitleParts& parts) const {
    TitleParts places;
    for (size_t k = 0; k < kinds_.size(); ++k)
        places[k] = kinds_[k].places[size_t(parts[k])];
    return places;
}

NamedParts TitleNames::takeParts() {
    NamedParts named;
    for (size_t k = 0; k < kinds_.size(); ++k)
        named[k] = std::exchange(kinds_[k].parts, {});
    return named;
}
