#include "about_box.h"
#include "fonts.h"
#include "handler_guard.h"
#include "help_window.h"
#include "instructions_dialog.h"
#include "main_window.h"
#include "practice_binding.h"
#include "practice_settings_view.h"
#include "qt_sounds.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <exception>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Klepotnik"));
    installFontSubstitutes();
    installQtTranslations(app);

    try {
        const QString programDir = QDir::currentPath();
        ExerciseModel model;
        ExerciseSettings settings;
        PracticeSettingsView settingsView(settings);
        TForm1 form1(std::make_unique<QtSounds>());
        PracticeEngine engine(model, form1.Timer1, form1.Timer2, form1.Timer3, form1.sounds(), settingsView,
                              form1);
        PracticeBinding binding(form1, engine);
        TAboutBox aboutBox(programDir, &form1);
        TOKDlg okDlg(&form1);
        HelpWindow help(&form1);

        form1.handlers().Obsah1Click = [&] { help.showTopic(QStringLiteral("Pomoc")); };
        form1.handlers().Oprograme1Click = [&] { aboutBox.exec(); };
        form1.show();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Klepotnik"), QString::fromUtf8(e.what()));
        return 1;
    }
}
