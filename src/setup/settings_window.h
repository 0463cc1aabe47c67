#pragma once

#include <QRect>
#include <QString>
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
class SpinEdit;

// The three limit groups share one layout: a check box "Nastav", a number
// field under its label and a field for the count under its label.
struct LimitGroupLayout {
    const char* name;
    QString title;
    QRect geometry;
    const char* checkName;
    QString checkHint;
    const char* numberLabelName;
    QString numberCaption;
    const char* numberName;
    int numberWidth;
    int minValue;
    int maxValue;
    const char* countLabelName;
    QString countCaption;
    const char* countName;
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
// sounds and limits. It is not modal; while it is up it keeps itself in front
// of the main window.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow = nullptr);
    ~TForm2() override;

    // Button3: the help at the topic "Popis".
    void setHelpHandler(std::function<void()> help) { help_ = std::move(help); }
    // Picks an own file; returns an empty text when the user cancels.
    // Defaults to the open dialog.
    void setFileChooser(std::function<QString(QWidget*)> chooser) { chooseFile_ = std::move(chooser); }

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

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildFileColumn();
    void buildInfoColumn();
    void buildLimitGroups();
    LimitGroup makeLimitGroup(const LimitGroupLayout& layout);
    void buildChoiceColumn();
    void connectHandlers();
    void centreOnMainWindow();
    template <typename Body> void guarded(Body&& body);

    std::function<void()> help_;
    std::function<QString(QWidget*)> chooseFile_;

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

    bool SettingsDismissed = false;
};
