#pragma once

#include <QIcon>

// The program's own pictures: the main window's toolbar and the program icon.
enum class Picture { Input, Receive, Send, Settings, StatusReport, Archive, Restore, Compact, Program };

// Drawn for whatever size and mode is asked, when it is asked: unlike the style's standard
// pictures, nothing is decoded or looked up in the desktop's icon theme at start.
QIcon pictureIcon(Picture picture);
