/*
 * Lists the stored titles of one report table, or of all tables, as the session's correction
 * selector picks. The user can filter the list by district and breed, delete a row, edit its title
 * or open its table for correction. Each show reruns FormShow, which reads the list through
 * correctionList with the current filter and refills the choices. rows_ holds the listed titles in
 * grid order, so selectedRow maps the grid's current row back to a title. Title editing and table
 * correction use child windows made on first use and kept in guarded pointers.
 */
#include "CorrectionListWindow.h"

#include "desktop/StandardIcons.h"
#include "CorrectionWindow.h"
#include "TitleEditWindow.h"
#include "desktop/CommandRunner.h"
#include "desktop/Controls.h"
#include "desktop/DialogService.h"
#include "desktop/Session.h"
#include "desktop/WaitCursor.h"
#include "desktop/WindowPlacement.h"
#include "domain/correction/CorrectionSelector.h"
#include "domain/db/Database.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace {

// The filter button's caption doubles as its state: btnFiltrClick compares the text with
// kSetFilter to decide whether the next click sets or cancels the filter.
const QString kSetFilter = QStringLiteral("Установить фильтр");
const QString kCancelFilter = QStringLiteral("Отменить фильтр");

struct GridColumn {
    const char* caption;
    int widthInCharacters;
};
// Grid captions with their widths in characters, in the order gridRow fills its cells; the model's
// column count comes from this array's size.
const GridColumn kColumns[] = {{"Регион", 28}, {"Район", 18},  {"Хозяйство", 23},
                               {"Код хозяйства", 18}, {"Порода", 18}, {"Год", 4}};

QComboBox* filterCombo(QWidget* parent, const char* name, int x, int width) {
    QComboBox* combo = makeChoiceBox(name, parent);
    combo->setGeometry(x, 24, width, 23);
    return combo;
}

QToolButton* pictureButton(QWidget* parent, const char* name, int x, const QString& hint, QStyle::StandardPixmap icon) {
    auto* button = placed(new QToolButton(parent), name, QRect(x, 12, 35, 35));
    button->setToolTip(hint);
    button->setIcon(standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    return button;
}

// Takes the list by value, so the caller's list keeps its order; sort orders the names by QString
// comparison.
QStringList sortedByName(QStringList names) {
    names.sort();
    return names;
}

QList<int> columnCharacters() {
    QList<int> characters;
    for (const GridColumn& column : kColumns)
        characters << column.widthInCharacters;
    return characters;
}

// One grid row: the title's names in kColumns order, with the year taken from the title's godm
// field.
QStringList gridRow(const NamedTitle& t) { return {t.region, t.district, t.farm, t.category, t.breed, t.title.godm}; }

} // namespace

CorrectionListWindow::CorrectionListWindow(Database& data, Session& session, QWidget* parent)
    : QDialog(parent, minimisableDialogFlags()), data_(data), session_(session) {
    setObjectName(QStringLiteral("TFormCorrect"));
    setWindowTitle(QStringLiteral("Корректировка таблиц"));
    setModal(true);
    setFixedSize(822, 468);
    centreOnScreen(*this);
    buildControls();
}

