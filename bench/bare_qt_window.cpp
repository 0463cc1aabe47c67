// The floor of the whole-program benchmark: a Qt Widgets program that shows
// one empty main window and does nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare_qt_window"));
    window.resize(778, 471);
    window.show();
    return app.exec();
}
