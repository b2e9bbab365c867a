#pragma once

#include "domain/dynamics/YearComparison.h"

#include <QAbstractTableModel>

// The comparison as the grid shows it: a row per compared cell of the chosen table and level
// (none chosen: all), a column per year and each later year's change and per cent; a change in
// per cent beyond ±10 % and the change beside it are coloured, red for a fall, green for a rise.
class DynamicsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DynamicsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setComparison(DynamicsComparison comparison);
    const DynamicsComparison& comparison() const { return comparison_; }
    // Table 1 … 9 or 0 for every table; a level of the comparison or none for every level.
    void setFilter(int table, const std::optional<DynamicsLevel>& level);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void select();

    DynamicsComparison comparison_;
    QStringList headings_;
    int table_ = 0;
    std::optional<DynamicsLevel> level_;
    std::vector<const DynamicsRow*> shown_;
};
