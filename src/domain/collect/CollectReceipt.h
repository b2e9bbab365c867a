#pragma once

#include "domain/db/Schema.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class SqlEngine;

// What the level above keeps of the file it last collected for one region and year.
struct CollectReceipt {
    qint64 region = 0;
    int year = 0;
    QString fileName;
    QString stamp;     // ddMMyyhhmm from the file's name; empty when the name carries none
    QString collected; // when, as yyyy-MM-dd hh:mm
    QString checksum;  // SHA-256 of the file, hex
    int titles = 0;
    std::array<int, Schema::kReportTableCount> rows{};
    QStringList failures; // the failing rows taken with --accept-failing, one text each
};

// The receipts table (sbor): one row per region and year. A working database made before
// collecting existed lacks it until the first file is collected.
namespace CollectReceipts {

void ensureTable(SqlEngine& db);
// None when the region has no receipt for the year.
std::optional<CollectReceipt> find(SqlEngine& db, qint64 region, int year);
// Replaces the region's and year's receipt (inside the caller's transaction).
void store(SqlEngine& db, const CollectReceipt& receipt);

} // namespace CollectReceipts

// The stamp of a sent file's name (<region>stavor<ddMMyyhhmm>.mdb), or empty.
QString nameStamp(const QString& fileName);
// True when stamp `a` dates before `b` (both ten digits; the year is 20yy).
bool stampBefore(const QString& a, const QString& b);
