#pragma once

#include "app/about_box.h"
#include "app/finger_strip.h"
#include "app/help_window.h"
#include "app/history_binding.h"
#include "app/instructions_dialog.h"
#include "app/main_window.h"
#include "app/practice_binding.h"
#include "app/program.h"
#include "app/qt_sounds.h"
#include "evaluation/evaluation_window.h"
#include "evaluation/totals.h"
#include "keyboard/key_table.h"
#include "keyboard/keyboard_guide.h"
#include "keyboard/keyboard_picture.h"
#include "practice/cp1250.h"
#include "practice/practice_engine.h"
#include "setup/exercise_start_port.h"
#include "setup/keyboard_layouts.h"
#include "setup/practice_settings_view.h"
#include "setup/settings_file.h"
#include "setup/settings_form.h"
#include "setup/settings_window.h"
#include "ui/handler_guard.h"
#include "ui/qt_text.h"

#include <QMessageBox>
#include <QTimer>

// The parts in the order they are made; members are destroyed in reverse.
// The program's own tests reach every window and the engine through them.
struct Program::Parts : public ExerciseStartPort {
    Parts(const QString& dir, const QString& executable)
        : programDir(dir),
          settingsForm(toPath(dir), SettingsFile::besideExecutable(toPath(executable)), model),
          settingsView(settingsForm.settings), form1(makeSounds()),
          engine(model, form1.Timer1, form1.Timer2, form1.Timer3, form1.sounds(), settingsView, form1),
          binding(form1, engine), form2(settingsForm, &form1) {
        wireMainWindow();
        wireSettingsWindow();
        form2.setErrorBox(showError);
    }

    // The windows that are not on the screen at start-up (About box,
    // evaluation, instructions, help) are made the first time they are
    // needed: the program comes up sooner and smaller, and most sessions
    // never open the About box or the help.
    TAboutBox& aboutBox() {
        if (!aboutBox_)
            aboutBox_ = std::make_unique<TAboutBox>(programDir, &form1);
        return *aboutBox_;
    }
    TForm3& form3() {
        if (!form3_) {
            form3_ = std::make_unique<TForm3>(model, totals, toPath(programDir), settingsView, &form1);
            form3_->setStartFigures(startFigures);
            form3_->setExerciseListChanged([this] { form2.rereadExerciseList(); });
            form3_->setRepaintMainWindow([this] { static_cast<PracticeWindow&>(form1).repaint(); });
            form3_->setProgressSource({&history.store(), [this] { return history.startedExercise(); },
                                       [this] { return history.now(); }});
        }
        return *form3_;
    }
    TOKDlg& okDlg() {
        if (!okDlg_)
            okDlg_ = std::make_unique<TOKDlg>(&form1);
        return *okDlg_;
    }
    HelpWindow& help() {
        if (!help_)
            help_ = std::make_unique<HelpWindow>(&form1);
        return *help_;
    }
    bool helpShown() const { return help_ && help_->isVisible(); }

    void wireMainWindow() {
        TForm1::Handlers& h = form1.handlers();
        h.Obsah1Click = [this] { help().showTopic(QStringLiteral("Pomoc")); };
        h.Oprograme1Click = [this] {
            if (!aboutBox().logoProblem().isEmpty())
                showError(&form1, aboutBox().logoProblem());
            aboutBox().exec();
        };
        h.showSettings = [this] {
            form2.show();
            form2.raise();
            form2.activateWindow();
        };
        // The main window behind the evaluation shows the exercise as it ended.
        // When it closes, the keys go to the main window again, F2 included,
        // whether or not a window manager hands the activation back.
        h.showEvaluation = [this] {
            binding.refresh();
            keepResult();
            form3().exec();
            binding.refresh();
            form1.activateWindow();
        };
        h.updateKeyboardGuide = [this] { UpdateKeyboardGuide(); };
        h.browseOwnFile = [this] { form2.Button2Click(); };
        h.tickOwnFile = [this] { form2.tickOwnFile(); };
    }

    void wireSettingsWindow() {
        form2.setStartPort(this);
        form2.setHelpHandler([this] { help().showTopic(QStringLiteral("Popis")); });
        form2.setMainCommandsHandler([this](bool enabled) { form1.setCommandsEnabled(enabled); });
        form2.setEndProgramHandler([this] { form1.close(); });
        form2.setHistoryLines([this] { return historyPaneLines(); });
    }

    // An exercise that ended adds its result to the history; a store that
    // cannot take it is told, and the practice goes on.
    void keepResult() {
        if (const std::string notice = history.exerciseEnded(model); !notice.empty())
            showError(&form1, QString::fromStdString(notice));
    }

    QStringList historyPaneLines() {
        QStringList lines;
        for (const std::string& line : history.paneLines())
            lines << QString::fromStdString(line);
        // Told once the settings window is up, not in the middle of its showing.
        if (const std::string notice = history.store().takeNotice(); !notice.empty())
            QTimer::singleShot(0, &form2,
                               [this, text = QString::fromStdString(notice)] { showError(&form2, text); });
        return lines;
    }

