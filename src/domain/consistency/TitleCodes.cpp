/*
 * Turns stored title code columns into TitleCode values: whole numbers are kept as they are, and
 * other texts are numbered in the order first met. It also turns a TitleCode back into its text.
 */
#include "TitleCodes.h"

#include "domain/db/SqlCursor.h"

#include <optional>

TitleCode TitleCodeTexts::code(const SqlCursor& row, int column) {
    if (const std::optional<qint64> number = row.wholeNumber(column))
        return {-1, *number};
    const QByteArray trimmed = row.bytes(column).trimmed().toByteArray();
    auto it = numbers_.constFind(trimmed);
    if (it == numbers_.cend()) {
        // The number is texts_'s size before appending, so it is that text's index.
        it = numbers_.insert(trimmed, qint32(texts_.size()));
        texts_ << row.text(column);
    }
    return {*it, 0};
}

QString TitleCodeTexts::text(const TitleCode& code) const {
    return code.text < 0 ? QString::number(code.number) : texts_.at(code.text);
}
