#include "ui/line_edit_accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QAccessibleTextInterface* textOf(QLineEdit& edit) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
    return face ? face->textInterface() : nullptr;
}

// The answers at the end of "fff ddd" (offset 7, and -1 for the end): exits
// with 0 when they are the last word and the last sentence.
[[noreturn]] void askAtTheEnd() {
    ::alarm(5);
    QLineEdit edit(QStringLiteral("fff ddd"));
    QAccessibleTextInterface* text = textOf(edit);
    int start = -1;
    int end = -1;
    const QString word = text ? text->textAtOffset(7, QAccessible::WordBoundary, &start, &end) : QString();
    const int wordStart = start;
    const QString sentence =
        text ? text->textAtOffset(-1, QAccessible::SentenceBoundary, &start, &end) : QString();
    // Without the destructors: the field outlives the application object here.
    std::_Exit(word == QStringLiteral("ddd") && wordStart == 4 && !sentence.isEmpty() ? 0 : 1);
}

} // namespace

// Orca asks for the word at the insertion point at the end of the field
// (Ctrl+Left, Ctrl+Right): Qt's own answer never came back. In a child
// process, so that a hang fails the test within seconds.
TEST(LineEditAccessibility, TheWordAtTheEndIsTheLastWord) {
    installLineEditAccessibility();
    EXPECT_EXIT(askAtTheEnd(), ::testing::ExitedWithCode(0), "");
}

// The rest of what a screen reader reads: the name from the label that
// names the field, the text, the insertion point, the selection and the
// words inside the text.
TEST(LineEditAccessibility, NameTextCaretSelectionAndWords) {
    installLineEditAccessibility();
    QWidget window;
    QLabel label(QStringLiteral("Úderov za min."), &window);
    QLineEdit edit(QStringLiteral("jf fj jf"), &window);
    label.setBuddy(&edit);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Úderov za min."));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("jf fj jf"));
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 8);
    edit.setCursorPosition(4);
    EXPECT_EQ(text->cursorPosition(), 4);
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(4, QAccessible::WordBoundary, &start, &end), QStringLiteral("fj"));
    EXPECT_EQ(start, 3);
    EXPECT_EQ(text->textAtOffset(4, QAccessible::CharBoundary, &start, &end), QStringLiteral("j"));
    text->setSelection(0, 3, 5);
    EXPECT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("fj"));
    edit.setReadOnly(true);
    EXPECT_TRUE(face->state().readOnly);
    EXPECT_FALSE(face->state().editable);
}

// A number field is a spin box with its value and range. (Each step is sent
// as a change of its value while a screen reader listens, which the
// offscreen platform of the tests never has.)
TEST(LineEditAccessibility, ANumberFieldIsASpinBoxWithItsRange) {
    installLineEditAccessibility();
    QLineEdit edit(QStringLiteral("160"));
    markAsNumberField(edit, 80, 240);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 160);
    EXPECT_EQ(value->minimumValue().toInt(), 80);
    EXPECT_EQ(value->maximumValue().toInt(), 240);
    EXPECT_NE(face->textInterface(), nullptr) << "its text is still read as text";
}
