/*
 * Drives the main window with key events and clock ticks, with the real engine and binding behind
 * it and fakes for the sounds and settings, then compares the widgets with the model. Each test
 * first calls arm(), which loads an exercise and triggers Znova1 to begin it; keys sent to Edit2
 * then pass through the binding to the engine, and the results come back as labels, gauges and
 * marks. Timers are ticked by hand where the elapsed time matters.
 */
#include "app/gauge_widget.h"
#include "app/main_window.h"
#include "app/practice_binding.h"
#include "app/practice_line_field.h"
#include "app/typing_field.h"
#include "error_box_spy.h"
#include "fake_sounds.h"
#include "practice/messages.h"
#include "support/fake_settings.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

namespace {

// For keys that QTest::keyClicks cannot spell, such as a dead key that carries no text. sendEvent
// delivers before it returns, so the event may live on the stack.
void press(QWidget* widget, Qt::Key key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
}

// The main window typing an exercise on the real engine.
class PracticeBindingTest : public ::testing::Test {
protected:
    PracticeBindingTest() : form(std::make_unique<FakeSounds>()) {}

    // Lines are in Windows-1250, one byte to a character, so their sizes add up to the character
    // count: "ab \xE8o" and "xy" give 5 + 2 = 7. The gauge limits have to be set before the
    // trigger, because the restart takes the time and characters left from them.
    void arm(std::vector<std::string> lines, int errorLimit) {
        model.ExerciseText = std::move(lines);
        int chars = 0;
        for (const std::string& line : model.ExerciseText)
            chars += static_cast<int>(line.size());
        model.ExerciseChars = chars;
        model.ExerciseSeconds = 300;
        model.ErrorLimit = errorLimit;
        model.DelayScale = 100000;
        model.SetupDone = true;
        engine.CGauge5.setMaxValue(model.DelayScale);
        engine.CGauge3.setMaxValue(errorLimit);
        engine.CGauge2.setMaxValue(chars);
        engine.CGauge1.setMaxValue(300);
        form.Znova1->trigger();
    }
    // The cast holds because the constructor handed the form a FakeSounds.
    const FakeSounds& sounds() { return static_cast<FakeSounds&>(form.sounds()); }

    ExerciseModel model;
    FakeSettings settings;
    TForm1 form;
    // The engine keeps to the model, timers and sounds declared above it, and the binding needs
    // both form and engine, so the order of these members matters for building and for
    // destruction.
    PracticeEngine engine{model, form.Timer1, form.Timer2, form.Timer3, form.sounds(), settings, form};
    PracticeBinding binding{form, engine};
};

TEST_F(PracticeBindingTest, TypedKeysRunTheEngineAndTheWindowShowsItsState) {
    arm({"ab \xE8o", "xy"}, 5);
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("ab čo"));
    EXPECT_TRUE(form.Edit2->isEnabled());
    EXPECT_EQ(form.Label5->text(), QStringLiteral("7"));

