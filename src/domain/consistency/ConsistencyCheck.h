#pragma once

#include "NamedParts.h"

#include <QList>
#include <QString>

class SqlEngine;

// One disagreement between two stored tables of a title: 24 bytes without a text, as a large
// region has several a title.
struct ConsistencyFinding {
    qint32 title = 0;           // the title's place in ConsistencyReport::checked
    quint8 comparison = 0;      // its place in crossTableComparisons()
    quint8 leftTable = 0;       // the tables compared, in the order the message names them
    quint8 rightTable = 0;
    quint8 tableToCorrect = 0;  // the first of the two tables that is stored
    qint64 leftValue = 0;       // the two tables' sides as stored (a missing table counts as 0)
    qint64 rightValue = 0;

    // The windows' own text for this comparison.
    const QString& message() const;
};

// A large region has many findings and titles, so neither holds texts: a finding names its title
// and its comparison by place, a title its parts' names and its year by number.
struct ConsistencyReport {
    // A title checked: its parts in `names`, its year's place in `years`.
    struct Title {
        TitleParts parts{};
        qint32 year = 0;
    };
    std::vector<Title> checked;         // every title checked, in the order of the correction list
    NamedParts names;
    QStringList years;
    QList<ConsistencyFinding> findings; // in the order of their titles, then of the comparisons

    qsizetype titleCount() const { return qsizetype(checked.size()); }
    NamedTitle title(qsizetype place) const; // its texts, made when it is shown
    NamedTitle titleOf(const ConsistencyFinding& finding) const { return title(finding.title); }
};

// Every cross-table comparison the program knows (the correction window's of Tables 1 to 5 and the
// entry window's Table 9 warnings, each once) applied to every title stored in any of the nine
// tables in the year, in one region (its code) or, with an empty code, in all. One statement per
// table and per reference book and one count, whatever the number of titles.
ConsistencyReport checkConsistency(SqlEngine& db, const QString& regionCode, const QString& year);

// How a finding is shown, one text a column, in the window's grid, the workbook and the command line.
const QStringList& findingCaptions();
QStringList findingTexts(const ConsistencyReport& report, const ConsistencyFinding& finding);
// A value as its column shows it, named after its table: "Таблица 2: 150"; in the workbook the
// cell keeps the number under that number format.
QString findingValueText(int table, qint64 value);
QString findingValueFormat(int table);
// "Найдено расхождений: N (проверено заголовков: M)."
QString findingsCountText(const ConsistencyReport& report);
