/*
 * Edits the title of a listed row: the left side shows the old title's names and the right side
 * offers boxes for a new one. openOn fills the labels and the choice lists, then selects the old
 * names. Region and district changes cascade, refilling the district and farm lists. Save checks
 * that every box has a value, resolves the names to a title and asks for confirmation in the
 * all-tables case. It then changes the title in each table the selector covers and reports each
 * result.
 */
#include "TitleEditWindow.h"

#include "desktop/StandardIcons.h"
#include "desktop/CommandRunner.h"
#include "desktop/ProgramFont.h"
#include "desktop/Controls.h"
#include "desktop/DialogService.h"
#include "desktop/WindowPlacement.h"
#include "domain/correction/CorrectionSelector.h"
#include "domain/correction/TitleChange.h"
#include "domain/db/Database.h"
#include "domain/tables/TitleResolver.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char* const kCaptions[] = {"Регион", "Район", "Хозяйство", "Категория хозяйства", "Порода", "Год"};

// The item equal to the text; none when the list lacks it.
void choose(QComboBox* combo, const QString& text) { combo->setCurrentIndex(combo->findText(text)); }

} // namespace

TitleEditWindow::TitleEditWindow(Database& data, QWidget* parent) : QDialog(parent), data_(data) {
    setObjectName(QStringLiteral("TFormEditTitleTable"));
    setModal(true);
    setFont(programFont(9));  // Arial 9 pt in the old form; the program font has its widths
    auto* sides = new QHBoxLayout;
    // The old title's names are shown whole (a long one on two lines); the boxes of the new one
    // scroll to the start of a longer name and list it whole.
    sides->addWidget(buildOldSide(), 3);
    sides->addWidget(buildNewSide(), 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addWidget(buildButtons());
    setFixedSize(719, 366);
    centreOnScreen(*this);
    // Connected once buildNewSide has made the boxes; any index change, including the ones choose
    // makes in showOldTitle, refills the dependent list.
    connect(cbRegion_, &QComboBox::currentIndexChanged, this, [this] { runCommand([this] { cbRegionChange(); }); });
    connect(cbRajon_, &QComboBox::currentIndexChanged, this, [this] { runCommand([this] { cbRajonChange(); }); });
}

QWidget* TitleEditWindow::buildOldSide() {
    auto* group = new QGroupBox(QStringLiteral("Старый заголовок"));
    auto* form = new QFormLayout(group);
    const char* const names[] = {"lblRegion", "lblRajon", "lblXoz", "lblKatXoz", "lblPoroda", "lblYear"};
    // Six labels, one per caption, kept in oldLabels_ in the order openOn fills them.
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel;
        label->setObjectName(QLatin1String(names[i]));
        label->setWordWrap(true);
        form->addRow(QString::fromUtf8(kCaptions[i]), label);
        oldLabels_ << label;
    }
    return group;
}

QWidget* TitleEditWindow::buildNewSide() {
    auto* group = new QGroupBox(QStringLiteral("Новый заголовок"));
    auto* form = new QFormLayout(group);
    cbRegion_ = makeChoiceBox("cbRegion");
    cbRajon_ = makeChoiceBox("cbRajon");
    cbXoz_ = makeChoiceBox("cbXoz");
    cbKatXoz_ = makeChoiceBox("cbKatXoz");
    cbKodPor_ = makeChoiceBox("cbKodPor");
    cbYear_ = makeChoiceBox("cbYear");
    int i = 0;
    for (QComboBox* combo : {cbRegion_, cbRajon_, cbXoz_, cbKatXoz_, cbKodPor_, cbYear_}) {
        // The boxes size to 12 characters rather than to their longest item, so a long name does
        // not widen the fixed-size window.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(12);
        form->addRow(QString::fromUtf8(kCaptions[i++]), combo);
    }
    return group;
}

QWidget* TitleEditWindow::buildButtons() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->addStretch();
    const struct {
        const char* name;
        const char* hint;
        QStyle::StandardPixmap icon;
        // Pointer to member; a null handler marks Exit, which only closes the window.
        void (TitleEditWindow::*handler)();
    } buttons[] = {{"sbSave", "Сохранить", QStyle::SP_DialogSaveButton, &TitleEditWindow::sbSaveClick},
                   {"sbCancel", "Отменить", QStyle::SP_DialogResetButton, &TitleEditWindow::showOldTitle},
                   {"sbClose", "Выход", QStyle::SP_DialogCloseButton, nullptr}};
    for (const auto& b : buttons) {
        auto* button = new QToolButton;
        button->setObjectName(QLatin1String(b.name));
        button->setToolTip(QString::fromUtf8(b.hint));
        button->setIcon(standardIcon(b.icon));
        button->setIconSize(QSize(24, 24));
        layout->addWidget(button);
        const auto handler = b.handler;
        connect(button, &QToolButton::clicked, this, [this, handler] {
            // Calls the member handler on this, or closes the window when the entry has none;
            // void(close()) gives both branches of the conditional the type void.
            runCommand([this, handler] { handler ? (this->*handler)() : void(close()); });
        });
    }
    return row;
}

