/*
 * Shows which regions have handed in data for a chosen appraisal year, in a read-only grid. It can
 * also save the same list as a workbook. The grid reloads from the database when the window is
 * shown and when Select is pressed. Saving queries again for the chosen year rather than copying
 * the grid. Both actions run through runCommand.
 */
#include "CollectedRegionsWindow.h"

#include "desktop/ChoiceBox.h"
#include "desktop/CommandRunner.h"
#include "desktop/Controls.h"
#include "desktop/WaitCursor.h"
#include "desktop/WindowPlacement.h"
#include "desktop/WorkbookViewer.h"
#include "domain/collect/CollectedRegions.h"
#include "domain/db/Database.h"
#include "domain/spreadsheet/Workbook.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Characters of each column: a region's long name, a date, a file name, two counts.
const QList<int> kColumnCharacters{40, 16, 24, 8, 12};

} // namespace

CollectedRegionsWindow::CollectedRegionsWindow(Database& data, QWidget* parent) : QDialog(parent), data_(data) {
    setObjectName(QStringLiteral("TFormCollected"));
    setWindowTitle(QStringLiteral("Сданные регионы"));
    resize(860, 600);
    cbYear_ = makeRegionYearChoice("cbYear");
    // The model's column count comes from collectedColumns, the same list that gives the header
    // labels.
    model_ = new QStandardItemModel(0, int(collectedColumns().size()), this);
    model_->setHorizontalHeaderLabels(collectedColumns());
    grid_ = makeReadOnlyGrid("gridCollected", model_);
    grid_->verticalHeader()->hide();
    QPushButton* select = makeButton("btnSelect", QStringLiteral("Выбрать"));
    connect(select, &QPushButton::clicked, this, [this] { runCommand([this] { showYear(); }); });
    QPushButton* saveButton = makeButton("btnSave", QStringLiteral("Сохранить в Excel"));
    connect(saveButton, &QPushButton::clicked, this, [this] { runCommand([this] { save(); }); });

    auto* strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("Год бонитировки")));
    strip->addWidget(cbYear_);
    strip->addWidget(select);
    strip->addStretch();
    strip->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strip);
    layout->addWidget(grid_, 1);
}

void CollectedRegionsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOnScreen(*this);
    // The year list is filled only on the first show, so a year picked earlier stays chosen when
    // the window is shown again. The current year is chosen by default.
    if (cbYear_->count() == 0) {
        fillChoices(cbYear_, yearList(2006));
        showChoice(cbYear_, QString::number(QDate::currentDate().year()));
    }
    // Reloads on every show, so the grid is read from the database again each time the window
    // appears.
    runCommand([this] { showYear(); });
}

void CollectedRegionsWindow::showYear() {
    QList<QStringList> rows;
    for (const CollectedRegion& region : collectedRegions(data_.db(), cbYear_->currentText()))
        rows << collectedFields(region);
    setGridRows(model_, rows);
    // Column widths follow kColumnCharacters, given in characters per column.
    fitColumns(grid_, kColumnCharacters);
}

void CollectedRegionsWindow::save() {
    WaitCursor wait;
    // The trimmed year both selects the regions and is passed to the workbook builder.
    const QString year = cbYear_->currentText().trimmed();
    saveToDocAndShow(buildCollectedWorkbook(collectedRegions(data_.db(), year), year), data_.programFolder(),
                     QString::fromLatin1(kRegionsWorkbookFile));
}
