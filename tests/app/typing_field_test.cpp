/*
 * Drives a real, shown TypingField with key, mouse and input method events and checks what it
 * hands to its three handlers, in which order, and what ends up in the line. A recorder hooked to
 * the handlers turns the calls into one log, so that a test compares order and values at once. The
 * fixture gives each test a fresh field with the focus; the dead key tests run it over a table of
 * keystrokes. Characters in the log are Windows-1250 bytes, while the field's own text is Unicode.
 */
#include "app/typing_field.h"
#include "error_box_spy.h"
#include "practice/messages.h"
#include "practice/user_error.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records what the field handed to the three handlers, in order.
struct Recorder {
    // Entries read "down 65", "press 97" and "change a": a key code, a character as a number, and
    // the whole line after the change.
    std::vector<std::string> log;
    std::function<void(std::uint16_t&)> keyDownRule;
    std::function<void(char&)> keyPressRule;

    // Logs first and runs the rule after, so the log has the key or character as it came even when
    // the rule sets it to 0 or throws. The handlers point to this recorder and to the field, so
    // neither may move or go while keys are still sent.
    void attach(TypingField& field) {
        field.onKeyDown = [this](std::uint16_t& key) {
            log.push_back("down " + std::to_string(key));
            if (keyDownRule)
                keyDownRule(key);
        };
        field.onKeyPress = [this](char& ch) {
            // Without the cast a byte from 128 up would come out negative where char is signed:
            // 0xC8 must read 200, not -56.
            log.push_back("press " + std::to_string(static_cast<unsigned char>(ch)));
            if (keyPressRule)
                keyPressRule(ch);
        };
        field.onChange = [this, &field] { log.push_back("change " + field.typedLine()); };
    }
};

class TypingFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder.attach(field);
        field.show();
        field.setFocus();
    }

    TypingField field;
    Recorder recorder;
};

using Log = std::vector<std::string>;

// One key as the platform delivers it: QTest cannot name dead keys and
// gives no text for Shift.
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
    // sendEvent delivers before it returns and does not take the event over, so an event on the
    // stack is enough and the log is complete afterwards.
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
}

// The key code names the key, not the letter: a gives 65 and then character 97, while Shift+B
// gives 66 twice. Shift itself runs key-down only.
TEST_F(TypingFieldTest, PlainLettersRunKeyDownKeyPressAndChangeInOrder) {
    QTest::keyClick(&field, Qt::Key_A);
    press(&field, Qt::Key_Shift, Qt::ShiftModifier);
    press(&field, Qt::Key_B, Qt::ShiftModifier, QStringLiteral("B"));
    EXPECT_EQ(recorder.log,
              (Log{"down 65", "press 97", "change a", "down 16", "down 66", "press 66", "change aB"}));
    EXPECT_EQ(field.text(), QStringLiteral("aB"));
    EXPECT_EQ(field.cursorPosition(), 2);
}

// The four editing keys log a key-down and no press. The c typed last shows that Left and Home did
// not move the cursor: otherwise the line would read acb or cab.
TEST_F(TypingFieldTest, BackspaceAndDeleteGoDownButNeverEdit) {
    QTest::keyClicks(&field, QStringLiteral("ab"));
    recorder.log.clear();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClick(&field, Qt::Key_Left);
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_C);
    EXPECT_EQ(recorder.log,
              (Log{"down 8", "down 46", "down 37", "down 36", "down 67", "press 99", "change abc"}));
    EXPECT_EQ(field.text(), QStringLiteral("abc"));
}

