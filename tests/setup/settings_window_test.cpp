/*
 * Tests the real settings window with simulated clicks, keys and wheel turns. The fixture sets up
 * a temporary folder with three exercises and creates the window on first use, connected to a
 * SettingsForm, a main window and a port that records what a start asks for. Showing the window
 * loads the settings file into the controls; changes in the controls go to form_->settings and the
 * limits are measured again. Ok, Enter or a double click starts the exercise through the port, and
 * the tests read its log, the recorded error boxes and the controls. Settings files must be
 * written before showWindow.
 */
#include "practice/cp1250.h"
#include "practice/exercise_model.h"
#include "practice/messages.h"
#include "setup/settings_file.h"
#include "setup/settings_form.h"
#include "setup/settings_window.h"
#include "setup/spin_edit.h"
#include "support/controls.h"
#include "support/idle_start_port.h"
#include "ui/handler_guard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Binary mode keeps each \r\n as given, so the same bytes reach the disk on every platform.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Ten lines of fifty characters: 500 to type.
std::string fiveHundredCharacters() {
    std::string text;
    for (int line = 0; line < 10; ++line)
        text += std::string(49, 'a') + " \r\n";
    return text;
}

// The start of an exercise as the main window would carry it out, recorded.
class FakeStartPort : public IdleStartPort {
public:
    // Holds a reference to the fixture's pointer and not the pointer itself. The port is built
    // while that pointer is still null, and the window created later is then reached through it.
    explicit FakeStartPort(TForm2*& window) : window_(window) {}

    // What the start asked for, in order: messages and notices with a prefix, the main window's
    // caption as plain UTF-8, and the words browse and restart. Tests look up single entries in
    // it.
    std::vector<std::string> log;

    bool showMessage(const std::string& message, const std::string&) override {
        log.push_back("message " + message);
        return false;
    }
    void showNotice(const std::string& message) override { log.push_back("notice " + message); }
    void Button2Click() override { log.push_back("browse"); }
    // Hiding and closing are really carried out, not just recorded, since tests check whether the
    // window is still visible after a start.
    void hideSettings() override { window_->hide(); }
    void setMainCaption(const cp1250::Text& caption) override { log.push_back(cp1250::toUtf8(caption)); }
    void Znova1Click() override { log.push_back("restart"); }
    void closeSettings() override { window_->close(); }

private:
    TForm2*& window_;
};

class SettingsWindowTest : public ::testing::Test {
protected:
    // Prepares the files before any window exists. The exclamation mark sorts first, so the list
    // reads !drill.txt, a.txt, b.txt at rows 0 to 2, and only a.txt has instructions. Error boxes
    // are redirected into errors_, because a real modal box would stop the test.
    SettingsWindowTest() {
        root_ = fs::path(folder_.path().toStdString());
        exercises_ = root_ / fs::path(u8"Cvičenia");
        fs::create_directories(exercises_);
        writeFile(exercises_ / "b.txt", fiveHundredCharacters());
        writeFile(exercises_ / "a.txt", "abc def\r\n");
        writeFile(exercises_ / "a.pok", cp1250::fromUtf8("Píšte pomaly.\r\n"));
        writeFile(exercises_ / "!drill.txt", "jjj fff\r\n");
        setErrorBox([this](QWidget*, const QString& text) { errors_.push_back(text); });
    }

    ~SettingsWindowTest() override {
        // The window goes first, while the form, the port and the lists its handlers write to
        // still exist. Members are destroyed only after this body, in reverse order of
        // declaration. Then the redirected error box, which captures this fixture, is taken back.
        delete window_;
        setErrorBox(nullptr);
    }

    // Creates the window on the first call and returns the same one afterwards. Every lookup of a
    // control comes through here, so even a plain check of a control builds the window if no
    // earlier line did. The handlers count and record instead of acting: commandsEnabled_ gets one
    // entry for each switch of the main window's commands, programEnds_ one count for each request
    // to end.
    TForm2& window() {
        if (!window_) {
            form_ = std::make_unique<SettingsForm>(root_, settingsFile(), model_);
            window_ = new TForm2(*form_, &mainWindow_);
            window_->setStartPort(&port_);
            window_->setMainCommandsHandler([this](bool on) { commandsEnabled_.push_back(on); });
            window_->setEndProgramHandler([this] { ++programEnds_; });
        }
        return *window_;
    }

