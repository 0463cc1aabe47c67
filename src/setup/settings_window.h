#pragma once

#include "setup/practice_settings_view.h"
#include "setup/spin_field.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class SettingsForm;
class ExerciseStartPort;
class SpinEdit;

// The three limit groups share one layout: a check box "Nastav", a number
// field under its label and a field for the count under its label.
struct LimitGroupLayout {
    const char* name = nullptr;
    QString title;
    QRect geometry;
    const char* checkName = nullptr;
    QString checkHint;
    const char* numberLabelName = nullptr;
    QString numberCaption;
    const char* numberName = nullptr;
    int numberWidth = 0;
    SpinField* numberField = nullptr;
    const char* countLabelName = nullptr;
    QString countCaption;
    const char* countName = nullptr;
    QString countText;
};

struct LimitGroup {
    QGroupBox* box;
    QCheckBox* check;
    QLabel* numberLabel;
    SpinEdit* number;
    QLabel* countLabel;
    QLineEdit* count;
};

// The settings window "Nastavenie": the user's choice of exercise, keyboard,
// sounds and limits. Its controls show the SettingsForm's values and hand
// every change back to it at once, so the rest of the program reads the
// settings there at any time. It is not modal; while it is up it keeps
// itself in front of the main window.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2(SettingsForm& form, QWidget* mainWindow = nullptr);
    ~TForm2() override;

    // What OK starts the exercise with.
    void setStartPort(ExerciseStartPort* port) { startPort_ = port; }
    // Button3: the help at the topic "Popis".
    void setHelpHandler(std::function<void()> help) { help_ = std::move(help); }
    // The main window's commands, disabled while the window is up.
    void setMainCommandsHandler(std::function<void(bool enabled)> handler) {
        mainCommands_ = std::move(handler);
    }
    // Closing the window before the first start ends the program.
    void setEndProgramHandler(std::function<void()> handler) { endProgram_ = std::move(handler); }
    // Picks an own file; an empty text when the user cancels. Defaults to the
    // open dialog.
    void setFileChooser(std::function<QString(QWidget*)> chooser) { chooseFile_ = std::move(chooser); }

    // The lines of "História cvičenia" for the exercise chosen now; without
    // it the pane stays empty.
    void setHistoryLines(std::function<QStringList()> lines) { historyLines_ = std::move(lines); }

    SettingsForm& form() const { return form_; }

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void RadioGroup1Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void Edit1Change();
    void FormShow();
    void FormClose();
    void FormDeactivate();

    // The open-file command of the main window ticks "Zadať vlastný súbor",
    // with what ticking it does.
    void tickOwnFile();
    // After drills were written into the exercise folder.
    void rereadExerciseList();

    // The settings as the practice engine reads them, at the moment it needs them.
    PracticeSettings& practiceSettings() { return practiceSettings_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Enter and closing the window leave the number field that has the focus.
    void leaveFocusedNumberField();
    void buildFileColumn();
    void buildInfoColumn();
    void buildLimitGroups();
    LimitGroup makeLimitGroup(const LimitGroupLayout& layout);
    void buildChoiceColumn();
    void connectHandlers();
    void centreOnMainWindow();
    // Puts the form's values into the controls; no handler runs for them.
    void showForm();
    void showExerciseList();
    void showEnabledStates();
    void showResults();
    // The folder the browse dialog opens in (SettingsForm::browseFolder),
    // the user's documents folder where there is no own file yet.
    QString browseFolder() const;

    SettingsForm& form_;
    PracticeSettingsView practiceSettings_;
    SpinField unevenPercent_{0, 5, 2};
    ExerciseStartPort* startPort_ = nullptr;
    std::function<void()> help_;
    std::function<void(bool)> mainCommands_;
    std::function<void()> endProgram_;
    std::function<QString(QWidget*)> chooseFile_;
    std::function<QStringList()> historyLines_;

    QLabel* Label1;
    QListWidget* FileListBox1;
    QCheckBox* CheckBox6;
    QLineEdit* Edit3;
    QPushButton* Button2;
    QLabel* Label2;
    QPlainTextEdit* Memo1;
    QLabel* Label3;
    QPlainTextEdit* Memo2;
    QFrame* Bevel1;
    QFrame* Bevel2;

    QGroupBox* GroupBox1;
    QCheckBox* CheckBox4;
    QLabel* Label4;
    SpinEdit* Edit1;
    QLabel* Label5;
    QLineEdit* Edit4;

    QGroupBox* GroupBox2;
    QCheckBox* CheckBox5;
    QLabel* Label6;
    SpinEdit* Edit2;
    QLabel* Label7;
    QLineEdit* Edit5;

    QGroupBox* GroupBox3;
    QCheckBox* CheckBox7;
    QLabel* Label8;
    SpinEdit* CSpinEdit1;
    QLabel* Label9;
    QLineEdit* Edit6;

    QGroupBox* RadioGroup1;
    QButtonGroup* KeyboardButtons;
    QGroupBox* GroupBox4;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox1;

    QPushButton* Button3;
    QPushButton* Button1;
};
