#pragma once

#include "EditingDialog.h"

class QComboBox;
class Database;

// "Настройки программы": choice of the current region and bonitation year.
class SettingsDialog : public EditingDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(Database& data, QWidget* parent = nullptr);

    void btnSaveClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    Database& data_;
    QComboBox* cbChsReg_;
    QComboBox* cbChsYear_;
};