    // Shows the window as the program does, active in front of the main window.
    void showWindow() {
        mainWindow_.show();
        window().show();
        window().activateWindow();
        // An ASSERT in a helper leaves the helper alone, so after a failed wait the calling test
        // goes on. The failure is still recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    fs::path settingsFile() const { return root_ / "klepotnik.INI"; }
    // Takes UTF-8 and stores Windows-1250. Call it before the window is shown, as showing is what
    // reads the file.
    void writeSettings(const std::string& utf8) { writeFile(settingsFile(), cp1250::fromUtf8(utf8)); }

    template <typename T> T* control(const char* name) { return requireChild<T>(window(), name); }
    QListWidget* list() { return control<QListWidget>("FileListBox1"); }
    // A click of the mouse on the box of a check box, as a user ticks it.
    void clickBox(const char* name) {
        QCheckBox* box = control<QCheckBox>(name);
        QStyleOptionButton option;
        option.initFrom(box);
        // Asks the style where the tick box lies inside the widget, so the click lands on the box
        // itself and not on the caption, whatever style is in use.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
    }
    SpinEdit* spin(const char* name) { return control<SpinEdit>(name); }
    QString lineText(const char* name) { return control<QLineEdit>(name)->text(); }
    QString rowText(int row) { return list()->item(row)->text(); }

    QTemporaryDir folder_;
    fs::path root_;
    fs::path exercises_;
    ExerciseModel model_;
    std::unique_ptr<SettingsForm> form_;
    QWidget mainWindow_;
    // Declared before port_, which binds a reference to it. It stays null until window() is first
    // called.
    TForm2* window_ = nullptr;
    FakeStartPort port_{window_};
    QStringList errors_;
    std::vector<bool> commandsEnabled_;
    int programEnds_ = 0;
};

struct Placement {
    const char* name;
    QRect geometry;
};

// The geometry of a widget is relative to its parent. That is why Edit1, Edit2 and CSpinEdit1
// share the corner 30, 59: each lies in a group box of its own.
TEST_F(SettingsWindowTest, ControlsSitAtTheirDesignPlaces) {
    const Placement placements[] = {
        {.name = "FileListBox1", .geometry = {10, 20, 199, 365}},
        {.name = "CheckBox6", .geometry = {10, 388, 149, 21}},
        {.name = "Edit3", .geometry = {10, 410, 447, 24}},
        {.name = "Button2", .geometry = {462, 410, 20, 23}},
        {.name = "Memo1", .geometry = {216, 18, 265, 223}},
        {.name = "Memo2", .geometry = {216, 264, 265, 137}},
        {.name = "Bevel1", .geometry = {488, 0, 9, 457}},
        {.name = "Bevel2", .geometry = {8, 448, 489, 9}},
        {.name = "GroupBox1", .geometry = {503, 10, 130, 145}},
        {.name = "Edit1", .geometry = {30, 59, 50, 26}},
        {.name = "Edit4", .geometry = {30, 108, 50, 24}},
        {.name = "GroupBox2", .geometry = {504, 160, 129, 145}},
        {.name = "Edit2", .geometry = {30, 59, 40, 26}},
        {.name = "Edit5", .geometry = {30, 108, 50, 24}},
        {.name = "GroupBox3", .geometry = {503, 312, 130, 145}},
        {.name = "CSpinEdit1", .geometry = {30, 59, 40, 26}},
        {.name = "Edit6", .geometry = {30, 108, 50, 24}},
        {.name = "RadioGroup1", .geometry = {639, 10, 130, 145}},
        {.name = "GroupBox4", .geometry = {641, 160, 128, 95}},
        {.name = "Button3", .geometry = {663, 369, 92, 30}},
        {.name = "Button1", .geometry = {663, 410, 92, 31}},
    };
    for (const Placement& p : placements)
        EXPECT_EQ(control<QWidget>(p.name)->geometry(), p.geometry) << p.name;
    const Placement corners[] = {
        {.name = "Label1", .geometry = {10, 0, 0, 0}},     {.name = "Label2", .geometry = {218, 0, 0, 0}},
        {.name = "Label3", .geometry = {218, 248, 0, 0}},  {.name = "CheckBox4", .geometry = {10, 20, 0, 0}},
        {.name = "Label4", .geometry = {10, 39, 0, 0}},    {.name = "Label5", .geometry = {10, 89, 0, 0}},
        {.name = "CheckBox2", .geometry = {10, 20, 0, 0}}, {.name = "CheckBox3", .geometry = {10, 39, 0, 0}},
        {.name = "CheckBox1", .geometry = {10, 59, 0, 0}},
    };
    // For these controls only the upper left corner is compared; the width and height in their
    // rows are not read, as the size of a caption depends on the font.
    for (const Placement& p : corners)
        EXPECT_EQ(control<QWidget>(p.name)->pos(), p.geometry.topLeft()) << p.name;
    EXPECT_EQ(window().size(), QSize(772, 464));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Nastavenie"));
    EXPECT_TRUE(window().windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(window().font().pixelSize(), 14);
}

// The name a control is found by, its visible text and its tooltip. An empty hint demands that the
// control has no tooltip.
struct Caption {
    const char* name;
    const char* text;
    const char* hint;
};

TEST_F(SettingsWindowTest, ControlsCarryTheirCaptionsAndHints) {
    const Caption captions[] = {
        {.name = "Label1", .text = "Vyberte súbor:", .hint = ""},
        {.name = "CheckBox6", .text = "Zadať vlastný súbor", .hint = "Zadať cestu k vlastnému súboru"},
        {.name = "Button2", .text = "...", .hint = "Vyhľadať súbor"},
        {.name = "Label2", .text = "Informácie a pokyny:", .hint = ""},
        {.name = "Label3", .text = "História cvičenia:", .hint = ""},
        {.name = "CheckBox4", .text = "Nastav", .hint = "Nastaviť časový limit pre cvičenie"},
        {.name = "Label4", .text = "Úderov za min.", .hint = ""},
        {.name = "Label5", .text = "Čas na cvičenie:", .hint = ""},
        {.name = "CheckBox5", .text = "Nastav", .hint = "Nastaviť limit chýb pre cvičenie"},
        {.name = "Label6", .text = "Počet chýb v %", .hint = ""},
        {.name = "Label7", .text = "Možných chýb:", .hint = ""},
        {.name = "CheckBox7", .text = "Nastav", .hint = "Nastav limit počtu nerovnomerných znakov"},
        {.name = "CheckBox2", .text = "Pri stlačení", .hint = "Prehrávať zvuk pristlačení"},
        {.name = "CheckBox3", .text = "Pri chybe", .hint = "Prehrávať zvuk chybe"},
        {.name = "CheckBox1", .text = "Metronom", .hint = "Prehrávať zvuky metronómu"},
        {.name = "Button3", .text = "&Pomoc", .hint = "Zobrazť popis obrázovky"},
        {.name = "Button1", .text = "&Ok", .hint = "Začať cvičenie"},
    };
    for (const Caption& c : captions) {
        QWidget* widget = control<QWidget>(c.name);
        // QLabel and QAbstractButton each have their own text(), so the widget is tried as a label
        // first and taken as a button otherwise. A row in this table must therefore name a label,
        // a button or a check box. The ampersand in a caption, which marks the shortcut letter,
        // belongs to the text.
        const QString text = qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                           : qobject_cast<QAbstractButton*>(widget)->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.hint)) << c.name;
    }
    const Caption groups[] = {
        {.name = "GroupBox1", .text = "Časový limit", .hint = ""},
        {.name = "GroupBox2", .text = "Limit chýb", .hint = ""},
        {.name = "GroupBox3", .text = "Limit nerovných z.", .hint = ""},
        {.name = "GroupBox4", .text = "Zvuky", .hint = ""},
        {.name = "RadioGroup1", .text = "Klávesnica", .hint = "Vybrať správnu klávesnicu"},
    };
    for (const Caption& c : groups) {
        EXPECT_EQ(control<QGroupBox>(c.name)->title(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(control<QGroupBox>(c.name)->toolTip(), QString::fromUtf8(c.hint)) << c.name;
    }
    QStringList layouts;
    // The radio buttons are collected in the order they were added to the group, which is also the
    // order of the layout numbers: the entry at position 3 is RadioGroup1Item3 and is saved as 3.
    for (QRadioButton* item : control<QGroupBox>("RadioGroup1")->findChildren<QRadioButton*>())
        layouts << item->text();
    EXPECT_EQ(layouts, QStringList({QString::fromUtf8("QWERTZ äň"), QString::fromUtf8("QWERTY äň"),
                                    QString::fromUtf8("QWERTZ ´ň"), QString::fromUtf8("QWERTY ´ň"),
                                    QString::fromUtf8("Vlastná")}));
    EXPECT_FALSE(control<QGroupBox>("GroupBox3")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("Button1")->isDefault());
}

TEST_F(SettingsWindowTest, FontsFollowTheDesign) {
    const QFont listFont = list()->font();
    EXPECT_TRUE(listFont.italic());
    EXPECT_EQ(listFont.pixelSize(), 17);
    // The sizes are in pixels, not points, so they do not change with the resolution of the
    // screen.
    EXPECT_TRUE(control<QLabel>("Label1")->font().bold());
    EXPECT_EQ(control<QLabel>("Label1")->font().pixelSize(), 15);
    EXPECT_EQ(control<QPlainTextEdit>("Memo1")->font().pixelSize(), 10);
    EXPECT_EQ(control<QPlainTextEdit>("Memo2")->font().pixelSize(), 17);
    // Courier New where it is installed, else its metric-compatible stand-in.
    const QString memoFamily = QFontInfo(control<QPlainTextEdit>("Memo1")->font()).family();
    EXPECT_TRUE(memoFamily == QStringLiteral("Courier New") ||
                memoFamily == QStringLiteral("Liberation Mono"))
        << memoFamily.toStdString();
    showWindow();
    // Measured after showing, on the second row, so it is the height the list really gives a row.
    EXPECT_EQ(list()->visualItemRect(list()->item(1)).height(), 20);
}

TEST_F(SettingsWindowTest, FirstShowWithoutSettingsFileGivesTheDefaults) {
    // No settings file has been written, so everything below is a default.
    showWindow();
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(rowText(0), QStringLiteral("!drill.txt"));
    EXPECT_EQ(rowText(1), QStringLiteral("a.txt"));
    EXPECT_EQ(rowText(2), QStringLiteral("b.txt"));
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_TRUE(control<QRadioButton>("RadioGroup1Item0")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("CheckBox3")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("CheckBox4")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("CheckBox5")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("CheckBox6")->isChecked());
    EXPECT_EQ(spin("Edit1")->text(), QStringLiteral("160"));
    EXPECT_EQ(spin("Edit2")->text(), QStringLiteral("2"));
    EXPECT_FALSE(control<QLineEdit>("Edit3")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("Button2")->isEnabled());
    // "jjj fff": 7 characters, 8 strokes at 0.375 s.
    EXPECT_EQ(lineText("Edit4"), QStringLiteral("0:03"));
    EXPECT_EQ(lineText("Edit5"), QStringLiteral("1"));
    EXPECT_EQ(form_->settings.LastFileName.bytes(), "");
    // Showing the window switches the main window's commands off once; no other switch may have
    // happened yet.
    EXPECT_THAT(commandsEnabled_, ElementsAre(false));
    EXPECT_THAT(control<QPlainTextEdit>("Memo2")->toPlainText().toStdString(), IsEmpty());
}

TEST_F(SettingsWindowTest, ShowingLoadsTheSettingsFileIntoTheControls) {
    // Each value differs from its default where that can be seen, so a control left at its default
    // would be noticed. The keys Pri chybe and Úderov za min. are left out on purpose of no check
    // below.
    writeSettings("[Klávesnica]\r\nQWERTZ QWERTY=3\r\n[Zvuky]\r\nPri stlačení=0\r\nMetronom=1\r\n"
                  "[Časový limit]\r\nNastavený=0\r\n[Limit chýb]\r\nNastavený=0\r\nPočet chýb v %=4\r\n"
                  "[Súbor]\r\nČíslo z hora=2\r\nIný súbor=1\r\nMeno súboru=/nikde/vlastný.txt\r\n");
    showWindow();
    EXPECT_TRUE(control<QRadioButton>("RadioGroup1Item3")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("CheckBox4")->isChecked());
    EXPECT_FALSE(spin("Edit1")->isEnabled());
    EXPECT_FALSE(spin("Edit2")->isEnabled());
    EXPECT_EQ(spin("Edit2")->text(), QStringLiteral("4"));
    // The row is still marked although the list is disabled. With an own file on, the saved name
    // is a path, so the saved position stands as it is.
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_TRUE(control<QLineEdit>("Edit3")->isEnabled());
    EXPECT_EQ(lineText("Edit3"), QString::fromUtf8("/nikde/vlastný.txt"));
    // The practice reads the same settings through practiceSettings(), so it must agree with the
    // controls as soon as the window is up.
    EXPECT_EQ(window().practiceSettings().KeySoundOn(), false);
    EXPECT_EQ(window().practiceSettings().MetronomeOn(), true);
    EXPECT_EQ(window().practiceSettings().TimeLimitOn(), false);
}

// A negative layout in the file would leave no keyboard for the start: the
// first one is chosen and the user is told the key and the file.
TEST_F(SettingsWindowTest, AStoredNegativeLayoutChoosesTheFirstAndIsNamed) {
    writeSettings("[Klávesnica]\r\nQWERTZ QWERTY=-1\r\n");
    showWindow();
    EXPECT_TRUE(control<QRadioButton>("RadioGroup1Item0")->isChecked());
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].contains(
        QStringLiteral("kľúč „QWERTZ QWERTY“ v sekcii [Klávesnica] neplatnú hodnotu „-1“")))
        << errors_[0].toStdString();
    // After the fallback the group works as usual: a click on the third button stores 2.
    control<QRadioButton>("RadioGroup1Item2")->click();
    EXPECT_EQ(form_->settings.KeyboardIndex, 2);
}

