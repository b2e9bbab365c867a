/*
 * Builds and fills the controls several windows share: read-only grids with their column widths
 * and rows, buttons, and region and year choice boxes, plus the line of a title's names.
 * fitColumns works from the grid's current font, style and size, so it is called again after rows
 * change and gives its best result on a shown grid.
 */
#include "Controls.h"

#include "domain/db/Database.h"
#include "domain/tables/TitleResolver.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <numeric>

QTableView* makeReadOnlyGrid(const char* name, QAbstractItemModel* model, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

namespace {

// The width the grid's columns have without a horizontal scroll bar.
int columnRoom(const QTableView* grid) {
    // The room is the inner width, less the row header when it shows, and less a vertical scroll
    // bar when the rows are taller than the space under the column header.
    int room = grid->width() - 2 * grid->frameWidth();
    if (!grid->verticalHeader()->isHidden())
        room -= grid->verticalHeader()->sizeHint().width();
    const int rowsHeight = grid->verticalHeader()->length();
    if (rowsHeight > grid->height() - 2 * grid->frameWidth() - grid->horizontalHeader()->sizeHint().height())
        room -= grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    return room;
}

} // namespace

void fitColumns(QTableView* grid, const QList<int>& characters) {
    // The width of one digit, the unit in which the characters list counts.
    const int digit = grid->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // A cell keeps the focus frame's margin and one pixel on each side of its text.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    QList<int> needed;
    QList<int> widths;
    for (int c = 0; c < characters.size(); ++c) {
        // Sizing to contents first gives each column the width its caption and values need.
        grid->resizeColumnToContents(c);
        needed << grid->columnWidth(c);
        // For example, 8 characters with a 7-pixel digit and margins of 6 give 62 pixels, unless
        // the contents need more.
        widths << std::max(needed.last(), characters[c] * digit + margins);
    }
    // A shown grid keeps every column in sight (the year at the end most of all): what a longer
    // value needs is taken from columns wider than their own values, as far as they have it.
    if (grid->isVisible()) {
        int excess = std::accumulate(widths.begin(), widths.end(), 0) - columnRoom(grid);
        // Columns are narrowed from left to right, none below its contents' width, so the last
        // columns keep their width longest; if every column is already at its contents, the excess
        // stays and a scroll bar appears.
        for (int c = 0; c < widths.size() && excess > 0; ++c) {
            const int cut = std::min(excess, widths[c] - needed[c]);
            widths[c] -= cut;
            excess -= cut;
        }
    }
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidth(c, widths[c]);
}

void setGridRows(QStandardItemModel* model, const QList<QStringList>& rows) {
    // All old rows are removed first, so the model holds only the new ones; the rows may differ in
    // length.
    model->removeRows(0, model->rowCount());
    for (const QStringList& texts : rows) {
        QList<QStandardItem*> items;
        for (const QString& text : texts)
            items << new QStandardItem(text);
        model->appendRow(items);
    }
}

QString titleNamesText(const TitleNames& names) {
    return QStringLiteral("Район: %1.  Хозяйство: %2.  Категория хозяйства: %3.  Порода: %4.")
        .arg(names.district, names.farm, names.category, names.breed);
}

QPushButton* makeButton(const char* name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    return button;
}

QComboBox* makeListChoice(const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

void presetRegionYear(QComboBox* region, QComboBox* year, const RegionYear& settings) {
    // Only empty boxes are preset, so a choice the user made stays; a region name not in the list
    // gives index -1, which leaves no region chosen.
    if (region->currentText().isEmpty())
        region->setCurrentIndex(region->findText(settings.regionName));
    if (year->currentText().isEmpty())
        year->setCurrentText(settings.year);
}

QComboBox* makeRegionYearChoice(const char* name) {
    QComboBox* box = makeChoiceBox(QLatin1String(name));
    box->setMinimumWidth(220);
    return box;
}

void fillRegionsOrAll(QComboBox* box, const QStringList& regionNames) {
    fillChoices(box, QStringList{kAllRegionsName} + regionNames);
}