    std::string chosenLayoutUtf8() const {
        return cp1250::toUtf8(keyboardLayoutName(settingsForm.settings.KeyboardIndex));
    }

    // The guide starts every refresh from the unmarked picture of the layout
    // chosen at that moment; the key table is the one the start loaded.
    // The finger labels are reset only when the refresh fails: every label
    // that keeps its colour is then left unpainted.
    void UpdateKeyboardGuide() {
        try {
            const QImage& clean = picture.load(settingsForm.ExerciseDir, chosenLayoutUtf8());
            const KeyboardGuideView view =
                decideKeyboardGuide(keyTable, model.PracticeLine, model.CaretPos, model.KeyDownFlash);
            form1.showKeyboardGuide(clean, view.marks, view.fill);
            form1.Panel1->setTextColours(view.labelColours);
        } catch (...) {
            form1.Panel1->ResetFingerLabels();
            throw;
        }
    }

    // ExerciseStartPort
    void showPauseLabel() override {
        engine.Label22Visible = true;
        binding.refresh();
    }
    bool askYesNo(const std::string& question) override {
        return ::askYesNo(&form2, QString::fromStdString(question));
    }
    bool showMessage(const std::string& message) override {
        return QMessageBox::critical(&form2, QStringLiteral("Klepotnik"), QString::fromStdString(message),
                                     QMessageBox::Ok) == QMessageBox::Ok;
    }
    void showNotice(const std::string& message) override {
        QMessageBox::information(&form2, QStringLiteral("Klepotnik"), QString::fromStdString(message));
    }
    void Button2Click() override { form2.Button2Click(); }
    void loadInstructions(const std::vector<std::string>& lines) override {
        QStringList text;
        for (const std::string& line : lines)
            text << toQt(line);
        okDlg().setLines(text);
    }
    void showInstructions() override { okDlg().exec(); }
    void hideSettings() override { form2.hide(); }
    void setMainCaption(const std::string& caption) override { form1.setWindowTitle(toQt(caption)); }
    void LoadKeyboardPicture(const std::filesystem::path& exerciseDir,
                             const std::string& layoutName) override {
        form1.setKeyboardPicture(picture.load(exerciseDir, cp1250::toUtf8(layoutName)));
    }
    void LoadKeyTable(const std::filesystem::path& exerciseDir, const std::string& layoutName) override {
        ::LoadKeyTable(keyTable, exerciseDir, cp1250::toUtf8(layoutName));
    }
    void setLabel5(const std::string& text) override {
        engine.Label5 = text;
        binding.refresh();
    }
    void setLabel21(const std::string& text) override {
        engine.Label21 = text;
        binding.refresh();
    }
    void setBeatInterval(std::int32_t ms) override { engine.Timer2.setInterval(ms); }
    void setPracticeLine(const std::string& line) override {
        engine.setPracticeLine(line);
        binding.refresh();
    }
    void setGaugeMaximum(MainGauge gauge, std::int32_t maximum) override {
        switch (gauge) {
        case MainGauge::CGauge1:
            engine.CGauge1.setMaxValue(maximum);
            break;
        case MainGauge::CGauge2:
            engine.CGauge2.setMaxValue(maximum);
            break;
        case MainGauge::CGauge3:
            engine.CGauge3.setMaxValue(maximum);
            break;
        case MainGauge::CGauge5:
            engine.CGauge5.setMaxValue(maximum);
            break;
        }
        binding.refresh();
    }
    void showMainWindow() override {
        history.exerciseStarted();
        sounds->openSoundCard();
        form1.show();
        form1.raise();
        form1.activateWindow();
    }
    void setEvaluationText(EvaluationField field, const std::string& text) override {
        StartFigures& figures = startFigures;
        switch (field) {
        case EvaluationField::Edit10:
            figures.Edit10 = text;
            break;
        case EvaluationField::Edit2:
            figures.Edit2 = text;
            break;
        case EvaluationField::Edit1:
            figures.Edit1 = text;
            break;
        case EvaluationField::Edit7:
            figures.Edit7 = text;
            break;
        case EvaluationField::Edit5:
            figures.Edit5 = text;
            break;
        }
        if (form3_)
            form3_->setStartFigures(figures);
    }
    void Znova1Click() override {
        engine.Znova1Click();
        binding.refresh();
    }
    void closeSettings() override { form2.close(); }

    std::unique_ptr<Sounds> makeSounds() {
        auto made = std::make_unique<QtSounds>();
        sounds = made.get();
        return made;
    }

    static std::filesystem::path toPath(const QString& s) { return std::filesystem::path(s.toStdString()); }

    QString programDir;
    QtSounds* sounds = nullptr;
    ExerciseModel model;
    KeyTable keyTable{};
    KeyboardPicture picture;
    Totals totals;
    SettingsForm settingsForm;
    PracticeSettingsView settingsView;
    TForm1 form1;
    PracticeEngine engine;
    PracticeBinding binding;
    TForm2 form2;
    StartFigures startFigures;
    HistoryBinding history{settingsForm};
    std::unique_ptr<TAboutBox> aboutBox_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TOKDlg> okDlg_;
    std::unique_ptr<HelpWindow> help_;
};
