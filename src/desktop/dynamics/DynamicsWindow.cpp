/*
 * Compares a region's totals for a chosen year with up to kMaxEarlierYears earlier ones and shows
 * the result in a filtered grid, a chart window or a workbook. Compare first looks for years
 * without computed totals: a user without the Lead role is only told, while a Lead user may
 * compute them. The comparison is then loaded into the model and the level choices are rebuilt
 * from it. The table and level boxes refilter the model without comparing again. Charts and Excel
 * stay disabled until a first comparison exists.
 */
#include "DynamicsWindow.h"

#include "DynamicsModel.h"
#include "desktop/CommandRunner.h"
#include "desktop/Controls.h"
#include "desktop/DialogService.h"
#include "desktop/KeptWindow.h"
#include "desktop/MainWindow.h"
#include "desktop/WaitCursor.h"
#include "desktop/WindowPlacement.h"
#include "desktop/WorkbookViewer.h"
#include "desktop/charts/ChartsWindow.h"
#include "domain/db/Database.h"
#include "domain/db/Schema.h"
#include "domain/dynamics/DynamicsWorkbook.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"
#include "domain/totals/RegionalTotals.h"
#include "domain/totals/TotalsLog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The computation's lines are not shown: the grid shows what it computed.
class UnshownLog : public TotalsLog {
public:
    void logLine(const QString&) override {}
};

// Example: 2021 and 2022 give "2021, 2022"; an empty list gives an empty text.
QString yearsText(const QList<int>& years) {
    QStringList texts;
    for (const int year : years)
        texts << QString::number(year);
    return texts.join(QStringLiteral(", "));
}

} // namespace

DynamicsWindow::DynamicsWindow(Database& data, QWidget* parent, const UserRights& rights)
    : QDialog(parent), data_(data), rights_(rights) {
    setObjectName(QStringLiteral("TFormDynamics"));
    setWindowTitle(QStringLiteral("Динамика"));
    setModal(true);
    resize(1100, 620);
    centreOnScreen(*this);
    buildControls();
}

void DynamicsWindow::buildControls() {
    cbRegion_ = makeRegionYearChoice("cbRegion");
    cbYear_ = makeRegionYearChoice("cbYear");
    cbYear_->setMinimumWidth(90);
    sbYears_ = new QSpinBox;
    sbYears_->setObjectName(QStringLiteral("sbYears"));
    // At least one earlier year and at most kMaxEarlierYears.
    sbYears_->setRange(1, kMaxEarlierYears);
    QPushButton* compare = makeButton("btnCompare", QStringLiteral("Сравнить"));
    btnCharts_ = makeButton("btnCharts", QStringLiteral("Диаграммы"));
    btnExcel_ = makeButton("btnExcel", QStringLiteral("Сохранить в Excel"));
    // Index 0 is all tables and index n is table n, so the box's index goes straight to setFilter
    // as the table number.
    QStringList tables{QStringLiteral("Все таблицы")};
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        tables << reportTable(table).tableName();
    cbTable_ = makeListChoice("cbTable");
    cbTable_->addItems(tables);
    cbLevel_ = makeListChoice("cbLevel");
    lblCount_ = new QLabel;
    lblCount_->setObjectName(QStringLiteral("lblCount"));
    model_ = new DynamicsModel(this);
    grid_ = makeReadOnlyGrid("DBGridDynamics", model_);

    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Регион")));
    choices->addWidget(cbRegion_);
    choices->addWidget(new QLabel(QStringLiteral("Год")));
    choices->addWidget(cbYear_);
    choices->addWidget(new QLabel(QStringLiteral("Прошлых лет")));
    choices->addWidget(sbYears_);
    choices->addWidget(compare);
    choices->addStretch();
    choices->addWidget(btnCharts_);
    choices->addWidget(btnExcel_);
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Таблица")));
    filters->addWidget(cbTable_);
    filters->addWidget(new QLabel(QStringLiteral("Уровень")));
    filters->addWidget(cbLevel_);
    filters->addStretch();
    filters->addWidget(new QLabel(QStringLiteral("Цветом отмечены изменения больше чем на ±%1 %").arg(kMarkedPercent)));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(filters);
    layout->addWidget(grid_);
    layout->addWidget(lblCount_);

    fillRegionsOrAll(cbRegion_, data_.regionNames());
    fillChoices(cbYear_, yearList(2000));
    // Both stay disabled until there is a comparison to chart or save.
    btnCharts_->setEnabled(false);
    btnExcel_->setEnabled(false);

    connect(compare, &QPushButton::clicked, this, [this] { runCommand([this] { btnCompareClick(); }); });
    connect(btnExcel_, &QPushButton::clicked, this, [this] { runCommand([this] { btnExcelClick(); }); });
    connect(btnCharts_, &QPushButton::clicked, this, [this] { runCommand([this] { btnChartsClick(); }); });
    for (QComboBox* filter : {cbTable_, cbLevel_})
        connect(filter, &QComboBox::activated, this, [this] { runCommand([this] { applyFilter(); }); });
}

