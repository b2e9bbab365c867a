/*
 * Empties chosen tables of the working database after taking an archive copy. The names are
 * checked against a fixed list, the copy is made, and then each chosen table is emptied in one
 * transaction. An SqlError becomes a ServiceError naming the table that was being emptied.
 */
#include "Cleaning.h"

#include "ArchiveCopy.h"
#include "ServiceError.h"
#include "domain/db/Database.h"
#include "domain/db/SqlError.h"


const QStringList& cleanableTables() {
    static const QStringList tables{QStringLiteral("kodra"), QStringLiteral("kodxoz"), QStringLiteral("tmjs1"),
                                    QStringLiteral("tmjs2"), QStringLiteral("tmjs3"),  QStringLiteral("tmjs4"),
                                    QStringLiteral("tmjs5"), QStringLiteral("tmjs6"),  QStringLiteral("tmjs9")};
    return tables;
}

// An empty list passes; cleanDatabase then still makes a copy but empties nothing.
void requireCleanable(const QStringList& tables) {
    for (const QString& table : tables)
        if (!cleanableTables().contains(table))
            throw ServiceError(QStringLiteral("Таблицу «%1» очищать нельзя; можно: %2.")
                                   .arg(table, cleanableTables().join(QStringLiteral(", "))));
}

QString cleanDatabase(Database& data, const QStringList& tables) {
    requireCleanable(tables);
    // A cleaning without a copy to go back to would lose the season's data for good.
    const QString copy = makeArchiveCopy(data);
    SqlEngine& db = data.db();
    QString current;
    try {
        db.transaction([&] {
            // The loop follows cleanableTables, not the argument, so the order is fixed and a
            // repeated name empties its table once: {tmjs3, kodra, tmjs3} empties kodra, then
            // tmjs3.
            for (const QString& table : cleanableTables()) {
                if (!tables.contains(table))
                    continue;
                // Set before each delete so the error message can name the table that failed.
                current = table;
                db.execute(QStringLiteral("delete from ") + table);
            }
        });
    } catch (const SqlError& e) {
        throw ServiceError(QStringLiteral("Не удалось очистить таблицу %1, ни одна таблица не очищена (%2).")
                               .arg(current, e.text()));
    }
    return copy;
}

QString cleaningCopyMessage(const QString& archivePath) {
    return archiveCopyMessage(archivePath) + QStringLiteral(" до очистки.");
}
