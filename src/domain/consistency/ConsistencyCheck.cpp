#include "ConsistencyCheck.h"

#include "domain/db/Schema.h"
#include "domain/db/SqlResult.h"
#include "domain/tables/CrossTableChecks.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Where each compared column's value is kept for a title: its place in StoredTitle::values.
using ValuePlaces = QHash<std::pair<int, QString>, int>; // by table and column

// What one title has stored: which tables and the compared columns' values.
struct StoredTitle {
    NamedTitle named;
    QSet<int> tables;
    std::vector<qint64> values; // by ValuePlaces, 0 where the table is missing
};

QString titleKey(const TableTitle& t) {
    return QStringList{t.oblm.trimmed(), t.rnm.trimmed(), t.khm.trimmed(), t.kkhm.trimmed(), t.porm.trimmed(),
                       t.godm.trimmed()}
        .join(u'/');
}

// The columns of a table that any comparison reads.
QStringList comparedColumns(int table) {
    QStringList columns;
    for (const CrossTableComparison& c : crossTableComparisons())
        for (const TableColumn& side : c.left + c.right)
            if (side.table == table && !columns.contains(side.column))
                columns << side.column;
    return columns;
}

TitleCondition scope(const QString& regionCode, const QString& year) {
    TitleCondition condition{QStringLiteral(" AND t.godm=?"), {year.trimmed()}};
    if (!regionCode.trimmed().isEmpty()) {
        condition.clauses += QStringLiteral(" AND t.oblm=?");
        condition.values << regionCode.trimmed();
    }
    return condition;
}

ValuePlaces valuePlaces() {
    ValuePlaces places;
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        for (const QString& column : comparedColumns(table))
            places.insert({table, column}, int(places.size()));
    return places;
}

QList<StoredTitle> storedTitlesOfAllTables(SqlEngine& db, const TitleCondition& condition, const ValuePlaces& places) {
    QList<StoredTitle> titles;
    QHash<QString, int> index;
    for (int table = 1; table <= Schema::kReportTableCount; ++table) {
        const QStringList columns = comparedColumns(table);
        std::vector<int> columnPlaces;
        for (const QString& c : columns)
            columnPlaces.push_back(places.value({table, c}));
        const auto take = [&](const NamedTitle& named, const SqlRow& row) {
            const QString key = titleKey(named.title);
            auto it = index.find(key);
            if (it == index.end()) {
                it = index.insert(key, int(titles.size()));
                titles << StoredTitle{named, {}, std::vector<qint64>(size_t(places.size()))};
            }
            StoredTitle& stored = titles[*it];
            stored.tables.insert(table);
            for (size_t i = 0; i < columnPlaces.size(); ++i)
                stored.values[size_t(columnPlaces[i])] = row.integer(kFirstDataField + int(i));
        };
        // Put in list order once all tables are read, so the statements need not sort.
        forEachStoredTitle(db, table, condition, columns, TitleOrder::Stored, take);
    }
    std::stable_sort(titles.begin(), titles.end(),
                     [](const StoredTitle& a, const StoredTitle& b) { return listedBefore(a.named, b.named); });
    return titles;
}

// The messages mostly name the compared table before the one it is compared with; the finding
// gives the tables and values in the message's order.
bool messageNamesRightFirst(const CrossTableComparison& c) {
    const auto [left, right] = c.tables();
    const auto place = [&c](int table) { return c.message.indexOf(QStringLiteral("Таблицы %1").arg(table)); };
    return place(right) < place(left);
}

void compareTitle(const StoredTitle& stored, const ValuePlaces& places, QList<ConsistencyFinding>& findings) {
    const ColumnReader read = [&](const TableColumn& c) {
        return stored.values[size_t(places.value({c.table, c.column}))];
    };
    for (const CrossTableComparison& c : crossTableComparisons()) {
        const ComparedValues values = compareSides(c, read);
        if (!values.differ())
            continue;
        const auto [left, right] = c.tables();
        ConsistencyFinding finding{stored.named, left,         right, c.message, values.left, values.right,
                                   stored.tables.contains(left) ? left : right};
        if (messageNamesRightFirst(c)) {
            std::swap(finding.leftTable, finding.rightTable);
            std::swap(finding.leftValue, finding.rightValue);
        }
        findings << finding;
    }
}

} // namespace

ConsistencyReport checkConsistency(SqlEngine& db, const QString& regionCode, const QString& year) {
    const ValuePlaces places = valuePlaces();
    const QList<StoredTitle> titles = storedTitlesOfAllTables(db, scope(regionCode, year), places);
    ConsistencyReport report;
    report.titlesChecked = int(titles.size());
    for (const StoredTitle& t : titles)
        compareTitle(t, places, report.findings);
    return report;
}

const QStringList& findingCaptions() {
    static const QStringList captions{
        QStringLiteral("Регион"),     QStringLiteral("Район"),      QStringLiteral("Хозяйство"),
        QStringLiteral("Категория хозяйства"), QStringLiteral("Порода"), QStringLiteral("Год"),
        QStringLiteral("Таблицы"),    QStringLiteral("Сообщение"),  QStringLiteral("В первой таблице"),
        QStringLiteral("Во второй таблице")};
    return captions;
}

QString findingValueText(int table, qint64 value) {
    return QStringLiteral("Таблица %1: %2").arg(table).arg(value);
}

QString findingValueFormat(int table) { return QStringLiteral("\"Таблица %1: \"0").arg(table); }

QStringList findingTexts(const ConsistencyFinding& f) {
    const NamedTitle& t = f.title;
    return {t.region,
            t.district,
            t.farm,
            t.category,
            t.breed,
            t.title.godm,
            QStringLiteral("Таблица %1 – Таблица %2").arg(f.leftTable).arg(f.rightTable),
            f.message,
            findingValueText(f.leftTable, f.leftValue),
            findingValueText(f.rightTable, f.rightValue)};
}

QString findingsCountText(const ConsistencyReport& report) {
    return QStringLiteral("Найдено расхождений: %1 (проверено заголовков: %2).")
        .arg(report.findings.size())
        .arg(report.titlesChecked);
}
