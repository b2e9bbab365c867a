#pragma once

#include <QStringList>

class QWidget;

// Every text of the window that does not show whole with the font its widget really uses: labels,
// buttons, check boxes, group box titles, tabs, grid headers and cells, input fields and the
// texts painted on table pages, each measured against the room it has and the widgets beside it.
// Only what is shown counts (the current page of a tab widget, not the others). Each entry names
// the widget and the text.
QStringList cutTexts(QWidget* window);
