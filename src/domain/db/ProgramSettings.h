#pragma once

#include <QString>
#include <optional>

class Database;

// Stores the current region and year as the one settings row. A region that is not in the
// list or a year that is not four digits is refused with the returned message.
std::optional<QString> saveProgramSettings(Database& data, const QString& regionName, const QString& year);
