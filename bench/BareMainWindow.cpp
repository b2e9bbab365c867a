// The start-up benchmark's floor: a bare Qt main window, nothing but Qt Widgets, run to its first
// idle.
#include "FirstIdle.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstIdleProbe firstIdle;
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