void DynamicsWindow::presetFromSettings() {
    // With no settings, the region and year come from an empty RegionYear.
    presetRegionYear(cbRegion_, cbYear_, data_.settings().value_or(RegionYear{}));
}

void DynamicsWindow::btnCompareClick() {
    const QString region = cbRegion_->currentText().trimmed();
    const QString year = cbYear_->currentText().trimmed();
    const int earlier = sbYears_->value();
    const QList<int> missing = yearsWithoutTotals(data_.db(), region, year, earlier);
    const QString notComputed =
        QStringLiteral("Итоги по региону «%1» не рассчитаны за %2 г.").arg(region, yearsText(missing));
    // Without the Lead role, missing totals bring only a message, and the comparison then runs on
    // what is stored.
    if (!missing.isEmpty() && !rights_.allows(Role::Lead))
        dialogs().information(notComputed + QStringLiteral(" Рассчитать их может пользователь с ролью %1.")
                                                .arg(roleName(Role::Lead)));
    else if (!missing.isEmpty() && dialogs().confirm(notComputed + QStringLiteral(" Рассчитать их перед сравнением?"))) {
        const WaitCursor wait;
        UnshownLog log;
        for (const int y : missing)
            computeRegionalTotals(data_.db(), region, QString::number(y), log, LockWait::Try);
    }
    const WaitCursor wait;
    // setComparison clears the model's filter, so the boxes are reset to match: the level list is
    // rebuilt with "all levels" first and the table goes back to all.
    model_->setComparison(compareYears(data_.db(), region, year, earlier));
    QStringList levels{QStringLiteral("Все уровни")};
    for (const DynamicsLevel& level : comparisonLevels(model_->comparison()))
        levels << level.caption;
    cbLevel_->clear();
    cbLevel_->addItems(levels);
    cbTable_->setCurrentIndex(0);
    applyFilter();
    btnCharts_->setEnabled(true);
    btnExcel_->setEnabled(true);
}

std::optional<DynamicsLevel> DynamicsWindow::chosenLevel() const {
    const QList<DynamicsLevel> levels = comparisonLevels(model_->comparison());
    // Index 0 is "all levels", so box index i stands for level i-1; index 0 or one past the levels
    // gives none.
    const int level = cbLevel_->currentIndex() - 1;
    return level >= 0 && level < levels.size() ? std::optional(levels.at(level)) : std::nullopt;
}

void DynamicsWindow::applyFilter() {
    model_->setFilter(cbTable_->currentIndex(), chosenLevel());
    grid_->resizeColumnsToContents();
    lblCount_->setText(QStringLiteral("Строк: %1. Сравниваются %2 г.")
                           .arg(model_->rowCount())
                           .arg(yearsText(model_->comparison().years)));
}

void DynamicsWindow::btnExcelClick() {
    // Saves the whole comparison, not only the filtered rows.
    saveToDocAndShow(dynamicsWorkbook(model_->comparison()), data_.programFolder(),
                     QString::fromLatin1(kDynamicsWorkbookFile));
}

void DynamicsWindow::btnChartsClick() {
    // The chart window is made once and kept; it charts the chosen level, or a default
    // DynamicsLevel when all levels are shown.
    if (!charts_)
        charts_ = new ChartsWindow(data_.programFolder(), this);
    charts_->showComparison(model_->comparison(), chosenLevel().value_or(DynamicsLevel{}));
    charts_->exec();
}

void setDynamicsCommand(Database& data, MainWindow& main) {
    // Made on first use and kept; each run presets the region and year from the settings before
    // the modal exec.
    const auto window = keptWindow<DynamicsWindow>(
        [&data, &main] { return new DynamicsWindow(data, &main, main.rights()); });
    main.setCommand(Command::Dynamics, [window] {
        window().presetFromSettings();
        window().exec();
    });
}
