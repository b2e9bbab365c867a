/*
 * Presents a year comparison as a flat table model. setComparison replaces the data and clears the
 * filter, setFilter narrows it, and select rebuilds shown_, the pointers into comparison_.rows
 * that the view reads. The columns are four captions, then one value for each compared year, then
 * a change and a per cent for each later year.
 */
#include "DynamicsModel.h"

#include "domain/dynamics/DynamicsWorkbook.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"

#include <QBrush>
#include <QColor>
#include <QLocale>

namespace {

// Table, level, row and column.
constexpr int kCaptionColumns = 4;

QString shown(const std::optional<double>& value) {
    static const QLocale locale = [] {
        QLocale russian(QLocale::Russian, QLocale::Russia);
        russian.setNumberOptions(QLocale::OmitGroupSeparator);
        return russian;
    }();
    // Russian locale without group separators and with up to 15 significant digits. Example:
    // 1234.5 shows as 1234,5, and an empty value shows as an empty cell.
    return value ? locale.toString(*value, 'g', 15) : QString();
}

} // namespace

void DynamicsModel::setComparison(DynamicsComparison comparison) {
    beginResetModel();
    comparison_ = std::move(comparison);
    headings_ = QStringList{QStringLiteral("Таблица")} + dynamicsHeadings(comparison_.years);
    // shown_ points into comparison_.rows, so it must be rebuilt inside the reset after the move;
    // the filter returns to every table and level.
    level_.reset();
    table_ = 0;
    select();
    endResetModel();
}

void DynamicsModel::setFilter(int table, const std::optional<DynamicsLevel>& level) {
    beginResetModel();
    table_ = table;
    level_ = level;
    select();
    endResetModel();
}

void DynamicsModel::select() {
    shown_.clear();
    for (const DynamicsRow& row : comparison_.rows)
        if ((table_ == 0 || row.table == table_) && (!level_ || row.level == *level_))
            shown_.push_back(&row);
}

int DynamicsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(shown_.size()); }

int DynamicsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(headings_.size()); }

QVariant DynamicsModel::data(const QModelIndex& index, int role) const {
    const DynamicsRow& row = *shown_.at(size_t(index.row()));
    const int column = index.column();
    const size_t years = row.values.size();
    if (column < kCaptionColumns) {
        if (role != Qt::DisplayRole)
            return {};
        const QString captions[] = {reportTable(row.table).tableName(), row.level.caption, row.rowCaption,
                                    row.columnText()};
        return captions[column];
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    const size_t value = size_t(column - kCaptionColumns);
    if (value < years)
        return role == Qt::DisplayRole ? QVariant(shown(row.values.at(value))) : QVariant();
    // Each later year: its change, then its per cent.
    const size_t year = (value - years) / 2 + 1;
    const bool percent = (value - years) % 2 == 1;
    switch (role) {
    case Qt::DisplayRole: return shown(percent ? row.percent(year) : row.change(year));
    case Qt::BackgroundRole:
        // isMarked decides whether the cell is coloured; the sign of the change picks the colour,
        // pink below zero and green otherwise.
        if (!row.isMarked(year))
            return {};
        return QBrush(*row.change(year) < 0 ? QColor(0xF4, 0xC7, 0xC3) : QColor(0xC8, 0xE6, 0xC9));
    default: return {};
    }
}

QVariant DynamicsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // value returns an empty string for a section past the last heading.
    return headings_.value(section);
}
