// The start-up benchmark's floors, nothing but Qt Widgets: a bare Qt main window, and with --text
// the same window showing one line of text (what the fonts cost: the bare window draws no text,
// so it never loads the font database).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    if (QApplication::arguments().contains(QLatin1String("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("Выбирайте нужный пункт меню.")));
    window.show();
    return QApplication::exec();
}
