#include <QApplication>
#include <QLabel>

// Until the windows exist the program only says so.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Klepotnik");
    QLabel label(QString::fromUtf8("Klepotnik: okná programu sa ešte pripravujú."));
    label.setWindowTitle("Klepotnik");
    label.setMargin(40);
    label.show();
    return app.exec();
}
