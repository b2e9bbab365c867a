#include "ConsistencyCheck.h"

#include "TitleCodes.h"
#include "TitleNames.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlCursor.h"
#include "domain/db/SqlEngine.h"
#include "domain/tables/CrossTableChecks.h"

#include <QHash>
#include <algorithm>
#include <optional>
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

// What one title has stored: its codes, which tables (a bit each) and where its values begin; the
// parts of its name once named.
struct StoredTitle {
    TitleCodes codes;
    unsigned tables = 0;
    size_t firstValue = 0;
    TitleParts parts{};
};

bool byCodes(const StoredTitle& a, const StoredTitle& b) { return a.codes < b.codes; }

// The titles in title order and their compared values, side by side in one array.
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

// The codes of a title, then the columns of a table that any comparison reads, in title order
// (straight from the index on the year and the title).
QString valuesStatement(int table, const TitleCondition& condition) {
    QString columns;
    for (const QString& c : comparedColumns(table))
        columns += QStringLiteral(",t.") + c;
    return QStringLiteral("SELECT t.oblm,t.rnm,t.khm,t.kkhm,t.porm,t.godm%1 FROM %2 t WHERE 1=1%3 "
                          "ORDER BY t.godm,t.oblm,t.rnm,t.khm,t.kkhm,t.porm")
        .arg(columns, Schema::dataTable(table), condition.clauses);
}

// Room for about the titles of the scope, the rows of the first table (one statement on the index
// of the year and the title). Grown row by row, a large region's arrays were copied as they grew
// and left the allocator returning memory to the system and faulting it in again at every check.
void reserveTitles(SqlEngine& db, const TitleCondition& condition, const ValuePlaces& places, StoredTitles& stored) {
    size_t rows = 0;
    db.forEachRow(QStringLiteral("SELECT count(*) FROM %1 t WHERE 1=1%2").arg(Schema::dataTable(1), condition.clauses),
                  condition.values, [&rows](const SqlCursor& row) { rows = size_t(row.integer(0)); });
    stored.titles.reserve(rows);
    stored.values.reserve(rows * size_t(places.count));
}

// The titles a table added at the end, put in their places. Rows out of title order may have
// added a title twice: it keeps its last row, as it would in order.
void mergeAddedTitles(std::vector<StoredTitle>& titles, size_t known) {
    const auto added = titles.begin() + qsizetype(known);
    if (!std::is_sorted(added, titles.end(), byCodes))
        std::stable_sort(added, titles.end(), byCodes);
    size_t kept = known;
    for (size_t i = known; i < titles.size(); ++i)
        if (i + 1 == titles.size() || titles[i + 1].codes != titles[i].codes)
            titles[kept++] = titles[i];
    titles.resize(kept);
    std::inplace_merge(titles.begin(), titles.begin() + qsizetype(known), titles.end(), byCodes);
}

// One table's rows of the scope added to the titles, which are in title order. The engine gives
// the rows in that order too, so each row's title is looked for from the last one found on (after
// a row out of order, by halving); a title not yet known is added at the end and put in its place
// after the table. Only the titles are kept, not the rows of each table.
void addTable(SqlEngine& db, int table, const TitleCondition& condition, const ValuePlaces& places,
              TitleCodeTexts& texts, StoredTitles& stored) {
    std::vector<StoredTitle>& titles = stored.titles;
    const size_t known = titles.size();
    const std::vector<int>& tablePlaces = places.ofTable[table];
    size_t at = 0;
    TitleCodes codes;
    db.forEachRow(valuesStatement(table, condition), condition.values, [&](const SqlCursor& row) {
        for (int i = 0; i < kTitleCodeCount; ++i)
            codes[size_t(i)] = texts.code(row, i);
        if (at > 0 && !(titles[at - 1].codes < codes))
            at = size_t(std::lower_bound(titles.begin(), titles.begin() + qsizetype(known), codes,
                                         [](const StoredTitle& t, const TitleCodes& c) { return t.codes < c; }) -
                        titles.begin());
        while (at < known && titles[at].codes < codes)
            ++at;
        size_t place = at;
        if (at == known || titles[at].codes != codes) {
            place = titles.size() - 1;
            if (titles.size() == known || titles.back().codes != codes) {
                place = titles.size();
                titles.push_back({codes, 0, stored.values.size()});
                stored.values.resize(stored.values.size() + size_t(places.count));
            }
        }
        StoredTitle& title = titles[place];
        title.tables |= 1u << table;
        for (size_t i = 0; i < tablePlaces.size(); ++i)
            stored.values[title.firstValue + size_t(tablePlaces[i])] = row.integer(kTitleCodeCount + int(i));
    });
    mergeAddedTitles(titles, known);
}

