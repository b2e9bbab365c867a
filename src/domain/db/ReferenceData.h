#pragma once

#include <QString>

class SqlEngine;

// Rows shipped with the program as JSON: {"table": {"columns": [...], "rows": [[...], ...]}}.
namespace ReferenceData {

// The folder of the copies built into the program. An installed program reads its shipped data
// from its own folder instead (`share/stavor`), where an office may put its official lists.
inline constexpr const char* kBuiltIn = ":/data";

QString referenceBooksFile(const QString& dataFolder);

// Loads every table of the file into the database.
void load(SqlEngine& db, const QString& path);
// The sample reference books of a new database.
void loadReferenceBooks(SqlEngine& db, const QString& dataFolder);
// Districts and farms of one region, and that region and year as settings when none are made yet.
void loadDemoFarms(SqlEngine& db, const QString& dataFolder);

} // namespace ReferenceData
