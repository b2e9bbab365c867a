/*
 * Loads the JSON data shipped with the program into the database. readJson opens and parses a
 * file, and insertRows turns one table object into positional inserts. load, loadReferenceBooks
 * and loadDemoFarms run those inserts inside transactions.
 */
#include "ReferenceData.h"

#include "SqlEngine.h"
#include "domain/UserError.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The resources live in a static library, whose initialiser the linker would otherwise drop.
static void initResources() {
    // The static initialiser runs Q_INIT_RESOURCE once, on the first read.
    static const bool done = [] {
        Q_INIT_RESOURCE(stavor);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

QJsonObject readJson(const QString& path) {
    initResources();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Не удалось прочитать файл «%1» (%2).")
                            .arg(QDir::toNativeSeparators(path), f.errorString()));
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    // Both unparsable JSON and a document whose top level is an array end here.
    if (!doc.isObject())
        throw FileError(QStringLiteral("Файл «%1» повреждён (%2).").arg(QDir::toNativeSeparators(path), err.errorString()));
    return doc.object();
}

void insertRows(SqlEngine& db, const QString& table, const QJsonObject& book) {
    const QJsonArray columns = book.value(u"columns").toArray();
    QStringList names;
    for (const auto& c : columns)
        names << c.toString();
    // One `?` per column: columns a and b give "INSERT INTO t (a,b) VALUES (?,?)", and each row's
    // values are bound by position.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u','));
    for (const auto& row : book.value(u"rows").toArray())
        db.execute(sql, row.toArray().toVariantList());
}

} // namespace

namespace ReferenceData {

QString referenceBooksFile(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("reference_books.json"));
}

void load(SqlEngine& db, const QString& path) {
    const QJsonObject root = readJson(path);
    db.transaction([&] {
        // Members that are not objects are skipped, which lets the demo file carry its "region"
        // and "year" values beside its tables.
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.value().isObject())
                insertRows(db, it.key(), it.value().toObject());
    });
}

void loadReferenceBooks(SqlEngine& db, const QString& dataFolder) { load(db, referenceBooksFile(dataFolder)); }

void loadDemoFarms(SqlEngine& db, const QString& dataFolder) {
    const QString path = QDir(dataFolder).filePath(QStringLiteral("demo_farms.json"));
    const QJsonObject root = readJson(path);
    const int region = root.value(u"region").toInt();
    db.transaction([&] {
        // The file is loaded only while the region has no row in kodra, so a second call adds no
        // duplicates.
        if (db.select(QStringLiteral("SELECT 1 FROM kodra WHERE kodr=?"), {region}).isEmpty())
            load(db, path);
        // Settings the person has made are kept; the demo region and year go in only when k1obl is
        // empty.
        if (db.select(QStringLiteral("SELECT 1 FROM k1obl")).isEmpty())
            db.execute(QStringLiteral("INSERT INTO k1obl(cobl,god) VALUES(?,?)"),
                       {region, root.value(u"year").toString()});
    });
}

} // namespace ReferenceData
