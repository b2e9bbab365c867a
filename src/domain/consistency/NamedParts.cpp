/*
 * Turns a title's three part numbers back into texts: the farm part gives region, district and
 * farm, category and breed one each, plus the given year.
 */
#include "NamedParts.h"

NamedTitle namedTitle(const NamedParts& named, const TitleParts& parts, const QString& year) {
    const NamedPart& farm = named[0][size_t(parts[0])];
    const NamedPart& category = named[1][size_t(parts[1])];
    const NamedPart& breed = named[2][size_t(parts[2])];
    return {farm.names[0],
            farm.names[1],
            farm.names[2],
            category.names[0],
            breed.names[0],
            {farm.codes[0], farm.codes[1], farm.codes[2], category.codes[0], breed.codes[0], year}};
}
