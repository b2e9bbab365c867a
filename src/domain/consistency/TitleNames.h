#pragma once

#include "NamedParts.h"
#include "TitleCodes.h"

#include <map>
#include <optional>
#include <vector>

class SqlEngine;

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
    // The names, which the titles' parts number, taken out at the end of the walk.
    NamedParts takeParts();

private:
    using PartKey = std::array<TitleCode, 3>;
    // Book j of a kind is keyed by the kind's first j + 1 codes joined with '/'.
    struct Kind {
        int firstCode = 0;
        std::vector<QHash<QString, QString>> books;
        std::map<PartKey, int> numbers; // -1: a part without a name
        const std::pair<const PartKey, int>* last = nullptr; // the part asked for last, asked again next
        std::vector<NamedPart> parts;
        std::vector<int> places; // of the parts in name order

        int number(const TitleCodes& codes, const TitleCodeTexts& texts);
        void placeInNameOrder();
    };

    std::array<Kind, 3> kinds_;
};
