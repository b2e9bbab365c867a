#include "ConsistencyCheck.h"

#include "domain/db/Schema.h"
#include "domain/db/SqlCursor.h"
#include "domain/db/SqlEngine.h"
#include "domain/tables/CrossTableChecks.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The compared columns' places in a title's values, worked out once per check: by table for
// reading, by side for comparing.
struct ValuePlaces {
    std::vector<int> ofTable[Schema::kReportTableCount + 1]; // in the order of comparedColumns(table)
    std::vector<std::pair<std::vector<int>, std::vector<int>>> ofComparison; // left and right
    std::vector<bool> rightFirst; // by comparison: its message names the right table first
    int count = 0;
};

// What one title has stored: which tables (a bit each) and where its values begin.
struct StoredTitle {
    NamedTitle named;
    unsigned tables = 0;
    size_t firstValue = 0;
};

// The titles in the order first read and their compared values, side by side in one array.
struct StoredTitles {
    std::vector<StoredTitle> titles;
    std::vector<qint64> values; // ValuePlaces::count a title, 0 where the table is missing
};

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

// The messages mostly name the compared table before the one it is compared with; the finding
// gives the tables and values in the message's order.
bool messageNamesRightFirst(const CrossTableComparison& c) {
    const auto [left, right] = c.tables();
    const auto place = [&c](int table) { return c.message.indexOf(QStringLiteral("Таблицы %1").arg(table)); };
    return place(right) < place(left);
}

ValuePlaces valuePlaces() {
    ValuePlaces places;
    QHash<std::pair<int, QString>, int> byColumn;
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        for (const QString& column : comparedColumns(table)) {
            byColumn.insert({table, column}, places.count);
            places.ofTable[table].push_back(places.count++);
        }
    const auto sidePlaces = [&](const QList<TableColumn>& side) {
        std::vector<int> list;
        for (const TableColumn& c : side)
            list.push_back(byColumn.value({c.table, c.column}));
        return list;
    };
    for (const CrossTableComparison& c : crossTableComparisons()) {
        places.ofComparison.emplace_back(sidePlaces(c.left), sidePlaces(c.right));
        places.rightFirst.push_back(messageNamesRightFirst(c));
    }
    return places;
}

// The codes of a title, then the columns of a table that any comparison reads.
constexpr int kFirstValueField = 6;
QString valuesStatement(int table, const TitleCondition& condition) {
    QString columns;
    for (const QString& c : comparedColumns(table))
        columns += QStringLiteral(",t.") + c;
    return QStringLiteral("SELECT t.oblm,t.rnm,t.khm,t.kkhm,t.porm,t.godm%1 FROM %2 t WHERE 1=1%3")
        .arg(columns, Schema::dataTable(table), condition.clauses);
}

// The codes of a row's title one after another, the title's identity: a whole number as its bytes
// (turning it into text would cost more than the rest of the row), anything else as trimmed text.
void titleKey(const SqlCursor& row, std::string& key) {
    key.clear(); // keeps its room for the next row
    for (int i = 0; i < kFirstValueField; ++i) {
        if (const std::optional<qint64> code = row.wholeNumber(i)) {
            key.push_back('i');
            key.append(reinterpret_cast<const char*>(&*code), sizeof *code);
        } else {
            const QByteArrayView text = row.bytes(i).trimmed();
            key.append("t").append(text.data(), size_t(text.size())).push_back('\0');
        }
    }
}

// Each table read once, its rows matched to titles by their codes; the names come from the
// reference books read once, and a title without them is left out, as the correction list does.
StoredTitles storedTitlesOfAllTables(SqlEngine& db, const TitleCondition& condition, const ValuePlaces& places) {
    const ReferenceNames names(db);
    StoredTitles stored;
    std::unordered_map<std::string, int> index; // -1: a title left out
    std::string key;
    for (int table = 1; table <= Schema::kReportTableCount; ++table) {
        const std::vector<int>& tablePlaces = places.ofTable[table];
        db.forEachRow(valuesStatement(table, condition), condition.values, [&](const SqlCursor& row) {
            titleKey(row, key);
            auto it = index.find(key);
            if (it == index.end()) {
                const auto named = names.named(
                    {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5)});
                it = index.emplace(key, named ? int(stored.titles.size()) : -1).first;
                if (named) {
                    stored.titles.push_back({*named, 0, stored.values.size()});
                    stored.values.resize(stored.values.size() + size_t(places.count));
                }
            }
            if (it->second < 0)
                return;
            StoredTitle& title = stored.titles[size_t(it->second)];
            title.tables |= 1u << table;
            for (size_t i = 0; i < tablePlaces.size(); ++i)
                stored.values[title.firstValue + size_t(tablePlaces[i])] = row.integer(kFirstValueField + int(i));
        });
    }
    return stored;
}

qint64 sideSum(const std::vector<int>& side, const qint64* values) {
    qint64 sum = 0;
    for (const int place : side)
        sum += values[place];
    return sum;
}

void compareTitle(const StoredTitle& title, const qint64* values, const ValuePlaces& places,
                  QList<ConsistencyFinding>& findings) {
    const QList<CrossTableComparison>& comparisons = crossTableComparisons();
    for (size_t i = 0; i < places.ofComparison.size(); ++i) {
        const qint64 left = sideSum(places.ofComparison[i].first, values);
        const qint64 right = sideSum(places.ofComparison[i].second, values);
        if (left == right)
            continue;
        const CrossTableComparison& c = comparisons.at(qsizetype(i));
        const auto [leftTable, rightTable] = c.tables();
        ConsistencyFinding finding{title.named, leftTable, rightTable, c.message, left, right,
                                   title.tables & (1u << leftTable) ? leftTable : rightTable};
        if (places.rightFirst[i]) {
            std::swap(finding.leftTable, finding.rightTable);
            std::swap(finding.leftValue, finding.rightValue);
        }
        findings << finding;
    }
}

} // namespace

ConsistencyReport checkConsistency(SqlEngine& db, const QString& regionCode, const QString& year) {
    const ValuePlaces places = valuePlaces();
    const StoredTitles stored = storedTitlesOfAllTables(db, scope(regionCode, year), places);
    // Sorted as places in the list: each title is large to move and long to compare.
    std::vector<int> order(stored.titles.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return listedBefore(stored.titles[size_t(a)].named, stored.titles[size_t(b)].named);
    });
    ConsistencyReport report;
    report.titlesChecked = int(order.size());
    for (const int i : order) {
        const StoredTitle& title = stored.titles[size_t(i)];
        compareTitle(title, stored.values.data() + title.firstValue, places, report.findings);
    }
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
