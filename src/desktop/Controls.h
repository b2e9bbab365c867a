#pragma once

#include "ChoiceBox.h"
#include "domain/db/UserRights.h"

#include <QRect>

class QAbstractItemModel;
class QStandardItemModel;
class QComboBox;
class QPushButton;
class QTableView;
class QWidget;
struct RegionYear;
struct TitleNames;

// The controls several windows share.

// A read-only grid over the model that selects whole rows, one at a time.
QTableView* makeReadOnlyGrid(const char* name, QAbstractItemModel* model, QWidget* parent = nullptr);
// Sets the widths of the grid's columns, given in characters as the old grids had them: each
// column as wide as that many digits, and wider where its caption or a value it shows needs it,
// so that no text of the grid is cut; a shown grid narrows columns wider than their values to
// keep all in sight. Call it again after the rows change.
void fitColumns(QTableView* grid, const QList<int>& characters);
// Replaces the model's rows by these texts, one list a row.
void setGridRows(QStandardItemModel* model, const QList<QStringList>& rows);

QPushButton* makeButton(const char* name, const QString& text);
// A choice box that takes only its items (a filter), as wide as its longest.
QComboBox* makeListChoice(const char* name);

// The line that names a title's district, farm, farm category and breed beside its codes.
QString titleNamesText(const TitleNames& names);

// Shows the settings' region and year in the boxes still empty.
void presetRegionYear(QComboBox* region, QComboBox* year, const RegionYear& settings);
// A choice box of a region-and-year row, wide enough for the longest region name.
QComboBox* makeRegionYearChoice(const char* name);
// The regions to choose from, headed by the choice of every region; none chosen.
void fillRegionsOrAll(QComboBox* box, const QStringList& regionNames);

// Greys out a control (a widget or an action) whose work the user's role does not allow, its hint
// naming the role needed; the server would refuse the work anyway.
template <class Control> void requireRole(Control* control, const UserRights& rights, Role needed) {
    if (rights.allows(needed))
        return;
    control->setEnabled(false);
    control->setToolTip(roleNeededText(needed));
    control->setStatusTip(roleNeededText(needed));
}

// A control of a window laid out at fixed places, as the old forms were: named and put in place.
template <class Widget> Widget* placed(Widget* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}
