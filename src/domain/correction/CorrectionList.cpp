/*
 * Backs the correction list: it keeps the district and breed filter, lists the stored titles that
 * the filter narrows to, and deletes one stored table's rows by title.
 */
#include "CorrectionList.h"

#include "domain/db/Dialect.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/UnicodeLike.h"
#include "domain/tables/ReportTableStore.h"

CorrectionFilter filterAfterSetting(const CorrectionFilter& previous, const QString& district,
                                    const QString& breed) {
    const CorrectionFilter chosen{district.trimmed(), breed.trimmed()};
    // Blank entries after trimming leave the previous filter in force instead of clearing it.
    return chosen.isEmpty() ? previous : chosen;
}

QList<NamedTitle> correctionList(SqlEngine& db, int table, const CorrectionFilter& filter) {
    TitleCondition condition;
    if (!filter.district.isEmpty()) {
        // Each clause and its value are appended together, so the values stay in clause order.
        condition.clauses += QStringLiteral(" AND ") + likeCondition(db, QStringLiteral("kodra.im"));
        condition.values << exactLikePattern(filter.district);
    }
    if (!filter.breed.isEmpty()) {
        condition.clauses += QStringLiteral(" AND ") + likeCondition(db, QStringLiteral("sppor.im"));
        condition.values << exactLikePattern(filter.breed);
    }
    return storedTitles(db, table, condition);
}

int deleteStoredTable(SqlEngine& db, int table, const TableTitle& title) {
    // The title's condition and values come from ReportTableStore, so the deleted rows are those
    // it stores under that title.
    return db.execute(QStringLiteral("DELETE FROM ") + Schema::dataTable(table) + ReportTableStore::titleCondition(),
                      ReportTableStore::titleValues(title));
}