TEST_F(TypingFieldTest, PasteCutUndoAndSelectAllChangeNothing) {
    // The clipboard needs a text of its own, or a paste that did work would go unnoticed.
    QApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClicks(&field, QStringLiteral("ab"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
    EXPECT_EQ(field.typedLine(), "ab");
    EXPECT_FALSE(field.hasSelectedText());
    EXPECT_FALSE(field.acceptDrops());
}

TEST_F(TypingFieldTest, MouseNeitherSelectsNorMovesTheInsertionPoint) {
    field.setTypedLine("abcdef");
    // A double click selects a word in an ordinary line edit, and the press, move and release
    // after it select by dragging. The cursor must stay at 6, behind the last of the six
    // characters, so that the g is appended.
    QTest::mouseDClick(&field, Qt::LeftButton, {}, QPoint(12, field.height() / 2));
    QTest::mousePress(&field, Qt::LeftButton, {}, QPoint(5, field.height() / 2));
    QTest::mouseMove(&field, QPoint(60, field.height() / 2));
    QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(60, field.height() / 2));
    EXPECT_FALSE(field.hasSelectedText());
    EXPECT_EQ(field.cursorPosition(), 6);
    QTest::keyClick(&field, Qt::Key_G);
    EXPECT_EQ(field.typedLine(), "abcdefg");
}

TEST_F(TypingFieldTest, EnterReachesKeyPressButNeverLands) {
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(recorder.log, (Log{"down 13", "press 13"}));
    EXPECT_TRUE(field.text().isEmpty());
}

// QTest sends a press of Alt before the X, hence 18 before 88. No press entry follows, so the
// handler for characters does not see the x.
TEST_F(TypingFieldTest, AltWithALetterIsAMenuKeyAndYieldsNoCharacter) {
    QTest::keyClick(&field, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(recorder.log, (Log{"down 18", "down 88"}));
}

// Zero written through the reference means swallowed. For q it is set at key-down, so neither
// press nor change follows; for w it is set at key-press, so 119 is logged but no change; e passes
// both.
TEST_F(TypingFieldTest, SwallowedKeyOrCharacterNeverLands) {
    recorder.keyDownRule = [](std::uint16_t& key) {
        if (key == 'Q')
            key = 0;
    };
    recorder.keyPressRule = [](char& ch) {
        if (ch == 'w')
            ch = 0;
    };
    QTest::keyClicks(&field, QStringLiteral("qwe"));
    EXPECT_EQ(recorder.log, (Log{"down 81", "down 87", "press 119", "down 69", "press 101", "change e"}));
}

// The press is logged because the recorder writes before the rule throws; the missing change entry
// shows that the character was dropped.
TEST_F(TypingFieldTest, ErrorInKeyPressIsShownAndTheCharacterDoesNotLand) {
    ErrorBoxSpy spy;
    recorder.keyPressRule = [](char&) { throw UserError::rangeCheck(); };
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_EQ(spy.texts, QStringList{QString::fromStdString(messages::internalRange())});
    EXPECT_TRUE(field.typedLine().empty());
    EXPECT_EQ(recorder.log, (Log{"down 65", "press 97"}));
}

// A keyboard picture that cannot be read, or a metronome file that is
// missing, fails the key-down handler: its error is shown and ends only that
// handler; the character is still judged.
TEST_F(TypingFieldTest, ErrorInKeyDownEndsOnlyKeyDown) {
    ErrorBoxSpy spy;
    recorder.keyDownRule = [](std::uint16_t&) { throw UserError("Cannot open file /x/QWERTZ.bmp"); };
    QTest::keyClicks(&field, QStringLiteral("ab"));
    EXPECT_EQ(spy.texts.size(), 2);
    EXPECT_EQ(field.typedLine(), "ab");
    EXPECT_EQ(recorder.log, (Log{"down 65", "press 97", "change a", "down 66", "press 98", "change ab"}));
    // Backspace stays swallowed even when key-down fails.
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.typedLine(), "ab");
}

struct DeadKeyCase {
    const char* name;
    Qt::Key deadKey;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    // In order, as Windows-1250 bytes: one when accent and letter compose, two when they come
    // separately. They are also the expected line, since each of them must land.
    std::vector<unsigned char> pressed;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of DeadKeyCase;
// without it a failure would print the struct as raw bytes.
void PrintTo(const DeadKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class DeadKeyTest : public TypingFieldTest, public ::testing::WithParamInterface<DeadKeyCase> {};

TEST_P(DeadKeyTest, ComposesOneKeystrokeAfterTheDeadKeysOwnKeyDown) {
    const DeadKeyCase& c = GetParam();
    press(&field, c.deadKey);
    // The dead key alone logs one key-down and nothing else: the character waits for the next key.
    // Its code must not be 0, the value that stands for a swallowed key.
    ASSERT_EQ(recorder.log.size(), 1u);
    EXPECT_EQ(recorder.log[0].rfind("down ", 0), 0u);
    EXPECT_NE(recorder.log[0], "down 0");
    recorder.log.clear();

    press(&field, c.key, c.modifiers, c.text);

    std::vector<unsigned char> pressed;
    int changes = 0;
    for (const std::string& entry : recorder.log) {
        // The six characters of "press " are cut off before the number is read: "press 225" gives
        // 0xE1.
        if (entry.rfind("press ", 0) == 0)
            pressed.push_back(static_cast<unsigned char>(std::stoi(entry.substr(6))));
        if (entry.rfind("change", 0) == 0)
            ++changes;
    }
    EXPECT_EQ(pressed, c.pressed);
    EXPECT_EQ(changes, static_cast<int>(c.pressed.size()));
    EXPECT_EQ(field.typedLine(), std::string(c.pressed.begin(), c.pressed.end()));
}

// The first eight rows give one byte, the last three the accent followed by the letter. A new row
// needs a name of its own, made of letters, digits or underscores, because it becomes part of the
// test's name.
const DeadKeyCase deadKeyCases[] = {
    {.name = "AcuteA",
     .deadKey = Qt::Key_Dead_Acute,
     .key = Qt::Key_A,
     .modifiers = {},
     .text = QStringLiteral("a"),
     .pressed = {0xE1}},
    {.name = "CaronC",
     .deadKey = Qt::Key_Dead_Caron,
     .key = Qt::Key_C,
     .modifiers = {},
     .text = QStringLiteral("c"),
     .pressed = {0xE8}},
    {.name = "CaronShiftC",
     .deadKey = Qt::Key_Dead_Caron,
     .key = Qt::Key_C,
     .modifiers = Qt::ShiftModifier,
     .text = QStringLiteral("C"),
     .pressed = {0xC8}},
    {.name = "CaronL",
     .deadKey = Qt::Key_Dead_Caron,
     .key = Qt::Key_L,
     .modifiers = {},
     .text = QStringLiteral("l"),
     .pressed = {0xBE}},
    {.name = "AcuteShiftE",
     .deadKey = Qt::Key_Dead_Acute,
     .key = Qt::Key_E,
     .modifiers = Qt::ShiftModifier,
     .text = QStringLiteral("E"),
     .pressed = {0xC9}},
    {.name = "DiaeresisA",
     .deadKey = Qt::Key_Dead_Diaeresis,
     .key = Qt::Key_A,
     .modifiers = {},
     .text = QStringLiteral("a"),
     .pressed = {0xE4}},
    {.name = "CircumflexO",
     .deadKey = Qt::Key_Dead_Circumflex,
     .key = Qt::Key_O,
     .modifiers = {},
     .text = QStringLiteral("o"),
     .pressed = {0xF4}},
    {.name = "AcuteSpaceIsTheAccent",
     .deadKey = Qt::Key_Dead_Acute,
     .key = Qt::Key_Space,
     .modifiers = {},
     .text = QStringLiteral(" "),
     .pressed = {0xB4}},
    {.name = "CaronXGivesBoth",
     .deadKey = Qt::Key_Dead_Caron,
     .key = Qt::Key_X,
     .modifiers = {},
     .text = QStringLiteral("x"),
     .pressed = {0xA1, 'x'}},
    // Unicode has ḱ and ǎ, Windows-1250 has not: they would be lost.
    {.name = "AcuteKGivesBoth",
     .deadKey = Qt::Key_Dead_Acute,
     .key = Qt::Key_K,
     .modifiers = {},
     .text = QStringLiteral("k"),
     .pressed = {0xB4, 'k'}},
    {.name = "CaronAGivesBoth",
     .deadKey = Qt::Key_Dead_Caron,
     .key = Qt::Key_A,
     .modifiers = {},
     .text = QStringLiteral("a"),
     .pressed = {0xA1, 'a'}},
};

INSTANTIATE_TEST_SUITE_P(SlovakDeadKeys, DeadKeyTest, ::testing::ValuesIn(deadKeyCases),
                         [](const ::testing::TestParamInfo<DeadKeyCase>& row) {
                             return std::string(row.param.name);
                         });

// A dead key pressed by mistake: Backspace, Delete or Escape takes it back,
// so the next letter is plain; Tab and Enter drop it and are themselves.
TEST_F(TypingFieldTest, AKeyAfterADeadKeyTakesItBack) {
    const struct {
        const char* name;
        Qt::Key key;
        QString text;
        std::string typed;
    } cases[] = {
        {"Backspace", Qt::Key_Backspace, QStringLiteral("\b"), "s"},
        {"Delete", Qt::Key_Delete, QStringLiteral("\x7f"), "s"},
        {"Escape", Qt::Key_Escape, QStringLiteral("\x1b"), "s"},
        {"Tab", Qt::Key_Tab, QStringLiteral("\t"), "s"},
    };
    for (const auto& c : cases) {
        // The cases share one field, so the line is emptied first; a letter left from the case
        // before would fail the next one.
        field.setTypedLine("");
        press(&field, Qt::Key_Dead_Caron);
        press(&field, c.key, {}, c.text);
        press(&field, Qt::Key_S, {}, QStringLiteral("s"));
        EXPECT_EQ(field.typedLine(), c.typed) << c.name;
    }
    recorder.log.clear();
    press(&field, Qt::Key_Dead_Acute);
    press(&field, Qt::Key_Return, {}, QStringLiteral("\r"));
    EXPECT_EQ(recorder.log, (Log{"down 187", "down 13", "press 13"})) << "Enter typed the accent";
}

// A key held down sends repeats: one keystroke, one character.
TEST_F(TypingFieldTest, AKeyHeldDownIsOneKeystroke) {
    QKeyEvent first(QEvent::KeyPress, Qt::Key_F, {}, QStringLiteral("f"));
    QApplication::sendEvent(&field, &first);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The last argument marks the event as an automatic repeat; these three must leave no
        // entry at all, not even a key-down.
        QKeyEvent again(QEvent::KeyPress, Qt::Key_F, {}, QStringLiteral("f"), true);
        QApplication::sendEvent(&field, &again);
    }
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_F, {}, QStringLiteral("f"));
    QApplication::sendEvent(&field, &up);
    EXPECT_EQ(recorder.log, (Log{"down 70", "press 102", "change f"}));
}

// AltGr with the space bar on the Slovak layout types a no-break space,
// which shows as a space: it is typed as one.
TEST_F(TypingFieldTest, ANoBreakSpaceIsTypedAsASpace) {
    press(&field, Qt::Key_Space, {}, QString(QChar(0xA0)));
    // The change entry ends in two spaces: the one after the word and the one typed.
    EXPECT_EQ(recorder.log, (Log{"down 32", "press 32", "change  "}));
}

// Caps Lock on by mistake shows in letters of the wrong case: a capital
// without Shift, a small letter with it. A hint says so, and goes once a
// letter comes in its case again; digits and signs tell nothing.
TEST_F(TypingFieldTest, ALetterOfTheWrongCaseTellsThatCapsLockIsOn) {
    // Qt has one tooltip for the whole application, so the text is compared as well as the
    // visibility.
    const auto hinted = [] {
        return QToolTip::isVisible() && QToolTip::text() == TypingField::capsLockHint();
    };
    press(&field, Qt::Key_F, {}, QStringLiteral("f"));
    press(&field, Qt::Key_F, Qt::ShiftModifier, QStringLiteral("F"));
    EXPECT_FALSE(hinted()) << "letters in their case";
    press(&field, Qt::Key_F, {}, QStringLiteral("F"));
    // A tooltip may come and go through the event loop, so the test waits up to a second rather
    // than look once.
    EXPECT_TRUE(QTest::qWaitFor(hinted, 1000)) << "a capital without Shift";
    press(&field, Qt::Key_1, {}, QStringLiteral("+"));
    EXPECT_TRUE(hinted()) << "a sign is no letter";
    press(&field, Qt::Key_J, {}, QStringLiteral("j"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hinted(); }, 1000)) << "a small letter without Shift";
    press(&field, Qt::Key_J, Qt::ShiftModifier, QStringLiteral("j"));
    EXPECT_TRUE(QTest::qWaitFor(hinted, 1000)) << "a small letter with Shift";
    EXPECT_EQ(field.typedLine(), "fFF+jj");
}