TEST_F(SettingsWindowTest, TickingOwnFileSwitchesFromTheListToThePathField) {
    showWindow();
    auto* own = control<QCheckBox>("CheckBox6");
    own->click();
    EXPECT_TRUE(form_->settings.OwnFileOn);
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_TRUE(control<QLineEdit>("Edit3")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("Button2")->isEnabled());
    // The second click has to undo each effect of the first, so the path field is disabled again
    // when the list comes back.
    own->click();
    EXPECT_FALSE(form_->settings.OwnFileOn);
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("Edit3")->isEnabled());
}

TEST_F(SettingsWindowTest, OwnFileRecomputesTheLimitsFromThatFile) {
    showWindow();
    const fs::path own = root_ / "own.txt";
    writeFile(own, fiveHundredCharacters());
    // Takes the place of the file dialog: the path returned here counts as the user's choice. The
    // lambda refers to the local path, so it is used only while this test runs.
    window().setFileChooser([&](QWidget*) { return QString::fromStdString(own.string()); });
    window().tickOwnFile();
    window().Button2Click();
    EXPECT_EQ(lineText("Edit3"), QString::fromStdString(own.string()));
    // The own file has the same 500 characters as b.txt, so its limits are those of b.txt too. The
    // first entry of the list would give 0:03 and 1.
    EXPECT_EQ(lineText("Edit4"), QStringLiteral("3:12"));
    EXPECT_EQ(lineText("Edit5"), QStringLiteral("11"));

    // A chooser that returns no path, as when a dialog is cancelled, must leave the earlier path
    // in the field.
    window().setFileChooser([](QWidget*) { return QString(); });
    window().Button2Click();
    EXPECT_EQ(lineText("Edit3"), QString::fromStdString(own.string()));
}

