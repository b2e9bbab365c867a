/*
 * Implements `dynamics`, which compares the totals of a region (or of all regions) for a year with
 * a number of earlier years, one when --years is absent. Years that lack totals are computed first
 * when --compute is given; otherwise each is named on standard error. The comparison is printed as
 * tab-separated lines and, with --export, also saved as a workbook in the doc folder.
 */
#include "Command.h"
#include "CommandArgs.h"
#include "Commands.h"
#include "Console.h"
#include "TitleOptions.h"
#include "domain/db/Database.h"
#include "domain/dynamics/DynamicsWorkbook.h"
#include "domain/dynamics/YearComparison.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"
#include "domain/totals/RegionalTotals.h"

#include <optional>

namespace {

// Without --years one earlier year is compared; a value that is not a whole number is a usage
// error.
int earlierYears(const CommandArgs& args) {
    if (!args.isSet(QStringLiteral("years")))
        return 1;
    bool isNumber = false;
    const int years = args.value(QStringLiteral("years")).toInt(&isNumber);
    if (!isNumber)
        throw UsageError(QStringLiteral("Число лет «%1» указано неверно.").arg(args.value(QStringLiteral("years"))));
    return years;
}

// An absent value prints as an empty cell; a present one keeps up to 15 significant digits, so
// 1234.5 prints as 1234.5 and 1/3 as 0.333333333333333.
QString shown(const std::optional<double>& value) {
    return value ? QString::number(*value, 'g', 15) : QString();
}

// A tab-separated table: the captions, each year's value, then each later year's change and per cent.
QStringList comparisonLines(const DynamicsComparison& comparison) {
    QStringList header{QStringLiteral("Таблица"), QStringLiteral("Уровень"), QStringLiteral("Строка"),
                       QStringLiteral("Столбец")};
    for (const int year : comparison.years)
        header << QString::number(year);
    // Change columns start at the second year, since the first has nothing before it; for years
    // listed as 2023, 2024 the header ends 2023, 2024, Изменение 2024, %, 2024.
    for (qsizetype y = 1; y < comparison.years.size(); ++y)
        header << QStringLiteral("Изменение %1").arg(comparison.years.at(y))
               << QStringLiteral("%, %1").arg(comparison.years.at(y));
    QStringList lines{header.join(u'\t')};
    for (const DynamicsRow& row : comparison.rows) {
        QStringList cells{QString::number(row.table), row.level.caption, row.rowCaption, row.columnText()};
        for (const std::optional<double>& value : row.values)
            cells << shown(value);
        // Each row's change cells line up with the header's: one change and one per cent pair for
        // each value after the first.
        for (size_t y = 1; y < row.values.size(); ++y)
            cells << shown(row.change(y)) << shown(row.percent(y));
        lines << cells.join(u'\t');
    }
    return lines;
}

int run(const CommandArgs& args) {
    const QString region = regionOrAll(args.value(QStringLiteral("region")));
    const QString year = args.value(QStringLiteral("year"));
    const int earlier = earlierYears(args);
    const auto data = args.openProgramFolder();
    const QList<int> missing = yearsWithoutTotals(data->db(), region, year, earlier);
    ConsoleLog log;
    // Missing years are computed before compareYears runs, so that the comparison can read their
    // totals.
    for (const int y : missing) {
        if (args.isSet(QStringLiteral("compute")))
            computeRegionalTotals(data->db(), region, QString::number(y), log);
        else
            printError(QStringLiteral("За %1 год итоги по региону «%2» не рассчитаны (рассчитать: --compute).")
                           .arg(y)
                           .arg(region));
    }
    const DynamicsComparison comparison = compareYears(data->db(), region, year, earlier);
    printLines(comparisonLines(comparison));
    if (args.isSet(QStringLiteral("export")))
        saveXlsxToDoc(dynamicsWorkbook(comparison), data->programFolder(), QString::fromLatin1(kDynamicsWorkbookFile));
    return 0;
}

} // namespace

Command dynamicsCommand() {
    return {QStringLiteral("dynamics"),
            QStringLiteral("Динамика: итоги региона (или всех регионов) за год в сравнении с прошлыми годами."),
            {regionOrAllOption(),
             {QStringLiteral("year"), QStringLiteral("ГГГГ"), QStringLiteral("год бонитировки")},
             {QStringLiteral("years"), QStringLiteral("N"), QStringLiteral("число прошлых лет для сравнения, от 1 до 5 (по умолчанию 1)")},
             {QStringLiteral("compute"), QString(), QStringLiteral("рассчитать итоги лет, за которые их нет")},
             {QStringLiteral("export"), QString(), QStringLiteral("записать сравнение в doc/dynamics.xlsx")}},
            QString(), 0, 0, run};
}
