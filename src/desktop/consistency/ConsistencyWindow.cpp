/*
 * A modal dialog that checks one region, or all, for a year, lists the findings in a grid, saves
 * them as a workbook and opens a finding's table for correction. btnCheckClick validates the
 * choices, runs checkConsistency and keeps the report with the region and year it ran for.
 * showReport fills the grid and enables saving, so the workbook is always that of the last
 * finished check. Closing the correction window reruns the check with the current choices.
 */
#include "ConsistencyWindow.h"

#include "desktop/CommandRunner.h"
#include "desktop/Controls.h"
#include "desktop/DialogService.h"
#include "desktop/KeptWindow.h"
#include "desktop/MainWindow.h"
#include "desktop/Session.h"
#include "desktop/WaitCursor.h"
#include "desktop/WindowPlacement.h"
#include "desktop/WorkbookViewer.h"
#include "desktop/correction/CorrectionWindow.h"
#include "domain/consistency/ConsistencyWorkbook.h"
#include "domain/db/Database.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/TitleResolver.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

ConsistencyWindow::ConsistencyWindow(Database& data, Session& session, QWidget* parent)
    : QDialog(parent), data_(data), session_(session) {
    setObjectName(QStringLiteral("TFormConsistency"));
    setWindowTitle(QStringLiteral("Проверка согласованности таблиц"));
    setModal(true);
    resize(1000, 560);
    centreOnScreen(*this);
    buildControls();
}

void ConsistencyWindow::buildControls() {
    cbRegion_ = makeRegionYearChoice("cbRegion");
    cbYear_ = makeRegionYearChoice("cbYear");
    QPushButton* check = makeButton("btnCheck", QStringLiteral("Проверить"));
    btnExcel_ = makeButton("btnExcel", QStringLiteral("Сохранить в Excel"));
    // Stays off until a check has filled the report.
    btnExcel_->setEnabled(false);
    lblCount_ = new QLabel;
    lblCount_->setObjectName(QStringLiteral("lblCount"));
    model_ = new QStandardItemModel(0, int(findingCaptions().size()), this);
    model_->setHorizontalHeaderLabels(findingCaptions());
    grid_ = makeReadOnlyGrid("DBGridCheck", model_);

    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Регион")));
    choices->addWidget(cbRegion_);
    choices->addWidget(new QLabel(QStringLiteral("Год")));
    choices->addWidget(cbYear_);
    choices->addWidget(check);
    choices->addStretch();
    choices->addWidget(btnExcel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(grid_);
    layout->addWidget(lblCount_);

    fillRegionsOrAll(cbRegion_, data_.regionNames());
    fillChoices(cbYear_, yearList(2000));

    connect(check, &QPushButton::clicked, this, [this] { runCommand([this] { btnCheckClick(); }); });
    connect(btnExcel_, &QPushButton::clicked, this, [this] { runCommand([this] { btnExcelClick(); }); });
    // Grid rows follow the order of report_.findings, so the clicked row indexes the finding.
    connect(grid_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { runCommand([&] { correctFinding(index.row()); }); });
}

void ConsistencyWindow::presetFromSettings() {
    presetRegionYear(cbRegion_, cbYear_, data_.settings().value_or(RegionYear{}));
}

void ConsistencyWindow::btnCheckClick() {
    const QString region = cbRegion_->currentText().trimmed();
    // An empty region or year stops here with a prompt, before any lookup.
    if (region.isEmpty() || cbYear_->currentText().trimmed().isEmpty()) {
        dialogs().information(QStringLiteral("Выберите регион и год."));
        return;
    }
    QString code;
    QString year;
    try {
        year = checkedYear(cbYear_->currentText());
        code = regionCodeOrAll(data_.db(), region);
    } catch (const TitleError& e) {
        dialogs().information(e.text());
        return;
    }
    // The wait cursor lasts until the method returns, covering the check and the grid's refill.
    const WaitCursor wait;
    report_ = checkConsistency(data_.db(), code, year);
    // The region and year are kept as checked, with the year as checkedYear returned it, so the
    // workbook is titled for this report even if the boxes change.
    checkedRegion_ = region;
    checkedYear_ = year;
    showReport();
}

void ConsistencyWindow::showReport() {
    QList<QStringList> rows;
    for (const ConsistencyFinding& finding : report_.findings)
        rows << findingTexts(report_, finding);
    setGridRows(model_, rows);
    grid_->resizeColumnsToContents();
    lblCount_->setText(findingsCountText(report_));
    btnExcel_->setEnabled(true);
}

void ConsistencyWindow::btnExcelClick() {
    saveToDocAndShow(consistencyWorkbook(report_, checkedRegion_, checkedYear_), data_.programFolder(),
                     QString::fromLatin1(kConsistencyWorkbookFile));
}

// The correction of the finding's stored table; the check runs again once it is closed.
void ConsistencyWindow::correctFinding(int row) {
    if (row < 0 || row >= report_.findings.size())
        return;
    const ConsistencyFinding& finding = report_.findings[row];
    // Made once with this dialog as parent, so the finished connection that reruns the check is
    // made only once.
    if (!correction_) {
        correction_ = new CorrectionWindow(data_, session_, this);
        connect(correction_, &QDialog::finished, this, [this] { runCommand([this] { btnCheckClick(); }); });
    }
    // Opened only when loadRow accepts the table and title; open() returns at once, so the rerun
    // comes from the finished signal rather than after this call.
    if (correction_->loadRow(finding.tableToCorrect, report_.titleOf(finding).title))
        correction_->open();
}

void setConsistencyCommand(Database& data, MainWindow& main) {
    const auto window =
        keptWindow<ConsistencyWindow>([&data, &main] { return new ConsistencyWindow(data, main.session(), &main); });
    // Each use presets the region and year from the stored settings, then runs the dialog modally
    // with exec until it closes.
    main.setCommand(Command::Consistency, [window] {
        window().presetFromSettings();
        window().exec();
    });
}
