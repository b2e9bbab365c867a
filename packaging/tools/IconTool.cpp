// Draws the program's icon for the hicolor theme exactly as the windows draw it:
// `stavor_icon FOLDER SIZE…` writes FOLDER/SIZExSIZE/apps/stavor.png for every size.
#include "desktop/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Run while building: drawing into an image needs no display.
    QCoreApplication app(argc, argv);
    const QStringList words = QCoreApplication::arguments().mid(1);
    if (words.size() < 2) {
        std::fputs("usage: stavor_icon FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QIcon icon = pictureIcon(Picture::Program);
    for (const QString& word : words.mid(1)) {
        const int size = word.toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, image.rect());
        painter.end();
        const QString folder = QDir(words.first()).filePath(QStringLiteral("%1x%1/apps").arg(size));
        if (size <= 0 || !QDir().mkpath(folder) || !image.save(QDir(folder).filePath(QStringLiteral("stavor.png")))) {
            std::fprintf(stderr, "stavor_icon: cannot write the %s icon into %s\n", qPrintable(word), qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
