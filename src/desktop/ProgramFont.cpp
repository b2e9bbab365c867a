#include "ProgramFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

QFont programFont(double points) {
    static const QStringList preferred{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                       QStringLiteral("DejaVu Sans Condensed")};
    const QStringList installed = QFontDatabase::families();
    QFont font;
    for (const QString& family : preferred) {
        if (installed.contains(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setPointSizeF(points);
    return font;
}

void installProgramFont() { QApplication::setFont(programFont()); }
