#pragma once

#include <QHash>
#include <QStringList>
#include <array>
#include <compare>

class SqlCursor;

// A title's code as read: a whole number, or the number of the text the engine holds instead
// (trimmed, numbered as first met), which orders after every whole number.
struct TitleCode {
    qint32 text = -1;
    qint64 number = 0;
    auto operator<=>(const TitleCode&) const = default;
};

// oblm, rnm, khm, kkhm, porm, godm.
constexpr int kTitleCodeCount = 6;
using TitleCodes = std::array<TitleCode, kTitleCodeCount>;

// The texts of the codes that are not whole numbers, each numbered once, for one walk over the
// stored rows.
class TitleCodeTexts {
public:
    TitleCode code(const SqlCursor& row, int column);
    // The code as the title shows it.
    QString text(const TitleCode& code) const;

private:
    QHash<QByteArray, qint32> numbers_;
    QStringList texts_;
};