// Shift does not use up the dead key: it logs its own 16 and the caron waits on for the C, which
// gives 200, that is 0xC8.
TEST_F(TypingFieldTest, ShiftBetweenDeadKeyAndLetterKeepsTheDeadKey) {
    press(&field, Qt::Key_Dead_Caron);
    press(&field, Qt::Key_Shift, Qt::ShiftModifier);
    press(&field, Qt::Key_C, Qt::ShiftModifier, QStringLiteral("C"));
    EXPECT_EQ(recorder.log, (Log{"down 187", "down 16", "down 67", "press 200", "change \xC8"}));
}

// Key-down still runs, but the ñ gets no press entry, and the a after it is typed as usual.
TEST_F(TypingFieldTest, CharacterOutsideTheCodePageIsRefused) {
    press(&field, Qt::Key_unknown, {}, QStringLiteral("ñ"));
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_EQ(field.typedLine(), "a");
    EXPECT_EQ(recorder.log, (Log{"down 229", "down 65", "press 97", "change a"}));
}

// Committed text runs the same three handlers as a key, with ž arriving as 158, which is 0x9E in
// Windows-1250.
TEST_F(TypingFieldTest, InputMethodCommitIsAKeystroke) {
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ž"));
    QApplication::sendEvent(&field, &commit);
    EXPECT_EQ(recorder.log, (Log{"down 229", "press 158", "change \x9E"}));
}

TEST_F(TypingFieldTest, RefusesInputMethodsSoDeadKeysArriveAsKeys) {
    EXPECT_FALSE(field.inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_FALSE(field.testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(TypingFieldTest, ShownLineComesFromTheEngineWithoutHandlers) {
    QTest::keyClicks(&field, QStringLiteral("ab"));
    recorder.log.clear();
    field.setTypedLine("");
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_TRUE(recorder.log.empty());
    field.setTypedLine("\xE8\x9E");
    EXPECT_EQ(field.text(), QStringLiteral("čž"));
}

} // namespace
