#include "app/practice_line_field.h"
#include "app/typing_field.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString kTexts[] = {
    QStringLiteral("fjá čč"),
    QStringLiteral("Ďáblik ťuká ľaľa, ôsmy ŕ; Ľ Ň Ô Ŕ Ť Ý Ž ß ä ü ö (§)!"),
    QStringLiteral("jak sa mas dnes sedi les fas jas las kal dal sad hladal slad fjal jak"),
    QStringLiteral("AV Wa fi ffl -> == <= www  "),
};

// The field as the line edit paints itself.
QImage reference(const QString& text, bool readOnly, bool enabled, const QPalette* palette = nullptr) {
    QLineEdit edit;
    edit.setFont(practiceFont());
    if (palette)
        edit.setPalette(*palette);
    edit.resize(779, 29);
    edit.setReadOnly(readOnly);
    edit.setEnabled(enabled);
    edit.setText(text);
    edit.home(false);
    return edit.grab().toImage();
}

void prepare(LineField& field, bool readOnly, bool enabled) {
    field.setFont(practiceFont());
    field.resize(779, 29);
    field.setReadOnly(readOnly);
    field.setEnabled(enabled);
}

// Drawn from its picture, whole or a character at a time, the field looks
// exactly as the line edit paints it.
TEST(LineField, LooksAsTheLineEditPaintsIt) {
    for (const bool readOnly : {false, true}) {
        for (const bool enabled : {true, false}) {
            for (const QString& text : kTexts) {
                PracticeLineField whole;
                prepare(whole, readOnly, enabled);
                whole.setText(text);
                const QImage expected = reference(text, readOnly, enabled);
                EXPECT_EQ(whole.grab().toImage(), expected) << text.toStdString();

                PracticeLineField typed;
                prepare(typed, readOnly, enabled);
                QImage grown;
                for (qsizetype n = 0; n <= text.size(); ++n) {
                    typed.setText(text.left(n));
                    grown = typed.grab().toImage();
                }
                EXPECT_EQ(grown, expected) << "a character at a time: " << text.toStdString();
            }
        }
    }
}

// A new text, palette or state draws the picture again.
TEST(LineField, ChangesDrawThePictureAgain) {
    PracticeLineField field;
    prepare(field, true, true);
    field.setText(kTexts[2]);
    (void)field.grab();
    field.setText(kTexts[0]);
    EXPECT_EQ(field.grab().toImage(), reference(kTexts[0], true, true));

    QPalette yellow = field.palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    field.setPalette(yellow);
    EXPECT_EQ(field.grab().toImage(), reference(kTexts[0], true, true, &yellow));

    field.setEnabled(false);
    EXPECT_EQ(field.grab().toImage(), reference(kTexts[0], true, false, &yellow));
}

// What the picture does not cover, the line edit paints: a selection.
TEST(LineField, ASelectionIsPaintedByTheLineEdit) {
    PracticeLineField field;
    prepare(field, true, true);
    field.setText(kTexts[0]);
    field.setSelection(0, 3);
    QLineEdit edit;
    edit.setFont(practiceFont());
    edit.resize(779, 29);
    edit.setReadOnly(true);
    edit.setText(kTexts[0]);
    edit.setSelection(0, 3);
    EXPECT_EQ(field.grab().toImage(), edit.grab().toImage());
}

// The typing field's insertion point stands after the last character while
// the field has the focus, and nowhere else.
TEST(LineField, TheTypingFieldDrawsItsInsertionPointAfterTheText) {
    QWidget window;
    window.resize(800, 60);
    auto* field = new TypingField(&window);
    prepare(*field, false, true);
    field->setTypedLine("fj");
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());

    const QImage focused = field->grab().toImage();
    field->clearFocus();
    QApplication::processEvents();
    const QImage unfocused = field->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());
    // The columns that differ beside the focus frame are the insertion point's.
    const double textEnd =
        field->textLeft() + 2 * QFontMetricsF(practiceFont()).horizontalAdvance(QLatin1Char('f'));
    int differing = 0;
    for (int x = 3; x < focused.width() - 3; ++x) {
        for (int y = 5; y < focused.height() - 5; ++y) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                EXPECT_NEAR(x, textEnd, 2);
                ++differing;
            }
        }
    }
    EXPECT_GT(differing, 10);
}

} // namespace