void CorrectionListWindow::buildControls() {
    auto* frame = placed(new QGroupBox(this), "GroupBox1", QRect(8, 3, 561, 54));
    // lower puts the frame beneath the filter labels and boxes placed inside its area, so it never
    // covers them.
    frame->lower();
    placed(new QLabel(QStringLiteral("Район"), this), "lblRajon", QRect(16, 8, 100, 16));
    cbRajon_ = filterCombo(this, "cbRajon", 16, 201);
    btnFiltr_ = placed(new QPushButton(kSetFilter, this), "btnFiltr", QRect(240, 24, 121, 25));
    placed(new QLabel(QStringLiteral("Порода"), this), "lblPoroda", QRect(384, 8, 100, 16));
    cbPoroda_ = filterCombo(this, "cbPoroda", 384, 177);
    spdBtnEdit_ = pictureButton(this, "SpdBtnEdit", 584, QStringLiteral("Редактирование заголовка"),
                                QStyle::SP_FileDialogDetailedView);
    spdBtnDelete_ = pictureButton(this, "SpdBtnDelete", 624, QStringLiteral("Удаление"), QStyle::SP_TrashIcon);

    model_ = new QStandardItemModel(0, int(std::size(kColumns)), this);
    grid_ = makeReadOnlyGrid("DBGridCorrect", model_, this);
    grid_->setGeometry(8, 56, 809, 345);
    // Each row is one text line tall plus 4 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    for (int c = 0; c < int(std::size(kColumns)); ++c)
        model_->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(kColumns[c].caption));
    // Column widths are fitted here for the empty grid and again after each read in readList.
    fitColumns(grid_, columnCharacters());
    buildNavigator()->setGeometry(200, 416, 140, 25);
    btnCorrect_ = placed(new QPushButton(QStringLiteral("Корректировать таблицу"), this), "btnCorrect",
                         QRect(488, 416, 145, 25));

    // Every handler goes through runCommand, as do the navigator buttons and the show handler.
    connect(btnFiltr_, &QPushButton::clicked, this, [this] { runCommand([this] { btnFiltrClick(); }); });
    connect(spdBtnDelete_, &QToolButton::clicked, this, [this] { runCommand([this] { SpdBtnDeleteClick(); }); });
    connect(spdBtnEdit_, &QToolButton::clicked, this, [this] { runCommand([this] { SpdBtnEditClick(); }); });
    connect(btnCorrect_, &QPushButton::clicked, this, [this] { runCommand([this] { btnCorrectClick(); }); });
}

// First, prior, next and last row of the grid.
QWidget* CorrectionListWindow::buildNavigator() {
    auto* navigator = new QWidget(this);
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    auto* layout = new QHBoxLayout(navigator);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Each button's row from the current row and the row count.
    const struct {
        const char* name;
        QStyle::StandardPixmap icon;
        // Captureless lambdas convert to this plain function pointer. Example with 5 rows: next
        // from row 4 gives min(5, 4) = 4 and stays on the last row; prior from row 0 gives max(-1,
        // 0) = 0.
        int (*target)(int current, int count);
    } buttons[] = {{"nbFirst", QStyle::SP_MediaSkipBackward, [](int, int) { return 0; }},
                   {"nbPrior", QStyle::SP_MediaSeekBackward, [](int current, int) { return std::max(current - 1, 0); }},
                   {"nbNext", QStyle::SP_MediaSeekForward,
                    [](int current, int count) { return std::min(current + 1, count - 1); }},
                   {"nbLast", QStyle::SP_MediaSkipForward, [](int, int count) { return count - 1; }}};
    for (const auto& b : buttons) {
        auto* button = new QToolButton(navigator);
        button->setObjectName(QLatin1String(b.name));
        button->setIcon(standardIcon(b.icon));
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, target = b.target] {
            // With no rows every target would be -1, so the click does nothing. With no current
            // row, currentIndex gives row -1, which max turns into 0.
            if (model_->rowCount() > 0)
                grid_->selectRow(target(std::max(grid_->currentIndex().row(), 0), model_->rowCount()));
        });
    }
    return navigator;
}

int CorrectionListWindow::listedTable() const {
    // The table is derived from the session's selector on each call, so a selector set by the
    // command handler before exec takes effect.
    return CorrectionSelector::listedTable(session_.correctionSelector);
}

void CorrectionListWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Reloading on every show keeps the list in step with deletions and title changes made since
    // it was last open.
    runCommand([this] { FormShow(); });
}

