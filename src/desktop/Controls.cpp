#include "Controls.h"

#include "domain/tables/TitleResolver.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

QTableView* makeReadOnlyGrid(const char* name, QAbstractItemModel* model, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

void fitColumns(QTableView* grid, const QList<int>& characters) {
    const int digit = grid->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // A cell keeps the focus frame's margin and one pixel on each side of its text.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int c = 0; c < characters.size(); ++c) {
        grid->resizeColumnToContents(c);
        grid->setColumnWidth(c, std::max(grid->columnWidth(c), characters[c] * digit + margins));
    }
}

void setGridRows(QStandardItemModel* model, const QList<QStringList>& rows) {
    model->removeRows(0, model->rowCount());
    for (const QStringList& texts : rows) {
        QList<QStandardItem*> items;
        for (const QString& text : texts)
            items << new QStandardItem(text);
        model->appendRow(items);
    }
}

QPushButton* makeButton(const char* name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    return button;
}

QComboBox* makeRegionYearChoice(const char* name) {
    QComboBox* box = makeChoiceBox(QLatin1String(name));
    box->setMinimumWidth(220);
    return box;
}

void fillRegionsOrAll(QComboBox* box, const QStringList& regionNames) {
    fillChoices(box, QStringList{kAllRegionsName} + regionNames);
}
