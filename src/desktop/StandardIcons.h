#pragma once

#include <QIcon>
#include <QStyle>

// The application style's standard picture, decoded once a run and shared: the style decodes all
// its sizes, up to 128 pixels, each time it is asked, and the windows ask for the same few again
// and again.
QIcon standardIcon(QStyle::StandardPixmap picture);

// The desktop theme's icon of that name, else the style's standard picture.
QIcon themedIcon(const char* themeName, QStyle::StandardPixmap fallback);
