#pragma once

#include "TitleCodes.h"
#include "domain/correction/StoredTitles.h"

#include <map>
#include <optional>
#include <vector>

class SqlEngine;

// A title by its parts: its farm (with region and district), farm category and breed, each the
// number of a part TitleNames has named.
using TitleParts = std::array<int, 3>;

// The names behind the titles of one walk over the stored rows, from the reference books read
// once, each part named once (a farm's titles come one after another, categories and breeds are
// few), then each part given its place in name order, so that the titles are put in the order of
// the correction list by numbers instead of by comparing five names.
class TitleNames {
public:
    explicit TitleNames(SqlEngine& db);

    // Nothing when a code has no partner in its book: such a title is not listed.
    std::optional<TitleParts> parts(const TitleCodes& codes, const TitleCodeTexts& texts);
    // Once every title is named.
    void placeInNameOrder();
    // The places in name order of a title's parts: list order within one year.
    TitleParts listPlaces(const TitleParts& parts) const;
    NamedTitle named(const TitleParts& parts, const QString& year) const;

private:
    // A farm's region, district and farm, or a farm category, or a breed.
    struct Part {
        QStringList codes;
        QStringList names;
        int place = 0;
    };
    using PartKey = std::array<TitleCode, 3>;
    // Book j of a kind is keyed by the kind's first j + 1 codes joined with '/'.
    struct Kind {
        int firstCode = 0;
        std::vector<QHash<QString, QString>> books;
        std::map<PartKey, int> numbers; // -1: a part without a name
        std::vector<Part> parts;

        int number(const TitleCodes& codes, const TitleCodeTexts& texts);
        void placeInNameOrder();
    };

    std::array<Kind, 3> kinds_;
};