// The time of a very long own text at the lowest speed has more digits than
// the field was drawn for: it shows whole, from its first digit, inside its
// group; an ordinary time keeps the field as drawn.
TEST_F(SettingsWindowTest, ALongTimeShowsWholeInItsField) {
    showWindow();
    const fs::path own = root_ / "long.txt";
    // At 0.375 s a stroke, 200000 characters take at least 75000 s, which is 1250 minutes. With
    // the colon and the seconds that makes at least seven characters, as the check below demands.
    writeFile(own, std::string(200000, 'j') + "\r\n");
    window().setFileChooser([&](QWidget*) { return QString::fromStdString(own.string()); });
    window().tickOwnFile();
    window().Button2Click();
    auto* time = control<QLineEdit>("Edit4");
    ASSERT_GE(time->text().size(), 7) << "not hours of typing: " << time->text().toStdString();
    // A text that fits its field does not scroll when the caret goes to its
    // end: the field looks the same from either end.
    ASSERT_NE(QApplication::focusWidget(), time);
    time->setCursorPosition(0);
    const QImage fromTheStart = time->grab().toImage();
    time->setCursorPosition(static_cast<int>(time->text().size()));
    // If the text were wider than the field, moving the cursor to the end would scroll it and
    // change the picture.
    EXPECT_EQ(time->grab().toImage(), fromTheStart) << "the time does not fit its field";
    EXPECT_LE(time->geometry().right(), time->parentWidget()->contentsRect().right());

    window().setFileChooser(
        [&](QWidget*) { return QString::fromStdString((exercises_ / "b.txt").string()); });
    window().Button2Click();
    // A short time must also bring back the drawn size, so a widened field does not stay wide for
    // the next exercise.
    EXPECT_EQ(time->text(), QStringLiteral("3:12"));
    EXPECT_EQ(time->geometry(), QRect(30, 108, 50, 24));
}

TEST_F(SettingsWindowTest, ChangingTheListSelectionRecomputesTheLimits) {
    showWindow();
    // End goes from row 0 to the last row, b.txt, through the keyboard path a user would take; the
    // selection below is changed by code instead. Both must measure the new exercise.
    QTest::keyClick(list(), Qt::Key_End);
    EXPECT_EQ(form_->settings.FileIndex, 2);
    EXPECT_EQ(lineText("Edit4"), QStringLiteral("3:12"));
    EXPECT_EQ(lineText("Edit5"), QStringLiteral("11"));
    EXPECT_EQ(form_->measuredChars, 500);

    list()->setCurrentRow(1);
    // "abc def" has seven characters, so it takes 3 s as the drill does. The line end of the
    // instructions file adds no empty line to the pane.
    EXPECT_EQ(lineText("Edit4"), QStringLiteral("0:03"));
    EXPECT_EQ(control<QPlainTextEdit>("Memo1")->toPlainText(), QString::fromUtf8("Píšte pomaly."));
}

