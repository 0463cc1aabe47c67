// The plainest Qt Widgets program that takes typing: a QApplication showing
// one QLineEdit. The whole-program benchmark measures Klepotnik's start-up
// and key-to-pixels latency against it. The field is as wide as Klepotnik's
// typing field and, like the program's practice lines, starts empty again
// after 64 characters, so typing never scrolls it.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLineEdit field;
    field.setWindowTitle(QStringLiteral("bare_line_edit"));
    field.resize(780, field.sizeHint().height());
    QObject::connect(&field, &QLineEdit::textChanged, &field, [&field](const QString& text) {
        if (text.size() >= 64)
            field.clear();
    });
    field.show();
    return app.exec();
}
