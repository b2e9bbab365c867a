#include "ConsistencyCheck.h"

#include "domain/db/Schema.h"
#include "domain/db/SqlCursor.h"
#include "domain/db/SqlEngine.h"
#include "domain/tables/CrossTableChecks.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <compare>
#include <numeric>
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

// The codes of a title, then the columns of a table that any comparison reads, in title order
// (straight from the index on the year and the title).
constexpr int kFirstValueField = 6;
QString valuesStatement(int table, const TitleCondition& condition) {
    QString columns;
    for (const QString& c : comparedColumns(table))
        columns += QStringLiteral(",t.") + c;
    return QStringLiteral("SELECT t.oblm,t.rnm,t.khm,t.kkhm,t.porm,t.godm%1 FROM %2 t WHERE 1=1%3 "
                          "ORDER BY t.godm,t.oblm,t.rnm,t.khm,t.kkhm,t.porm")
        .arg(columns, Schema::dataTable(table), condition.clauses);
}

// A title's code as read: a whole number, or the number of the text the engine holds instead
// (trimmed, numbered as first met), which orders after every whole number.
struct Code {
    qint32 text = -1;
    qint64 number = 0;
    auto operator<=>(const Code&) const = default;
};
using Codes = std::array<Code, kFirstValueField>;

// The texts of the codes that are not whole numbers, each numbered once.
class CodeTexts {
public:
    Code code(const SqlCursor& row, int column) {
        if (const std::optional<qint64> number = row.wholeNumber(column))
            return {-1, *number};
        const QByteArray trimmed = row.bytes(column).trimmed().toByteArray();
        auto it = numbers_.constFind(trimmed);
        if (it == numbers_.cend()) {
            it = numbers_.insert(trimmed, qint32(texts_.size()));
            texts_ << row.text(column);
        }
        return {*it, 0};
    }
    QString text(const Code& code) const { return code.text < 0 ? QString::number(code.number) : texts_.at(code.text); }

private:
    QHash<QByteArray, qint32> numbers_;
    QStringList texts_;
};

// One table's rows of the scope in title order, each with its compared values.
struct TableRow {
    Codes codes;
    size_t firstValue = 0;
};
struct TableRows {
    std::vector<TableRow> rows;
    std::vector<qint64> values; // the table's compared columns a row
};

TableRows tableRows(SqlEngine& db, int table, const TitleCondition& condition, size_t valueCount, CodeTexts& texts) {
    TableRows read;
    db.forEachRow(valuesStatement(table, condition), condition.values, [&](const SqlCursor& row) {
        TableRow& r = read.rows.emplace_back();
        for (int i = 0; i < kFirstValueField; ++i)
            r.codes[size_t(i)] = texts.code(row, i);
        r.firstValue = read.values.size();
        for (size_t i = 0; i < valueCount; ++i)
            read.values.push_back(row.integer(kFirstValueField + int(i)));
    });
    // The index gives them in this order; a text among the codes, or an engine that orders empty
    // values last, leaves them to be sorted here (a title held twice keeps its rows' order).
    const auto byCodes = [](const TableRow& a, const TableRow& b) { return a.codes < b.codes; };
    if (!std::is_sorted(read.rows.begin(), read.rows.end(), byCodes))
        std::stable_sort(read.rows.begin(), read.rows.end(), byCodes);
    return read;
}

// Each table read once in title order and the nine ordered lists merged, which costs less than
// finding every row's title by its codes. The names come from the reference books read once, and
// a title without them is left out, as the correction list does.
StoredTitles storedTitlesOfAllTables(SqlEngine& db, const TitleCondition& condition, const ValuePlaces& places) {
    const ReferenceNames names(db);
    CodeTexts texts;
    std::vector<TableRows> tables(Schema::kReportTableCount + 1);
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        tables[size_t(table)] = tableRows(db, table, condition, places.ofTable[table].size(), texts);
    std::vector<size_t> next(tables.size(), 0);
    StoredTitles stored;
    for (;;) {
        const Codes* least = nullptr;
        for (size_t t = 1; t < tables.size(); ++t)
            if (next[t] < tables[t].rows.size() && (!least || tables[t].rows[next[t]].codes < *least))
                least = &tables[t].rows[next[t]].codes;
        if (!least)
            return stored;
        const Codes codes = *least;
        const auto named = names.named({texts.text(codes[0]), texts.text(codes[1]), texts.text(codes[2]),
                                        texts.text(codes[3]), texts.text(codes[4]), texts.text(codes[5])});
        if (named) {
            stored.titles.push_back({*named, 0, stored.values.size()});
            stored.values.resize(stored.values.size() + size_t(places.count));
        }
        for (size_t t = 1; t < tables.size(); ++t)
            for (; next[t] < tables[t].rows.size() && tables[t].rows[next[t]].codes == codes; ++next[t]) {
                if (!named)
                    continue;
                StoredTitle& title = stored.titles.back();
                title.tables |= 1u << t;
                const qint64* from = tables[t].values.data() + tables[t].rows[next[t]].firstValue;
                for (size_t i = 0; i < places.ofTable[t].size(); ++i)
                    stored.values[title.firstValue + size_t(places.ofTable[t][i])] = from[i];
            }
    }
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
            place, leftTable, rightTable, c.message, left, right,
            title.tables & (1u << leftTable) ? leftTable : rightTable});
        if (places.rightFirst[i]) {
            std::swap(finding.leftTable, finding.rightTable);
            std::swap(finding.leftValue, finding.rightValue);
        }
    }
}

} // namespace

ConsistencyReport checkConsistency(SqlEngine& db, const QString& regionCode, const QString& year) {
    const ValuePlaces places = valuePlaces();
    StoredTitles stored = storedTitlesOfAllTables(db, scope(regionCode, year), places);
    // Sorted as places in the list: each title is large to move and long to compare.
    std::vector<int> order(stored.titles.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return listedBefore(stored.titles[size_t(a)].named, stored.titles[size_t(b)].named);
    });
    ConsistencyReport report;
    report.titles.reserve(qsizetype(order.size()));
    for (const int i : order) {
        StoredTitle& title = stored.titles[size_t(i)];
        compareTitle(report.titles.size(), title, stored.values.data() + title.firstValue, places, report.findings);
        report.titles << std::move(title.named);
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

QStringList findingTexts(const ConsistencyReport& report, const ConsistencyFinding& f) {
    const NamedTitle& t = report.titleOf(f);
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
        .arg(report.titles.size());
}
