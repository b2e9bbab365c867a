#pragma once

#include "domain/db/UserRights.h"
#include "domain/dynamics/YearComparison.h"

#include <QDialog>
#include <QPointer>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class ChartsWindow;
class Database;
class DynamicsModel;
class MainWindow;

// "Динамика": the totals of a region (or of all) in a year against the years before it, in a grid
// filtered by table and level, with the changes beyond ±10 % coloured; "Сохранить в Excel" writes
// doc/dynamics.xlsx, "Диаграммы" shows the charts of the chosen level.
class DynamicsWindow : public QDialog {
    Q_OBJECT
public:
    // Computing the missing years needs the lead's role; without it they are only named.
    explicit DynamicsWindow(Database& data, QWidget* parent = nullptr, const UserRights& rights = {});

    // Presets region and year to the settings (when the choices are still empty).
    void presetFromSettings();
    // Tells the years without computed totals and offers to compute them (or says who may), then
    // compares.
    void btnCompareClick();

private:
    void buildControls();
    // The level filter's choice; none for every level.
    std::optional<DynamicsLevel> chosenLevel() const;
    void applyFilter();
    void btnExcelClick();
    void btnChartsClick();

    Database& data_;
    UserRights rights_;
    QComboBox* cbRegion_ = nullptr;
    QComboBox* cbYear_ = nullptr;
    QSpinBox* sbYears_ = nullptr;
    QComboBox* cbTable_ = nullptr;
    QComboBox* cbLevel_ = nullptr;
    QLabel* lblCount_ = nullptr;
    QTableView* grid_ = nullptr;
    DynamicsModel* model_ = nullptr;
    QPushButton* btnExcel_ = nullptr;
    QPushButton* btnCharts_ = nullptr;
    QPointer<ChartsWindow> charts_;
};

// Gives the main window's "Динамика…" its handler (the window is created on first use and kept
// for the run).
void setDynamicsCommand(Database& data, MainWindow& main);
