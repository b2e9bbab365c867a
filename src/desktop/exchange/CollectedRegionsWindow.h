#pragma once

#include <QDialog>

class Database;
class QComboBox;
class QStandardItemModel;
class QTableView;

// "Сданные регионы": every region of the reference book with its receipt for the chosen year, or
// "не сдано"; "Сохранить в Excel" writes doc/regions.xlsx.
class CollectedRegionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit CollectedRegionsWindow(Database& data, QWidget* parent = nullptr);

    void showYear();
    void save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Database& data_;
    QComboBox* cbYear_;
    QStandardItemModel* model_;
    QTableView* grid_;
};
