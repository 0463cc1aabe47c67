#include "about_box.h"
#include "fonts.h"
#include "handler_guard.h"
#include "help_window.h"
#include "instructions_dialog.h"
#include "main_window.h"
#include "qt_sounds.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <exception>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Klepotnik"));
    QApplication::setApplicationDisplayName(QStringLiteral("Klepotnik"));
    installFontSubstitutes();
    installQtTranslations(app);

    try {
        const QString programDir = QDir::currentPath();
        ExerciseModel model;
        ExerciseMarks marks(model);
        TForm1 form1(std::make_unique<QtSounds>());
        TAboutBox aboutBox(programDir, &form1);
        TOKDlg okDlg(&form1);
        HelpWindow help(&form1);

        TForm1::Handlers handlers;
        handlers.Obsah1Click = [&] { help.showTopic(QStringLiteral("Pomoc")); };
        handlers.Oprograme1Click = [&] { aboutBox.exec(); };
        form1.setHandlers(std::move(handlers));
        form1.setMarks(&marks);
        form1.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Klepotnik"), QString::fromUtf8(e.what()));
        return 1;
    }
}
