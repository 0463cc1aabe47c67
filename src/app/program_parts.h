#pragma once

#include "app/about_box.h"
#include "app/help_window.h"
#include "app/history_binding.h"
#include "app/instructions_dialog.h"
#include "app/main_window.h"
#include "app/practice_binding.h"
#include "app/program.h"
#include "app/qt_sounds.h"
#include "evaluation/evaluation_window.h"
#include "evaluation/totals.h"
#include "evaluation/verdict.h"
#include "keyboard/key_table.h"
#include "keyboard/keyboard_picture.h"
#include "practice/exercise_model.h"
#include "practice/practice_engine.h"
#include "setup/exercise_start_port.h"
#include "setup/practice_settings_view.h"
#include "setup/settings_form.h"
#include "setup/settings_window.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The parts in the order they are made; members are destroyed in reverse.
// The program's own tests reach every window and the engine through them.
struct Program::Parts : public ExerciseStartPort {
    Parts(const QString& dir, const QString& executable);

    // The windows that are not on the screen at start-up (About box,
    // evaluation, instructions, help) are made the first time they are
    // needed: the program comes up sooner and smaller, and most sessions
    // never open the About box or the help.
    TAboutBox& aboutBox();
    TForm3& form3();
    TOKDlg& okDlg();
    HelpWindow& help();
    bool helpShown() const;

    // ExerciseStartPort
    void showPauseLabel() override;
    bool askYesNo(const std::string& question) override;
    bool showMessage(const std::string& message, const std::string& detail) override;
    void showNotice(const std::string& message) override;
    void Button2Click() override;
    void loadInstructions(const std::vector<cp1250::Text>& lines) override;
    void showInstructions() override;
    void hideSettings() override;
    void setMainCaption(const cp1250::Text& caption) override;
    void LoadKeyboardPicture(const std::filesystem::path& exerciseDir,
                             const cp1250::Text& layoutName) override;
    void LoadKeyTable(const std::filesystem::path& exerciseDir, const cp1250::Text& layoutName) override;
    void setLabel5(const cp1250::Text& text) override;
    void setLabel21(const cp1250::Text& text) override;
    void setBeatInterval(std::int32_t ms) override;
    void setPracticeLine(const cp1250::Text& line) override;
    void setGaugeMaximum(MainGauge gauge, std::int32_t maximum) override;
    void showMainWindow() override;
    void setEvaluationText(EvaluationField field, const cp1250::Text& text) override;
    void Znova1Click() override;
    void closeSettings() override;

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

private:
    void wireMainWindow();
    void wireSettingsWindow();
    void keepResult();
    QStringList historyPaneLines();
    std::string chosenLayoutUtf8() const;
    void UpdateKeyboardGuide();
    std::unique_ptr<Sounds> makeSounds();
};
