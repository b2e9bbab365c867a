/*
 * A modal dialog for choosing a region and a year, with a grid that shows the status report stored
 * in the working database for that choice. The grid's model holds every report column. Only the
 * described columns are visible; the hidden trailing columns hold the title's names, which the
 * label below the grid shows for the current row. Each time the dialog is shown, the choices are
 * filled and the stored report is cleared. "Выбрать" builds the report and rereads its lines. The
 * save button writes the report rows, read from the database, into the status workbook.
 */
#include "StatusReportWindow.h"

#include "desktop/StandardIcons.h"
#include "desktop/CommandRunner.h"
#include "desktop/Controls.h"
#include "desktop/DialogService.h"
#include "desktop/WaitCursor.h"
#include "desktop/WorkbookViewer.h"
#include "desktop/WindowPlacement.h"
#include "domain/db/Database.h"
#include "domain/service/StatusColumns.h"
#include "domain/service/StatusReport.h"
#include "domain/service/StatusWorkbook.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/TitleResolver.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel* centredLabel(const QString& text, bool bold = false) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The described columns: the grid keeps them in sight; the names are shown for the chosen line.
int describedColumns() { return int(statusReportColumns().size()) - kStatusNameColumns; }

// The width in characters of each described column, in column order. fitColumns gets a width only
// for visible columns, never for the hidden name columns.
QList<int> columnCharacters() {
    QList<int> characters;
    for (int c = 0; c < describedColumns(); ++c)
        characters << statusReportColumns().at(size_t(c)).width;
    return characters;
}

} // namespace

StatusReportWindow::StatusReportWindow(Database& data, QWidget* parent) : QDialog(parent), data_(data) {
    setObjectName(QStringLiteral("TFormSprSost"));
    setWindowTitle(QStringLiteral("Справка о состоянии БД"));
    setFixedSize(857, 616);
    setModal(true);

    cbRegion_ = makeRegionYearChoice("cbRegion");
    cbYear_ = makeRegionYearChoice("cbYear");
    // The model keeps the name columns as well, so showNamesOf can read them from the same row
    // even though the view hides them.
    model_ = new QStandardItemModel(0, int(statusReportColumns().size()), this);
    DBGridSpravka_ = makeReadOnlyGrid("DBGridSpravka", model_);
    DBGridSpravka_->verticalHeader()->hide();
    int column = 0;
    for (const StatusColumn& c : statusReportColumns())
        model_->setHeaderData(column++, Qt::Horizontal, QString::fromUtf8(c.caption));
    // Hides every column from describedColumns() to the last, which leaves only the described ones
    // in sight.
    for (int c = describedColumns(); c < model_->columnCount(); ++c)
        DBGridSpravka_->setColumnHidden(c, true);
    fitColumns(DBGridSpravka_, columnCharacters());
    lblNames_ = new QLabel;
    lblNames_->setObjectName(QStringLiteral("lblNames"));
    // Moving the current row, by mouse or keys, rewrites the names label for the new row. An
    // invalid index gives row -1, and the label is cleared.
    connect(DBGridSpravka_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showNamesOf(current.row()); });
    sbSave_ = new QToolButton;
    sbSave_->setObjectName(QStringLiteral("sbSave"));
    sbSave_->setIcon(standardIcon(QStyle::SP_DialogSaveButton));
    sbSave_->setIconSize({24, 24});
    sbSave_->setToolTip(QStringLiteral("Сохранить таблицу в Excel"));
    // The save runs through runCommand, like the select button and FormShow.
    connect(sbSave_, &QToolButton::clicked, this, [this] { runCommand([this] { sbSaveClick(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeChoiceStrip());
    layout->addWidget(centredLabel(QStringLiteral("С П Р А В К А "), true));
    layout->addWidget(centredLabel(
        QStringLiteral("О   СОСТОЯНИИ   БД   ПО   БОНИТИРОВКЕ   КРС   МЯСНОГО   НАПРАВЛЕНИЯ  "), true));
    layout->addWidget(DBGridSpravka_, 1);
    layout->addWidget(lblNames_);
    layout->addWidget(sbSave_, 0, Qt::AlignHCenter);
}

QWidget* StatusReportWindow::makeChoiceStrip() {
    auto* strip = new QFrame;
    strip->setFrameShape(QFrame::StyledPanel);
    QPushButton* select = makeButton("btnSelect", QStringLiteral("Выбрать"));
    connect(select, &QPushButton::clicked, this, [this] { runCommand([this] { btnSelectClick(); }); });
    auto* grid = new QGridLayout(strip);
    grid->addWidget(centredLabel(QStringLiteral("ВЫБОР   РЕГИОНА")), 0, 0);
    grid->addWidget(cbRegion_, 1, 0);
    grid->addWidget(select, 1, 1);
    grid->addWidget(centredLabel(QStringLiteral("ВЫБОР   ОТЧЕТНОГО   ГОДА")), 0, 2);
    grid->addWidget(cbYear_, 1, 2);
    return strip;
}

void StatusReportWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOnScreen(*this);
    // FormShow runs on every showing, after the base class has shown the dialog and it has been
    // centred, so each opening starts from fresh choices.
    runCommand([this] { FormShow(); });
}

void StatusReportWindow::FormShow() {
    fillRegionsOrAll(cbRegion_, data_.regionNames());
    fillChoices(cbYear_, yearList(2006));
    // The year choice is set to the current calendar year; yearList starts at 2006.
    showChoice(cbYear_, QString::number(QDate::currentDate().year()));
    // The stored report is cleared before the grid is filled, so the grid shows what remains after
    // the clearing rather than lines left from an earlier selection.
    clearStatusReport(data_.db());
    showRows();
}

void StatusReportWindow::btnSelectClick() {
    // When buildStatusReport returns text, it is shown only after the grid has been refilled.
    std::optional<QString> refusal;
    {
        // The wait cursor lives only in this block, so the normal pointer is back before the grid
        // refresh and before any message box.
        WaitCursor wait;
        refusal = buildStatusReport(data_.db(), cbRegion_->currentText(), cbYear_->currentText());
    }
    showRows();
    if (refusal)
        dialogs().information(*refusal);
}

void StatusReportWindow::showRows() {
    setGridRows(model_, statusReportLines(data_.db()));
    fitColumns(DBGridSpravka_, columnCharacters());
    // Makes the first line current. With no lines, index(0, 0) is invalid, so currentIndex().row()
    // is -1 and showNamesOf clears the label.
    DBGridSpravka_->setCurrentIndex(model_->index(0, 0));
    showNamesOf(DBGridSpravka_->currentIndex().row());
}

void StatusReportWindow::showNamesOf(int row) {
    if (row < 0) {
        lblNames_->clear();
        return;
    }
    // name(c) reads the c-th hidden column of the row. For example, with 15 report columns of
    // which 4 are name columns, describedColumns() is 11 and name(0) reads column 11.
    const auto name = [&](int c) { return model_->index(row, describedColumns() + c).data().toString(); };
    lblNames_->setText(titleNamesText({name(0), name(1), name(2), name(3)}));
}

void StatusReportWindow::sbSaveClick() {
    WaitCursor wait;
    // The workbook is built from the rows read again from the database, not from the grid's model.
    saveToDocAndShow(buildStatusWorkbook(statusReportRows(data_.db())), data_.programFolder(),
                     QString::fromLatin1(kStatusWorkbookFile));
}
