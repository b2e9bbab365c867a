#pragma once

#include <Qt>

class QWidget;

// Puts the window in the middle of the desktop, as the windows described as centred open.
void centreOnScreen(QWidget& window);
// The frame of a dialog that can be minimised: title, system menu, minimise and close boxes.
Qt::WindowFlags minimisableDialogFlags();