    QTest::keyClicks(form.Edit2, QStringLiteral("ax "));
    // The caron alone adds nothing; together with the next key it makes one "č", so four
    // characters are typed and 7 - 4 = 3 are left.
    press(form.Edit2, Qt::Key_Dead_Caron);
    press(form.Edit2, Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(form.Edit2->text(), QStringLiteral("ax č"));
    EXPECT_EQ(model.TypedLine, "ax \xE8");
    EXPECT_EQ(form.Label7->text(), QStringLiteral("1"));
    EXPECT_EQ(form.Label5->text(), QStringLiteral("3"));
    EXPECT_EQ(form.CGauge2->progress(), 3);
    EXPECT_EQ(form.CGauge3->progress(), 1);
    EXPECT_TRUE(form.Timer1.isRunning());
    // The wrong "x" is the second character but its mark is at 3. Columns count from 1 and the
    // caret stands one past the typed text, at 5 after four characters.
    EXPECT_EQ(binding.markAt(3), MarkError);
    EXPECT_EQ(binding.caretColumn(), 5);
    EXPECT_NE(std::count(sounds().played.begin(), sounds().played.end(), "error"), 0);

    // The last column of the line brings the next line and an empty typed line.
    QTest::keyClicks(form.Edit2, QStringLiteral("o"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("xy"));
    EXPECT_TRUE(form.Edit2->text().isEmpty());
    EXPECT_EQ(binding.caretColumn(), 1);
    EXPECT_EQ(binding.markAt(3), MarkNone);
}

TEST_F(PracticeBindingTest, PauseShowsItsLabelAndTheNextKeyResumes) {
    arm({"abc"}, 5);
    QTest::keyClicks(form.Edit2, QStringLiteral("a"));
    form.Pauza1->trigger();
    // isHidden() tells the label's own state; isVisible() would be false either way, since the
    // test never shows the window.
    EXPECT_FALSE(form.Label22->isHidden());
    EXPECT_FALSE(form.Timer1.isRunning());
    QTest::keyClicks(form.Edit2, QStringLiteral("b"));
    EXPECT_TRUE(form.Label22->isHidden());
    EXPECT_TRUE(form.Timer1.isRunning());
}

TEST_F(PracticeBindingTest, ErrorLimitEndsTheExerciseAndDisablesTyping) {
    int evaluations = 0;
    form.handlers().showEvaluation = [&] { ++evaluations; };
    arm({"abcdef"}, 2);
    // The second error reaches the limit of 2 with four characters still to type, so it is the
    // limit and not the end of the text that stops the exercise.
    QTest::keyClicks(form.Edit2, QStringLiteral("xx"));
    EXPECT_EQ(evaluations, 1);
    EXPECT_FALSE(form.Edit2->isEnabled());
    EXPECT_FALSE(form.Timer1.isRunning());
    EXPECT_FALSE(form.Timer3.isRunning());
}

TEST_F(PracticeBindingTest, ClockTicksReachTheEngine) {
    arm({"abc"}, 5);
    QTest::keyClicks(form.Edit2, QStringLiteral("a"));
    // Each direct tick stands for one second, so 300 - 2 = 298 seconds are left, shown as 4:58,
    // without waiting for the real clock.
    form.Timer1.tick();
    form.Timer1.tick();
    EXPECT_EQ(model.ElapsedSeconds, 2);
    EXPECT_EQ(form.Label21->text(), QStringLiteral("4:58"));
    EXPECT_EQ(form.CGauge1->progress(), 298);
}

// The whole of the time left and of the characters left is shown, however
// long the exercise; an ordinary one keeps the window as it was drawn.
TEST_F(PracticeBindingTest, TimeAndCharactersLeftShowWholeBeforeTheirGauges) {
    // The order counts: the last time, 99:59, is short again after two long ones, so the checks
    // after the loop prove that the gauge returns to its place. The longest time is 2147483647 =
    // 35791394 * 60 + 7 seconds.
    const struct {
        std::int32_t seconds;
        std::int32_t chars;
        const char* time;
    } cases[] = {
        {.seconds = 300, .chars = 3, .time = "5:00"},
        // The longest time there is: any more is refused at the start.
        {.seconds = std::numeric_limits<std::int32_t>::max(),
         .chars = 16 * 1024 * 1024,
         .time = "35791394:07"},
        // An own text of 99,000 characters at 10 strokes per minute.
        {.seconds = 605886, .chars = 99000, .time = "10098:06"},
        {.seconds = 5999, .chars = 99999, .time = "99:59"},
    };
    arm({"abc"}, 5);
    for (const auto& c : cases) {
        engine.CGauge1.setMaxValue(c.seconds);
        engine.CGauge2.setMaxValue(c.chars);
        form.Znova1->trigger();
        ASSERT_EQ(form.Label21->text(), QString::fromLatin1(c.time));
        ASSERT_EQ(form.Label5->text(), QString::number(c.chars));
        for (const auto& [number, gauge] :
             {std::pair{form.Label21, form.CGauge1}, std::pair{form.Label5, form.CGauge2}}) {
            // The place of the gauge when the number fits. QRect::right() is inclusive, 187 + 198
            // - 1 = 384, and that edge must stay put: a long number may only push the left edge of
            // the gauge.
            const QRect drawn(187, number->y(), 198, 21);
            const int textWidth = number->fontMetrics().horizontalAdvance(number->text());
            EXPECT_GE(number->contentsRect().width(), textWidth) << c.time << " " << c.chars;
            EXPECT_LT(number->geometry().right(), gauge->x()) << c.time << " " << c.chars;
            EXPECT_EQ(gauge->geometry().right(), drawn.right()) << c.time << " " << c.chars;
            EXPECT_EQ(gauge->geometry().top(), drawn.top()) << c.time << " " << c.chars;
            if (textWidth <= 38) {
                EXPECT_EQ(gauge->geometry(), drawn) << "a number that fits moved its gauge: " << c.time;
            }
        }
    }
    EXPECT_EQ(form.CGauge1->geometry(), QRect(187, 10, 198, 21)) << "the gauge did not come back";
    EXPECT_EQ(form.Label21->width(), 38);
}

TEST_F(PracticeBindingTest, ARefusedKeystrokeIsShownAndTheWindowStillRefreshes) {
    ErrorBoxSpy spy;
    arm({"a"}, 5);
    // Emptied behind the engine's back, so that the next key has no character to be compared with
    // and is refused.
    model.PracticeLine.clear();
    QTest::keyClicks(form.Edit2, QStringLiteral("b"));
    EXPECT_EQ(spy.texts, QStringList{QString::fromStdString(messages::internalRange())});
    EXPECT_TRUE(form.Edit2->text().isEmpty());
}

} // namespace
