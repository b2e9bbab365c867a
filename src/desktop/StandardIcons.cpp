/*
 * Shares one decoded copy of each standard icon for the run and prefers the desktop theme's icon
 * where the theme has one.
 */
#include "StandardIcons.h"

#include <QApplication>
#include <QHash>

QIcon standardIcon(QStyle::StandardPixmap picture) {
    static QHash<int, QIcon> decoded;
    auto it = decoded.find(picture);
    if (it == decoded.end())
        it = decoded.insert(picture, QApplication::style()->standardIcon(picture));
    return *it;
}

QIcon themedIcon(const char* themeName, QStyle::StandardPixmap fallback) {
    const QIcon themed = QIcon::fromTheme(QLatin1String(themeName));
    // A theme icon that lists no sizes counts as missing too, and the style's picture is used.
    return themed.isNull() || themed.availableSizes().isEmpty() ? standardIcon(fallback) : themed;
}