TEST_F(SettingsWindowTest, SteppingTheSpeedRecomputesTheTime) {
    showWindow();
    list()->setCurrentRow(2);
    spin("Edit1")->setFocus();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(spin("Edit1")->lineEdit(), Qt::Key_Up);
    // Each key press adds one, so ten of them lead from 160 to 170.
    EXPECT_EQ(spin("Edit1")->text(), QStringLiteral("170"));
    EXPECT_EQ(form_->settings.StrokesPerMinute.text(), "170");
    // 511 strokes at 60/170 s.
    EXPECT_EQ(lineText("Edit4"), QStringLiteral("3:01"));
}

// The wheel over the text or over the buttons steps as the arrow keys do, a
// notch a step; a touchpad's small turns add up to one.
TEST_F(SettingsWindowTest, TheWheelStepsTheNumberFields) {
    showWindow();
    list()->setCurrentRow(2);
    SpinEdit* speed = spin("Edit1");
    const QList<QToolButton*> buttons = speed->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // Sends one wheel event straight to the given widget. The turn is given in eighths of a
    // degree, where 120 is one notch of a usual mouse wheel; a negative value turns it down.
    const auto turn = [](QWidget* over, int eighths) {
        const QPointF at(4, 4);
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    // One notch gives 161, and a single event of three notches adds three more.
    turn(speed->lineEdit(), 120);
    EXPECT_EQ(speed->text(), QStringLiteral("161"));
    turn(speed->lineEdit(), 3 * 120);
    EXPECT_EQ(speed->text(), QStringLiteral("164"));
    // Over each of the two buttons a notch down takes one off, so 164 becomes 162. The direction
    // of the wheel counts, not which button lies under it.
    for (QToolButton* button : buttons)
        turn(button, -120);
    EXPECT_EQ(speed->text(), QStringLiteral("162"));
    // Half a notch alone changes nothing but is remembered, so the second half completes the step
    // to 163.
    turn(speed->lineEdit(), 60);
    EXPECT_EQ(speed->text(), QStringLiteral("162"));
    turn(speed->lineEdit(), 60);
    EXPECT_EQ(speed->text(), QStringLiteral("163"));
    EXPECT_EQ(form_->settings.StrokesPerMinute.text(), "163");
    SpinEdit* errors = spin("Edit2");
    turn(errors->lineEdit(), 120);
    EXPECT_EQ(errors->text(), QStringLiteral("3"));
}

TEST_F(SettingsWindowTest, ASpeedFromTheFileOutOfRangeStaysUntilTheFieldIsLeft) {
    writeSettings("[Časový limit]\r\nÚderov za min.=300\r\n");
    showWindow();
    SpinEdit* speed = spin("Edit1");
    EXPECT_EQ(speed->text(), QStringLiteral("300"));
    speed->setFocus();
    // Types nothing. The field has the focus and still shows 300, so neither showing nor entering
    // it applies the range.
    QTest::keyClicks(speed->lineEdit(), "");
    EXPECT_EQ(speed->text(), QStringLiteral("300"));
    EXPECT_EQ(form_->settings.StrokesPerMinute.text(), "300");
    // Moving the focus away is what applies the range: 300 goes to the upper bound 240, in the
    // field, in the settings and for the practice alike.
    list()->setFocus();
    EXPECT_EQ(speed->text(), QStringLiteral("240"));
    EXPECT_EQ(form_->settings.StrokesPerMinute.text(), "240");
    EXPECT_EQ(window().practiceSettings().StrokesPerMinute(), 240);
}

TEST_F(SettingsWindowTest, StepsStayWithinTheRange) {
    writeSettings("[Časový limit]\r\nÚderov za min.=300\r\n[Limit chýb]\r\nPočet chýb v %=0\r\n");
    showWindow();
    // A step up from 300 would be 301, so the result is held at 240 and the key lowers the value.
    // In the other field, a step down from 0 stays at 0.
    QTest::keyClick(spin("Edit1")->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(spin("Edit1")->text(), QStringLiteral("240"));
    QTest::keyClick(spin("Edit2")->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(spin("Edit2")->text(), QStringLiteral("0"));
}

TEST_F(SettingsWindowTest, NumberFieldsTakeOnlyDigitsAndSigns) {
    showWindow();
    SpinEdit* speed = spin("Edit1");
    speed->setFocus();
    speed->lineEdit()->selectAll();
    // The selected 160 is replaced by the first digit. The letters x and a are dropped and the
    // digits around them join to 150.
    QTest::keyClicks(speed->lineEdit(), "1x5a0");
    EXPECT_EQ(speed->text(), QStringLiteral("150"));
}

TEST_F(SettingsWindowTest, AnEmptiedSpeedShowsNoTimeAndNoError) {
    showWindow();
    list()->setCurrentRow(2);
    ASSERT_EQ(lineText("Edit4"), QStringLiteral("3:12"));
    SpinEdit* speed = spin("Edit1");
    speed->setFocus();
    speed->lineEdit()->selectAll();
    QTest::keyClick(speed->lineEdit(), Qt::Key_Backspace);
    EXPECT_THAT(errors_, IsEmpty());
    EXPECT_EQ(lineText("Edit4"), QStringLiteral("-"));
    // The error limit depends on the length of the text alone, so it keeps its value while the
    // time is missing.
    EXPECT_EQ(lineText("Edit5"), QStringLiteral("11"));
}

// A speed in the file that is no number takes the default and names the key
// and the file, once, however often the window is shown again.
TEST_F(SettingsWindowTest, ASpeedInTheFileThatIsNoNumberGivesTheDefaultAndIsNamed) {
    writeSettings("[Časový limit]\r\nÚderov za min.=abc\r\n");
    bool windowUp = false;
    // Replaces the fixture's box to record also whether the window was on screen when the box
    // came. windowHandle() is null until the window has a native one, so it is tested before
    // isVisible() is asked.
    setErrorBox([&](QWidget*, const QString& text) {
        windowUp = window().windowHandle() && window().windowHandle()->isVisible();
        errors_.push_back(text);
    });
    showWindow();
    EXPECT_EQ(spin("Edit1")->text(), QStringLiteral("160"));
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(windowUp) << "the box comes over the window, not before it";
    EXPECT_TRUE(errors_[0].contains(QStringLiteral("kľúč „Úderov za min.“ v sekcii [Časový limit] neplatnú "
                                                   "hodnotu „abc“. Program namiesto nej použije „160“")))
        << errors_[0].toStdString();
    EXPECT_TRUE(errors_[0].contains(QString::fromStdString(settingsFile().string())))
        << errors_[0].toStdString();
    EXPECT_EQ(window().practiceSettings().StrokesPerMinute(), 160);
    // Hiding and showing reads the unchanged file once more. The bad value is found again, but the
    // count of boxes must stay at one.
    window().hide();
    window().show();
    EXPECT_EQ(errors_.size(), 1) << "the same box is not shown twice in a row";
}

TEST_F(SettingsWindowTest, EnterInTheListStartsTheExercise) {
    showWindow();
    list()->setCurrentRow(1);
    QTest::keyClick(list(), Qt::Key_Return);
    // The caption for the main window carries the name of the exercise, which proves that row 1
    // was started and not the default row.
    EXPECT_THAT(port_.log, Contains("Klepotnik - a.txt"));
    EXPECT_THAT(port_.log, Contains("restart"));
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(model_.SetupDone);
    EXPECT_EQ(programEnds_, 0);
    // Switched off on showing and on again when the start hides the window, once each.
    EXPECT_THAT(commandsEnabled_, ElementsAre(false, true));
}

TEST_F(SettingsWindowTest, EnterInAnyFieldStartsTheExercise) {
    const char* const fields[] = {"Edit1", "Edit2", "CheckBox4", "CheckBox1", "RadioGroup1Item0"};
    int starts = 0;
    // Each start hides the window, so every pass shows it again. The list mixes number fields,
    // check boxes and a radio button, since Enter reaches the start through different widgets.
    for (const char* name : fields) {
        showWindow();
        QWidget* field = control<QWidget>(name);
        field->setFocus();
        // A number field hands its focus to the line edit inside it. Key events have to go to the
        // widget that really has the focus, so the proxy is used where there is one.
        QWidget* target = field->focusProxy() ? field->focusProxy() : field;
        ASSERT_TRUE(target->hasFocus()) << name;
        QTest::keyClick(target, Qt::Key_Enter);
        // The log is never cleared, so the number of restarts must grow by exactly one for each
        // field; a key handled twice would be noticed.
        EXPECT_EQ(std::count(port_.log.begin(), port_.log.end(), "restart"), ++starts) << name;
        EXPECT_FALSE(window().isVisible()) << name;
    }
}

TEST_F(SettingsWindowTest, DoubleClickOnAnEntryStartsIt) {
    showWindow();
    QListWidget* files = list();
    // Item positions are given in coordinates of the viewport, the inner widget that shows the
    // rows, so the mouse events are sent there and not to the list itself.
    const QPoint centre = files->visualItemRect(files->item(2)).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_THAT(port_.log, Contains("Klepotnik - b.txt"));
    EXPECT_THAT(port_.log, Contains("restart"));
}

TEST_F(SettingsWindowTest, AMissingOwnFileKeepsTheWindowUp) {
    showWindow();
    control<QCheckBox>("CheckBox6")->click();
    // The path lies in the test folder but no file is written there, so the start finds nothing to
    // load.
    control<QLineEdit>("Edit3")->setText(QString::fromStdString((root_ / "missing.txt").string()));
    control<QPushButton>("Button1")->click();
    EXPECT_THAT(port_.log, Contains(std::string("message Neplatné meno súboru")));
    // The start must stop at the message: with a restart the main window would begin an exercise
    // without its text.
    EXPECT_THAT(port_.log, Not(Contains("restart")));
    EXPECT_TRUE(window().isVisible());
}

TEST_F(SettingsWindowTest, ClosingBeforeTheFirstStartEndsTheProgram) {
    showWindow();
    window().close();
    // SetupDone is still false, so closing asks once for the end of the program. The main window's
    // commands are switched on again all the same.
    EXPECT_EQ(programEnds_, 1);
    EXPECT_TRUE(form_->SettingsDismissed);
    EXPECT_THAT(commandsEnabled_, ElementsAre(false, true));
}

// Each box of "Zvuky" turns its own sound on or off: the practice reads the
// change at once and the start keeps it in the settings file.
TEST_F(SettingsWindowTest, EachSoundBoxTurnsItsOwnSoundAndTheStartSavesIt) {
    struct Case {
        const char* name;
        const char* box;
        // The expected state of both sounds after the click, not only of the one clicked, so that
        // a box wired to the other sound would fail.
        bool keySound, errorSound;
    };
    // One after another, each window showing what the start before it saved.
    const Case clicks[] = {
        {.name = "key sound off", .box = "CheckBox2", .keySound = false, .errorSound = true},
        {.name = "error sound off", .box = "CheckBox3", .keySound = false, .errorSound = false},
        {.name = "key sound on", .box = "CheckBox2", .keySound = true, .errorSound = false},
        {.name = "error sound on", .box = "CheckBox3", .keySound = true, .errorSound = true},
    };
    for (const Case& c : clicks) {
        SCOPED_TRACE(c.name);
        showWindow();
        list()->setCurrentRow(1);
        clickBox(c.box);
        EXPECT_EQ(control<QCheckBox>("CheckBox2")->isChecked(), c.keySound);
        EXPECT_EQ(control<QCheckBox>("CheckBox3")->isChecked(), c.errorSound);
        EXPECT_EQ(window().practiceSettings().KeySoundOn(), c.keySound);
        EXPECT_EQ(window().practiceSettings().ErrorSoundOn(), c.errorSound);
        control<QPushButton>("Button1")->click();
        ASSERT_FALSE(window().isVisible()) << "the exercise did not start";
        // Opens the file anew instead of asking the form, so the values come from the disk. A
        // missing key reads as none and cannot be taken for 0.
        const SettingsFile saved(settingsFile());
        const std::string sounds = cp1250::fromUtf8("Zvuky");
        EXPECT_EQ(saved.value(sounds, cp1250::fromUtf8("Pri stlačení")).value_or("none"),
                  c.keySound ? "1" : "0");
        EXPECT_EQ(saved.value(sounds, cp1250::fromUtf8("Pri chybe")).value_or("none"),
                  c.errorSound ? "1" : "0");
    }
}

TEST_F(SettingsWindowTest, ClosingAfterAStartOnlyClosesTheWindow) {
    // Pretends that an exercise has been started before. Closing then leaves the program running.
    model_.SetupDone = true;
    showWindow();
    control<QCheckBox>("CheckBox1")->click();
    window().close();
    EXPECT_EQ(programEnds_, 0);
    // The change stays in effect without being written.
    EXPECT_TRUE(window().practiceSettings().MetronomeOn());
    // Only a start writes the settings, so closing by itself must not even create the file.
    EXPECT_FALSE(fs::exists(settingsFile()));
}

TEST_F(SettingsWindowTest, ActivatingTheMainWindowBringsTheSettingsBack) {
    showWindow();
    mainWindow_.activateWindow();
    // Makes the main window active within Qt as well, besides the request to the window system
    // above. The settings window has to react to that by coming to the front.
    QApplication::setActiveWindow(&mainWindow_);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window().isActiveWindow(); }));

    window().close();
    mainWindow_.activateWindow();
    QApplication::setActiveWindow(&mainWindow_);
    // The settings window comes back at once when it is up (above); closed, it
    // must not come back within the same time.
    EXPECT_FALSE(QTest::qWaitFor([&] { return window().isActiveWindow(); }, 200));
    EXPECT_TRUE(mainWindow_.isActiveWindow());
}

