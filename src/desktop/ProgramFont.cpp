/*
 * Builds the program font from families tried in order and makes it the application's default
 * font.
 */
#include "ProgramFont.h"

#include <QApplication>
#include <QFont>

QFont programFont(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSizeF(points);
    return font;
}

void installProgramFont() { QApplication::setFont(programFont()); }