qint64 sideSum(const std::vector<int>& side, const qint64* values) {
    qint64 sum = 0;
    for (const int place : side)
        sum += values[place];
    return sum;
}

void compareTitle(qsizetype place, const StoredTitle& title, const qint64* values, const ValuePlaces& places,
                  QList<ConsistencyFinding>& findings) {
    const QList<CrossTableComparison>& comparisons = crossTableComparisons();
    for (size_t i = 0; i < places.ofComparison.size(); ++i) {
        const qint64 left = sideSum(places.ofComparison[i].first, values);
        const qint64 right = sideSum(places.ofComparison[i].second, values);
        if (left == right)
            continue;
        const CrossTableComparison& c = comparisons.at(qsizetype(i));
        const auto [leftTable, rightTable] = c.tables();
        ConsistencyFinding& finding = findings.emplace_back(ConsistencyFinding{
            qint32(place), quint8(i), quint8(leftTable), quint8(rightTable),
            quint8(title.tables & (1u << leftTable) ? leftTable : rightTable), left, right});
        if (places.rightFirst[i]) {
            std::swap(finding.leftTable, finding.rightTable);
            std::swap(finding.leftValue, finding.rightValue);
        }
    }
}

} // namespace

ConsistencyReport checkConsistency(SqlEngine& db, const QString& regionCode, const QString& year) {
    const ValuePlaces places = valuePlaces();
    const TitleCondition condition = scope(regionCode, year);
    TitleCodeTexts texts;
    StoredTitles stored;
    reserveTitles(db, condition, places, stored);
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        addTable(db, table, condition, places, texts, stored);
    // A title without names is left out, as the correction list leaves it out. The rest go in list
    // order: the scope is one year, so by the places of their names.
    TitleNames names(db);
    std::vector<std::pair<TitleParts, size_t>> order;
    for (size_t i = 0; i < stored.titles.size(); ++i)
        if (const std::optional<TitleParts> parts = names.parts(stored.titles[i].codes, texts)) {
            stored.titles[i].parts = *parts;
            order.emplace_back(TitleParts{}, i);
        }
    names.placeInNameOrder();
    for (auto& [listPlaces, i] : order)
        listPlaces = names.listPlaces(stored.titles[i].parts);
    std::sort(order.begin(), order.end());
    ConsistencyReport report;
    report.checked.reserve(order.size());
    std::vector<TitleCode> yearCodes; // by their places in report.years
    for (const auto& [listPlaces, i] : order) {
        const StoredTitle& title = stored.titles[i];
        compareTitle(report.titleCount(), title, stored.values.data() + title.firstValue, places, report.findings);
        const TitleCode& yearCode = title.codes[kTitleCodeCount - 1];
        auto year = std::find(yearCodes.begin(), yearCodes.end(), yearCode);
        if (year == yearCodes.end()) {
            year = yearCodes.insert(year, yearCode);
            report.years << texts.text(yearCode);
        }
        report.checked.push_back({title.parts, qint32(year - yearCodes.begin())});
    }
    report.names = names.takeParts();
    return report;
}

NamedTitle ConsistencyReport::title(qsizetype place) const {
    const Title& t = checked.at(size_t(place));
    return namedTitle(names, t.parts, years.at(t.year));
}

const QString& ConsistencyFinding::message() const { return crossTableComparisons().at(comparison).message; }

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

QStringList findingTexts(const ConsistencyReport& report, const ConsistencyFinding& f) {
    const NamedTitle t = report.titleOf(f);
    return {t.region,
            t.district,
            t.farm,
            t.category,
            t.breed,
            t.title.godm,
            QStringLiteral("Таблица %1 – Таблица %2").arg(f.leftTable).arg(f.rightTable),
            f.message(),
            findingValueText(f.leftTable, f.leftValue),
            findingValueText(f.rightTable, f.rightValue)};
}

QString findingsCountText(const ConsistencyReport& report) {
    return QStringLiteral("Найдено расхождений: %1 (проверено заголовков: %2).")
        .arg(report.findings.size())
        .arg(report.titleCount());
}
