#pragma once

#include "domain/correction/StoredTitles.h"

#include <QStringList>
#include <array>
#include <vector>

// A title by its parts: its farm (with region and district), farm category and breed, each the
// number of a part named in one walk over the stored rows.
using TitleParts = std::array<int, 3>;

// A farm's region, district and farm, or a farm category, or a breed: codes and names.
struct NamedPart {
    QStringList codes;
    QStringList names;
};
// The parts named in one walk by kind (farms, categories, breeds), each at its number.
using NamedParts = std::array<std::vector<NamedPart>, 3>;

NamedTitle namedTitle(const NamedParts& named, const TitleParts& parts, const QString& year);
