#pragma once

#include "CollectReceipt.h"

#include <QList>
#include <QString>
#include <optional>

class SqlEngine;
class Workbook;

inline constexpr const char* kRegionsWorkbookFile = "regions.xlsx";

// One region of the reference book and its receipt for the year, when it has sent.
struct CollectedRegion {
    QString name;
    qint64 code = 0;
    std::optional<CollectReceipt> receipt;
};

// "Сданные регионы": every region of the reference book in name order with its receipt for the
// year. A year that is not four digits throws TitleError.
QList<CollectedRegion> collectedRegions(SqlEngine& db, const QString& year);

// The shown values of a region, in the columns of collectedColumns(): name, date, file, titles,
// failing rows taken; a region that has not sent shows "не сдано" after its name.
QStringList collectedFields(const CollectedRegion& region);
QStringList collectedColumns();

// doc/regions.xlsx: the heading naming the year, the list, printed one page wide.
Workbook buildCollectedWorkbook(const QList<CollectedRegion>& regions, const QString& year);