void CorrectionListWindow::FormShow() {
    // Both buttons are made visible first because an earlier show with the all-tables selector may
    // have hidden them.
    spdBtnDelete_->setVisible(true);
    btnCorrect_->setVisible(true);
    readList();
    btnFiltr_->setText(kSetFilter);
    const RegionYear settings = data_.settings().value_or(RegionYear{});
    // Districts come only from the settings region; with no settings or an empty region name, the
    // district box gets an empty list.
    fillChoices(cbRajon_,
                sortedByName(settings.regionName.isEmpty() ? QStringList{} : data_.districtNames(settings.regionName)));
    fillChoices(cbPoroda_, sortedByName(data_.breedNames()));
    const int selector = session_.correctionSelector;
    setWindowTitle(CorrectionSelector::listCaption(selector));
    // With the all-tables selector only title editing is offered: delete and correct are hidden.
    if (selector == CorrectionSelector::kAllTables) {
        spdBtnDelete_->setVisible(false);
        btnCorrect_->setVisible(false);
    }
}

void CorrectionListWindow::readList() {
    const WaitCursor wait;
    // rows_ replaces the previous list and the grid is rebuilt from it, so grid row i always shows
    // rows_[i].
    rows_ = correctionList(data_.db(), listedTable(), filter_);
    QList<QStringList> texts;
    for (const NamedTitle& row : rows_)
        texts << gridRow(row);
    setGridRows(model_, texts);
    fitColumns(grid_, columnCharacters());
    // The first row is selected so the buttons that act on selectedRow have a row to use; an empty
    // list disables Correct.
    if (!rows_.isEmpty())
        grid_->selectRow(0);
    btnCorrect_->setEnabled(!rows_.isEmpty());
}

const NamedTitle* CorrectionListWindow::selectedRow() const {
    const int row = grid_->currentIndex().row();
    // Null when nothing is current (row -1) or when the grid's row lies outside rows_.
    return row >= 0 && row < rows_.size() ? &rows_[row] : nullptr;
}

void CorrectionListWindow::btnFiltrClick() {
    if (btnFiltr_->text() == kSetFilter) {
        btnFiltr_->setText(kCancelFilter);
        // The new filter is built from the previous one and the current district and breed texts.
        filter_ = filterAfterSetting(filter_, cbRajon_->currentText(), cbPoroda_->currentText());
    } else {
        btnFiltr_->setText(kSetFilter);
        // Cancelling clears the whole filter, whatever it held.
        filter_ = {};
    }
    readList();
}

void CorrectionListWindow::SpdBtnDeleteClick() {
    const NamedTitle* row = selectedRow();
    // Nothing happens when no row is selected or when the user declines the question.
    if (!row || !dialogs().confirm(QStringLiteral("Удалить запись?")))
        return;
    deleteStoredTable(data_.db(), listedTable(), row->title);
    // The whole show routine reruns, rereading the list without the deleted row.
    FormShow();
}

void CorrectionListWindow::SpdBtnEditClick() {
    const NamedTitle* row = selectedRow();
    if (!row)
        return;
    // The edit window is made once; its finished signal rereads the list, so a changed title shows
    // once the window closes.
    if (!titleEdit_) {
        titleEdit_ = new TitleEditWindow(data_, this);
        connect(titleEdit_, &QDialog::finished, this, [this] { runCommand([this] { readList(); }); });
    }
    session_.title = row->title;
    titleEdit_->openOn(*row, session_.correctionSelector);
}

void CorrectionListWindow::btnCorrectClick() {
    const NamedTitle* row = selectedRow();
    if (!row)
        return;
    if (!correction_) {
        // Parented to this list, so the correction window lives as long as the list does.
        correction_ = new CorrectionWindow(data_, session_, this);
        // Storing or closing the correction ends the whole correction.
        connect(correction_, &QDialog::finished, this, &QDialog::reject);
    }
    // loadRow shows its own message and returns false when the row is gone, so the window opens
    // only on a row that was found.
    if (correction_->loadRow(listedTable(), row->title))
        correction_->open();
}
