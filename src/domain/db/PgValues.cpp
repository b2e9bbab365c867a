/*
 * Converts values between Qt variants and the server's wire forms. pgParameterText writes bound
 * parameters, and pgColumnValue reads text columns into the variant types the SQLite side yields.
 * pgNumber and pgBinaryNumber read number columns as doubles, and the binary reader gives each
 * type the double its text would give.
 */
#include "PgValues.h"

#include <QString>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Type OIDs of the server's catalogue (pg_type.dat); fixed since the first releases.
constexpr unsigned kBool = 16;
constexpr unsigned kBytea = 17;
constexpr unsigned kInt8 = 20;
constexpr unsigned kInt2 = 21;
constexpr unsigned kInt4 = 23;
constexpr unsigned kOid = 26;
constexpr unsigned kFloat4 = 700;
constexpr unsigned kFloat8 = 701;
constexpr unsigned kNumeric = 1700;

// SQLite's NUMERIC affinity keeps a whole real as an integer when it fits strictly inside int64.
constexpr double kInt64Bound = 9223372036854775808.0; // 2^63

QByteArray doubleText(double value) {
    char buffer[32];
    // to_chars without a format gives the shortest text that reads back to the same double, so 0.1
    // becomes "0.1".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    Q_UNUSED(error); // 32 characters hold every double
    return QByteArray(buffer, end - buffer);
}

QVariant numericValue(double value) {
    // Both bounds are strict, so 2^63 and -2^63 stay doubles; NaN fails the trunc test and
    // infinities fail the bounds, so both stay double as well.
    if (value == std::trunc(value) && value > -kInt64Bound && value < kInt64Bound)
        return qlonglong(value);
    return value;
}

} // namespace

std::optional<QByteArray> pgParameterText(const QVariant& value) {
    // A non-null empty QString is not NULL: it goes on as empty text.
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull()))
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QByteArray("t") : QByteArray("f");
    case QMetaType::Double:
    // A float is widened first, so 0.1f goes as the double's text "0.10000000149011612".
    case QMetaType::Float: return doubleText(value.toDouble());
    case QMetaType::QByteArray: return value.toByteArray();
    default: return value.toString().toUtf8();
    }
}

double pgNumber(const char* text, int length) {
    double value = 0;
    // The server writes infinities as "Infinity", which from_chars reads like strtod does.
    const auto [end, error] = std::from_chars(text, text + length, value);
    // A failed read gives 0.0; from_chars accepts no leading whitespace or plus sign.
    return error == std::errc() ? value : 0.0;
}

double pgBinaryNumber(const char* data, int length, unsigned type) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const auto bigEndian = [bytes](int at, int size) {
        // Reads `size` bytes starting at `at` as an unsigned big-endian number; the casts below
        // give the integers their sign.
        quint64 value = 0;
        for (int i = at; i < at + size; ++i)
            value = value << 8 | bytes[i];
        return value;
    };
    switch (type) {
    case kBool: return 0; // as its text, which is no number
    case kInt2: return double(qint16(bigEndian(0, 2)));
    case kInt4: return double(qint32(bigEndian(0, 4)));
    case kInt8: return double(qint64(bigEndian(0, 8)));
    case kFloat8: return std::bit_cast<double>(bigEndian(0, 8));
    case kFloat4: {
        char text[32];
        // The float is written as its shortest float text and then read as a double, so 0.1f reads
        // as 0.1, as the server's text for it would.
        const auto end = std::to_chars(text, text + sizeof text, std::bit_cast<float>(quint32(bigEndian(0, 4)))).ptr;
        return pgNumber(text, int(end - text));
    }
    case kNumeric: {
        // Digit count, weight of the first base-10000 digit, sign, display scale, then the digits.
        const auto sign = quint16(bigEndian(4, 2));
        if (sign == 0xC000)
            return std::numeric_limits<double>::quiet_NaN();
        if (sign == 0xD000 || sign == 0xF000)
            return sign == 0xD000 ? HUGE_VAL : -HUGE_VAL;
        // Example: 1 digit, weight 0, sign 0 and digit 1234 give "0.1234e4", which is 1234; weight
        // -1 with digit 5000 gives "0.5000e0", which is 0.5.
        const int digits = int(bigEndian(0, 2));
        QByteArray text = sign == 0x4000 ? "-0." : "0.";
        for (int i = 0; i < digits; ++i)
            text += QByteArray::number(bigEndian(8 + 2 * i, 2)).rightJustified(4, '0');
        text += 'e' + QByteArray::number(4 * (qint16(bigEndian(2, 2)) + 1));
        // With no digits the value is zero whatever the sign, and "-0.e4" is never parsed.
        return digits == 0 ? 0.0 : pgNumber(text.constData(), int(text.size()));
    }
    default: return pgNumber(data, length);
    }
}

QVariant pgColumnValue(const char* text, int length, unsigned type) {
    switch (type) {
    // Only text starting with 't' is true; empty text gives 0.
    case kBool: return qlonglong(length > 0 && text[0] == 't' ? 1 : 0);
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: {
        qlonglong value = 0;
        // Unreadable text leaves the value at 0, since the result is not checked.
        std::from_chars(text, text + length, value);
        return value;
    }
    case kFloat4:
    case kFloat8:
    case kNumeric: return numericValue(pgNumber(text, length));
    case kBytea: // "\x" and two hexadecimal digits a byte
        return QByteArray::fromHex(QByteArray(text, length).mid(2));
    default: return QString::fromUtf8(text, length);
    }
}