// A layout clicked and then dropped by closing the window without Ok: at the
// next showing Tab comes into the group on the layout chosen, not on the
// one clicked, where Space would choose it.
TEST_F(SettingsWindowTest, TabComesIntoTheLayoutsOnTheOneChosen) {
    writeSettings("[Klávesnica]\r\nQWERTZ QWERTY=1\r\n");
    showWindow();
    control<QRadioButton>("RadioGroup1Item0")->setFocus(Qt::MouseFocusReason);
    // The click changes the choice for this showing only. Nothing is saved, and the next showing
    // reads layout 1 from the file again.
    control<QRadioButton>("RadioGroup1Item0")->click();
    window().hide();
    showWindow();
    ASSERT_TRUE(control<QRadioButton>("RadioGroup1Item1")->isChecked());
    // The main window took the activation as the settings window went.
    QApplication::setActiveWindow(&window());
    list()->setFocus();
    QWidget* reached = nullptr;
    // Presses Tab until a radio button has the focus. The limit of 20 ends the loop if the group
    // is never reached, and the check after it then fails.
    for (int i = 0; i < 20 && !qobject_cast<QRadioButton*>(reached); ++i) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = QApplication::focusWidget();
    }
    ASSERT_NE(reached, nullptr);
    // Both the checked button and the place where Tab arrives must be the saved layout.
    EXPECT_EQ(reached->objectName(), QStringLiteral("RadioGroup1Item1"));
}

