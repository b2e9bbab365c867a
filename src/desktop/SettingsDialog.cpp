/*
 * A fixed-size dialog for choosing the current region and bonitation year. Both the refilling of
 * its choices on each showing and the save go through runCommand, and the outcome of a save is
 * reported in one information box.
 */
#include "SettingsDialog.h"

#include "ChoiceBox.h"
#include "CommandRunner.h"
#include "Controls.h"
#include "DialogService.h"
#include "domain/db/Database.h"
#include "domain/db/ProgramSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

SettingsDialog::SettingsDialog(Database& data, QWidget* parent) : EditingDialog(parent), data_(data) {
    setObjectName(QStringLiteral("TFormOption"));
    setWindowTitle(QStringLiteral("Настройки программы"));
    setFixedSize(384, 212);

    cbChsReg_ = makeChoiceBox(QStringLiteral("cbChsReg"));
    cbChsYear_ = makeChoiceBox(QStringLiteral("cbChsYear"));
    // Years from the first bonitations kept here up to a few years ahead; others can be typed.
    fillChoices(cbChsYear_, yearList(2006));

    QPushButton* save = makeButton("btnSave", QStringLiteral("Сохранить"));
    connect(save, &QPushButton::clicked, this, [this] { runCommand([this] { btnSaveClick(); }); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Выбор региона")), 0, 0);
    layout->addWidget(cbChsReg_, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Выбор года")), 2, 0);
    layout->addWidget(cbChsYear_, 3, 0);
    layout->addWidget(save, 4, 0, Qt::AlignRight);
}

void SettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Reloading on every showing, not once in the constructor, lets regions added since the last
    // opening appear and resets the boxes to the stored choice.
    runCommand([this] { FormShow(); });
}

void SettingsDialog::FormShow() {
    fillChoices(cbChsReg_, data_.regionNames());
    // With no settings stored yet, a default RegionYear is shown instead.
    const RegionYear current = data_.settings().value_or(RegionYear{});
    showChoice(cbChsReg_, current.regionName);
    showChoice(cbChsYear_, current.year);
}

void SettingsDialog::btnSaveClick() {
    // An empty result is shown as the confirmation, and any refusal text is shown in its place.
    const auto refusal = saveProgramSettings(data_, cbChsReg_->currentText(), cbChsYear_->currentText());
    dialogs().information(refusal.value_or(QStringLiteral("Новые параметры сохранены!")));
}
