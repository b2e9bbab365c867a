/*
 * Opens the program's database and makes it usable. The blank file is made first if it is missing;
 * then the working database, an embedded file or a server, is opened and prepared. A server is
 * only checked. An embedded file with no tables gets the schema and reference books in one
 * transaction, and one with the program's tables gets its indexes and, when every reference table
 * is empty, the books. close, reopen and whileClosed let a caller replace the file, and each
 * reopen checks it again.
 */
#include "Database.h"

#include "PgBackend.h"
#include "Schema.h"

#include "domain/UserError.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// A file with tables, but not all of ours, belongs to another program: it is refused untouched.
void requireOwnTables(SqlEngine& db, const QStringList& present) {
    // The thrown message names the missing tables; nothing is written to the file.
    const QStringList missing = Schema::missingTables(present);
    if (!missing.isEmpty())
        throw FileError(QStringLiteral("Файл «%1» не является базой данных программы: в нём нет её таблиц (%2). "
                                       "Файл оставлен без изменений.")
                           .arg(QDir::toNativeSeparators(db.location()), missing.join(QStringLiteral(", "))));
}

bool referenceBooksEmpty(SqlEngine& db) {
    const QStringList& books = Schema::referenceTables();
    return std::all_of(books.begin(), books.end(), [&](const QString& table) {
        // A book counts as empty when a one-row probe finds nothing. Books are loaded only when
        // all of them are empty, so partly filled books are left as they are.
        return db.select(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table)).isEmpty();
    });
}

} // namespace

std::unique_ptr<SqlEngine> openEngine(const DatabaseLocation& location, const QString& filePath) {
    // An empty connection means the embedded file at filePath; a server engine also takes the
    // password typed for it.
    if (!location.isServer())
        return std::make_unique<SqlEngine>(filePath);
    return std::make_unique<SqlEngine>(std::make_unique<PgBackend>(location.connection, location.password));
}

void createWorkingDatabase(SqlEngine& db, const QString& referenceBooks) {
    db.transaction([&] {
        Schema::create(db);
        ReferenceData::load(db, referenceBooks);
    });
}

Database::Database(const QString& programFolder, const QString& dataFolder, const DatabaseLocation& location)
    : folder_(QDir(programFolder).absolutePath()), dataFolder_(dataFolder) {
    prepareBlankDatabase();
    engine_ = openEngine(location, workingFile());
    prepareWorkingDatabase();
}

QString Database::workingFile() const { return QDir(folder_).filePath(QLatin1String(kWorkingFile)); }
QString Database::blankFile() const { return QDir(folder_).filePath(QLatin1String(kBlankFile)); }

void Database::prepareWorkingDatabase() {
    const QStringList present = engine_->tableNames();
    if (engine_->isServer()) {
        // A user of the server may not create tables: the database is prepared once by db-init.
        if (present.isEmpty())
            throw UserError(QStringLiteral("В базе данных «%1» нет таблиц программы. Подготовьте её командой "
                                           "stavor db-init --database …")
                                .arg(engine_->location()));
        requireOwnTables(*engine_, present);
        return;
    }
    // No tables at all: a new embedded database, built from the reference books file in the data
    // folder.
    if (present.isEmpty()) {
        createWorkingDatabase(*engine_, ReferenceData::referenceBooksFile(dataFolder_));
        return;
    }
    requireOwnTables(*engine_, present);
    // A database made before its creation was one transaction may lack the reference books.
    engine_->transaction([&] {
        Schema::ensureIndexes(*engine_);
        if (referenceBooksEmpty(*engine_))
            ReferenceData::loadReferenceBooks(*engine_, dataFolder_);
    });
}

void Database::prepareBlankDatabase() const {
    // An existing blank file is never rewritten.
    if (QFileInfo::exists(blankFile()))
        return;
    SqlEngine blank(blankFile());
    // Writes a valid database header, so the blank file is a database and not a zero-length file.
    blank.execute(QStringLiteral("CREATE TABLE blank_header (x)"));
    blank.execute(QStringLiteral("DROP TABLE blank_header"));
}

void Database::close() { engine_->close(); }

void Database::reopen() {
    engine_->reopen();
    // The database is prepared again because the file may have been replaced while it was closed.
    prepareWorkingDatabase();
}

void Database::whileClosed(const std::function<void()>& work) {
    close();
    try {
        work();
    } catch (...) {
        // A failing reopen is swallowed, so the rethrow below carries the work's error.
        try {
            reopen();
        } catch (...) {
            // The work's own failure is the one the user needs to read.
        }
        throw;
    }
    // Reached only when work succeeded; an error from this reopen comes out to the caller.
    reopen();
}

bool Database::hasSettings() { return !engine_->select(QStringLiteral("select * from k1obl")).isEmpty(); }

std::optional<RegionYear> Database::settings() {
    // Only the first row is read. A settings row whose cobl has no match in spobl is dropped by
    // the join, which gives nothing.
    const SqlResult r = engine_->select(QStringLiteral(
        "SELECT spobl.im, k1obl.god, cobl  FROM k1obl INNER JOIN spobl ON k1obl.cobl = spobl.kod"));
    if (r.isEmpty())
        return std::nullopt;
    const SqlRow& row = r.first();
    // The code and year are trimmed; the name is returned as read.
    return RegionYear{row.text(QStringLiteral("cobl")).trimmed(), row.text(QStringLiteral("im")),
                      row.text(QStringLiteral("god")).trimmed()};
}

QStringList Database::regionNames() {
    // Regions are sorted by name; the other lists keep the tables' rowid order.
    return columnTexts(engine_->select(QStringLiteral("select * from spobl order by im")), QStringLiteral("im"));
}

QStringList Database::districtNames(const QString& regionName) {
    // The region is matched by exact name, and districts come in rowid order.
    return columnTexts(engine_->select(QStringLiteral("select im from kodra where kodr=(select kod from spobl "
                                                      "where im=?) order by rowid"),
                                       {regionName}),
                       QStringLiteral("im"));
}

QStringList Database::farmNames(const QString& regionName, const QString& districtName) {
    // The district is looked up within the region: district names repeat across regions.
    return columnTexts(
        engine_->select(QStringLiteral("select im from kodxoz where kodr=(select kod from spobl where im=?) "
                                       "and kodraj=(select kodraj from kodra where im=? and "
                                       "kodr=(select kod from spobl where im=?)) order by rowid"),
                        {regionName, districtName, regionName}),
        QStringLiteral("im"));
}

QStringList Database::categoryNames() {
    // Categories take their names from column imy, not im.
    return columnTexts(engine_->select(QStringLiteral("select * from kodkx order by rowid")), QStringLiteral("imy"));
}

QStringList Database::breedNames() {
    return columnTexts(engine_->select(QStringLiteral("select * from sppor order by rowid")), QStringLiteral("im"));
}