TEST_F(SettingsWindowTest, ChoosingALayoutFocusesTheListOnlyWhileItIsEnabled) {
    showWindow();
    spin("Edit2")->setFocus();
    // click() does not move the focus by itself, so finding it in the list shows that the choice
    // of a layout moved it there.
    control<QRadioButton>("RadioGroup1Item1")->click();
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_EQ(form_->settings.KeyboardIndex, 1);

    // Ticking the own file disables the list, which cannot take the focus then. The choice of the
    // last layout is stored as 4, but the focus stays in the number field.
    control<QCheckBox>("CheckBox6")->click();
    spin("Edit2")->setFocus();
    control<QRadioButton>("RadioGroup1Item4")->click();
    EXPECT_TRUE(spin("Edit2")->lineEdit()->hasFocus());
    EXPECT_EQ(form_->settings.KeyboardIndex, 4);
}

// Ok is the default button whatever the focus passed over, and gives it up
// only while another button has the focus (and takes Enter itself).
TEST_F(SettingsWindowTest, OkStaysTheDefaultButtonAsTabGoesRound) {
    window().setHelpHandler([] {});
    showWindow();
    auto* ok = control<QPushButton>("Button1");
    auto* help = control<QPushButton>("Button3");
    bool okSeen = false, helpSeen = false;
    // Goes round with Tab until both buttons have been passed and the focus is back in the list,
    // so the return from the buttons is covered too. At most 40 steps are made, in case one of
    // them is never reached.
    for (int i = 0; i < 40 && !(okSeen && helpSeen && list()->hasFocus()); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == help) {
            helpSeen = true;
            EXPECT_FALSE(ok->isDefault()) << "Ok framed as default beside the focused Pomoc";
        } else {
            // Once set, okSeen stays set, while the default button is checked at every stop except
            // on the help button.
            okSeen = okSeen || QApplication::focusWidget() == ok;
            EXPECT_TRUE(ok->isDefault())
                << "focus on " << QApplication::focusWidget()->objectName().toStdString();
        }
    }
    EXPECT_TRUE(okSeen && helpSeen);
}

