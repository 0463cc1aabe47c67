#include "app/typing_field.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

// A typing field under a real X server: it writes every handler call to the
// log file named on the command line, one a line ("down 187", "press 225",
// "change"), and ends at Escape.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QFile log(QString::fromLocal8Bit(argv[1]));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 2;
    QTextStream out(&log);

    TypingField field;
    field.setWindowTitle(QStringLiteral("KeystrokeLogger"));
    field.setFont(practiceFont());
    field.resize(400, 40);
    field.onKeyDown = [&](std::uint16_t& key) {
        out << "down " << key << Qt::endl;
        if (key == 27)
            QApplication::quit();
    };
    field.onKeyPress = [&](char& ch) { out << "press " << static_cast<unsigned char>(ch) << Qt::endl; };
    field.onChange = [&] { out << "change" << Qt::endl; };
    field.show();
    field.activateWindow();
    field.setFocus();
    return app.exec();
}