void TitleEditWindow::openOn(const NamedTitle& old, int selector) {
    old_ = old;
    selector_ = selector;
    // Same order as kCaptions and oldLabels_.
    const QString texts[] = {old.region, old.district, old.farm, old.category, old.breed, old.title.godm};
    for (int i = 0; i < 6; ++i)
        oldLabels_[i]->setText(texts[i]);
    fillChoices(cbRegion_, data_.regionNames());
    fillChoices(cbKatXoz_, data_.categoryNames());
    fillChoices(cbKodPor_, data_.breedNames());
    fillChoices(cbYear_, yearList(2000));
    // The new side starts as a copy of the old title, so only the changed names need choosing.
    showOldTitle();
    setWindowTitle(CorrectionSelector::titleCaption(selector));
    // open shows the dialog window-modally and returns at once; the list rereads itself when the
    // dialog finishes.
    open();
}

void TitleEditWindow::cbRegionChange() {
    const QString region = cbRegion_->currentText();
    // An empty region gives an empty district list instead of a database query with no name.
    fillChoices(cbRajon_, region.isEmpty() ? QStringList{} : data_.districtNames(region));
}

void TitleEditWindow::cbRajonChange() {
    const QString district = cbRajon_->currentText();
    // Farms depend on both the region and the district.
    fillChoices(cbXoz_, district.isEmpty() ? QStringList{} : data_.farmNames(cbRegion_->currentText(), district));
}

// Each region and district is selected before the list below it is refilled, because choose finds
// only a name already in the list. Example: the old farm can be picked only after cbRajonChange
// has listed that district's farms. The Cancel button reuses this to undo the user's choices.
void TitleEditWindow::showOldTitle() {
    choose(cbRegion_, old_.region);
    cbRegionChange();
    choose(cbRajon_, old_.district);
    cbRajonChange();
    choose(cbXoz_, old_.farm);
    choose(cbKatXoz_, old_.category);
    choose(cbKodPor_, old_.breed);
    choose(cbYear_, old_.title.godm);
}

void TitleEditWindow::sbSaveClick() {
    const QList<QComboBox*> choices{cbRegion_, cbRajon_, cbXoz_, cbKatXoz_, cbKodPor_, cbYear_};
    for (const QComboBox* combo : choices)
        if (combo->currentText().trimmed().isEmpty()) {
            dialogs().information(QStringLiteral("Нужно выбрать все параметры!"));
            return;
        }
    TableTitle to;
    // resolveTitle throws TitleError when the names do not resolve; its text is added to the
    // message and no title changes.
    try {
        to = resolveTitle(data_.db(), {cbRegion_->currentText(),
                                       {cbRajon_->currentText(), cbXoz_->currentText(), cbKatXoz_->currentText(),
                                        cbKodPor_->currentText()},
                                       cbYear_->currentText()});
    } catch (const TitleError& e) {
        dialogs().information(QStringLiteral("Ошибка выбора параметров.Попробуйте еще раз! ") +
                              e.text());
        return;
    }
    // Only the all-tables case asks for confirmation, showing the old and new names side by side.
    if (selector_ == CorrectionSelector::kAllTables) {
        const TitleNamesShown from{old_.region, old_.district, old_.farm, old_.category, old_.breed, old_.title.godm};
        const TitleNamesShown next{cbRegion_->currentText(),  cbRajon_->currentText(), cbXoz_->currentText(),
                                   cbKatXoz_->currentText(), cbKodPor_->currentText(), cbYear_->currentText()};
        if (!dialogs().confirm(allTablesQuestion(from, next)))
            return;
    }
    // One message for each table changed, taken from that table's change result; the window stays
    // open afterwards.
    for (int table : CorrectionSelector::retitledTables(selector_))
        dialogs().information(changeTableTitle(data_.db(), table, old_.title, to).message());
}
