#include "PgValues.h"

#include <QString>
#include <bit>
#include <charconv>
#include <cmath>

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
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    Q_UNUSED(error); // 32 characters hold every double
    return QByteArray(buffer, end - buffer);
}

QVariant numericValue(double value) {
    if (value == std::trunc(value) && value > -kInt64Bound && value < kInt64Bound)
        return qlonglong(value);
    return value;
}

} // namespace

std::optional<QByteArray> pgParameterText(const QVariant& value) {
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull()))
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QByteArray("t") : QByteArray("f");
    case QMetaType::Double:
    case QMetaType::Float: return doubleText(value.toDouble());
    case QMetaType::QByteArray: return value.toByteArray();
    default: return value.toString().toUtf8();
    }
}

double pgNumber(const char* text, int length) {
    double value = 0;
    // The server writes infinities as "Infinity", which from_chars reads like strtod does.
    const auto [end, error] = std::from_chars(text, text + length, value);
    return error == std::errc() ? value : 0.0;
}

bool pgBinaryNumberType(unsigned type) { return type == kInt2 || type == kInt4 || type == kInt8 || type == kFloat8; }

double pgBinaryNumber(const char* data, unsigned type) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const auto bigEndian = [bytes](int size) {
        quint64 value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | bytes[i];
        return value;
    };
    switch (type) {
    case kInt2: return double(qint16(bigEndian(2)));
    case kInt4: return double(qint32(bigEndian(4)));
    case kInt8: return double(qint64(bigEndian(8)));
    default: return std::bit_cast<double>(bigEndian(8));
    }
}

QVariant pgColumnValue(const char* text, int length, unsigned type) {
    switch (type) {
    case kBool: return qlonglong(length > 0 && text[0] == 't' ? 1 : 0);
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: {
        qlonglong value = 0;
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