TEST_F(SettingsWindowTest, HelpOpensThroughItsHandler) {
    int helps = 0;
    window().setHelpHandler([&] { ++helps; });
    showWindow();
    control<QPushButton>("Button3")->click();
    // The first press comes from click(), the second below from Enter. If Enter also went to the
    // default button, the exercise would start and restart would be in the log.
    EXPECT_EQ(helps, 1);
    // Enter on the focused help button presses that button, not OK.
    control<QPushButton>("Button3")->setFocus();
    QTest::keyClick(control<QPushButton>("Button3"), Qt::Key_Return);
    EXPECT_EQ(helps, 2);
    EXPECT_THAT(port_.log, Not(Contains("restart")));
}

} // namespace

// A path the code page cannot hold would read as a missing file, and OK would
// send the user to the browse dialog again and again.
TEST_F(SettingsWindowTest, OwnFileWhosePathTheCodePageLacksIsRefusedOnce) {
    // Windows-1250 has no Cyrillic letters, so this name cannot be converted, although the file
    // exists and can be read.
    const fs::path own = root_ / fs::path(u8"текст.txt");
    writeFile(own, "abc\r\n");
    int browses = 0;
    window().setFileChooser([&](QWidget*) {
        ++browses;
        return QString::fromStdString(own.string());
    });
    showWindow();
    control<QCheckBox>("CheckBox6")->click();
    control<QPushButton>("Button2")->click();
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(
        errors_.front().startsWith(QString::fromStdString("Súbor " + own.string() + " sa nedá použiť")))
        << errors_.front().toStdString();
    EXPECT_EQ(lineText("Edit3"), QString());
    // The chooser is asked just once: after the error the window waits for the user and does not
    // open it again.
    EXPECT_EQ(browses, 1);
}

// The user empties the speed to type another: no box while typing, the time
// waits for a number, and a value out of range goes to the nearer bound
// whichever way the field is left, Enter included.
TEST_F(SettingsWindowTest, SpeedBeingTypedIsBroughtIntoRangeWhenTheFieldIsLeft) {
    showWindow();
    list()->setCurrentRow(2);
    SpinEdit* speed = spin("Edit1");
    speed->setFocus();
    speed->lineEdit()->selectAll();
    QTest::keyClick(speed->lineEdit(), Qt::Key_Backspace);
    EXPECT_THAT(errors_, IsEmpty());
    EXPECT_EQ(lineText("Edit4"), QStringLiteral("-"));
    // A lone 5 is below the range but may be the start of a longer number, so it brings no box
    // while the field has the focus.
    QTest::keyClick(speed->lineEdit(), '5');
    EXPECT_THAT(errors_, IsEmpty());
    QTest::keyClick(speed->lineEdit(), Qt::Key_Return);
    EXPECT_THAT(port_.log, Contains("restart"));
    // Enter starts the exercise while the focus is still in the field. The value must therefore be
    // raised to the lower bound 80 before the settings are saved, which the file below confirms.
    EXPECT_EQ(form_->settings.StrokesPerMinute.text(), "80");
    std::ifstream saved(settingsFile(), std::ios::binary);
    const std::string ini((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // Searches the raw bytes, so the key has to be converted to Windows-1250 first. The whole file
    // is printed if it is not found.
    EXPECT_NE(ini.find(cp1250::fromUtf8("Úderov za min.=80")), std::string::npos) << ini;
}

TEST_F(SettingsWindowTest, ClosingTheWindowLeavesTheSpeedField) {
    showWindow();
    SpinEdit* speed = spin("Edit1");
    speed->setFocus();
    speed->lineEdit()->selectAll();
    QTest::keyClicks(speed->lineEdit(), "999");
    window().close();
    // Closing counts as leaving the field, so 999 comes down to 240 even though the focus was
    // never moved by the user.
    EXPECT_EQ(form_->settings.StrokesPerMinute.text(), "240");
}

// Nothing reads the group "Limit nerovných z.": the whole group, the number
// field and its buttons too, stays disabled whatever the other groups do.
TEST_F(SettingsWindowTest, TheUnevenLimitGroupIsDisabledAsAWhole) {
    showWindow();
    // Off and on again, and then the time limit off: these boxes enable and disable fields of
    // their own groups, and none of it may reach the third group.
    control<QCheckBox>("CheckBox5")->click();
    control<QCheckBox>("CheckBox5")->click();
    control<QCheckBox>("CheckBox4")->click();
    for (const char* name : {"CheckBox7", "CSpinEdit1", "Edit6", "Label8", "Label9"}) {
        auto* widget = window().findChild<QWidget*>(QString::fromLatin1(name));
        // Looked up without a type, since the names belong to a check box, a number field, a line
        // edit and labels.
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_FALSE(widget->isEnabled()) << name;
    }
    // The search goes through all levels, so it also covers the line edit and the buttons inside
    // the number field, which have no row in the list above.
    for (QWidget* child : control<QGroupBox>("GroupBox3")->findChildren<QWidget*>())
        EXPECT_FALSE(child->isEnabled()) << child->objectName().toStdString();
}
