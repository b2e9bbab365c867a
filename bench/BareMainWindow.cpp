// The start-up benchmark's floors, nothing but Qt Widgets, each run to its first idle: a bare Qt
// main window, and with --text the same window showing one line of text (what the fonts cost: the
// bare window draws no text, so it never loads the font database).
#include "FirstIdle.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstIdleProbe firstIdle;
    QMainWindow window;
    if (QApplication::arguments().contains(QLatin1String("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("Выбирайте нужный пункт меню.")));
    window.show();
    return QApplication::exec();
}
