#include "app/finger_strip.h"
#include "app/gauge_widget.h"
#include "app/keyboard_image.h"
#include "app/main_window.h"
#include "app/practice_line_field.h"
#include "app/typing_field.h"
#include "error_box_spy.h"
#include "fake_sounds.h"
#include "paint_counter.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "support/controls.h"
#include "support/legibility.h"
#include "ui/announcement.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// GoogleTest makes a new fixture for each test, so handlers, colours and texts set in one test
// never carry over into the next.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : form(std::make_unique<FakeSounds>()) {}

    // Looking controls up by name lets the tables below list them as plain data. Tests that need a
    // concrete type, such as a gauge, call requireChild with that type instead.
    QWidget* control(const char* name) { return requireChild<QWidget>(form, name); }

    TForm1 form;
};

// Position and size as QWidget::geometry reports them, so left and top count from the parent
// widget's corner, not from the screen.
struct Place {
    const char* name;
    int left, top, width, height;
};

// Edit2 starts one pixel further left than Edit1 and is one pixel wider, so both end at the same
// column: 0 + 779 - 1 and -1 + 780 - 1 are both 778.
TEST_F(MainWindowTest, ControlsStandWhereTheWindowWasDesigned) {
    const Place places[] = {
        {.name = "CGauge1", .left = 187, .top = 10, .width = 198, .height = 21},
        {.name = "CGauge4", .left = 561, .top = 10, .width = 198, .height = 21},
        {.name = "CGauge2", .left = 187, .top = 39, .width = 198, .height = 21},
        {.name = "CGauge3", .left = 561, .top = 39, .width = 198, .height = 21},
        {.name = "Edit1", .left = 0, .top = 69, .width = 779, .height = 29},
        {.name = "Edit2", .left = -1, .top = 128, .width = 780, .height = 29},
        {.name = "CGauge6", .left = 9, .top = 177, .width = 40, .height = 257},
        {.name = "CGauge5", .left = 729, .top = 177, .width = 40, .height = 257},
        {.name = "Panel1", .left = 0, .top = 443, .width = 779, .height = 21},
    };
    for (const Place& place : places) {
        const QWidget* widget = control(place.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), QRect(place.left, place.top, place.width, place.height)) << place.name;
    }
    const struct {
        const char* name;
        QPoint place;
    } labels[] = {
        {.name = "Label21", .place = {148, 10}},  {.name = "Label6", .place = {522, 10}},
        {.name = "Label5", .place = {148, 39}},   {.name = "Label7", .place = {522, 39}},
        {.name = "Label22", .place = {286, 154}},
    };
    // Only the corner is compared, because the width of a number label follows its text; the gauge
    // test below covers that width.
    for (const auto& label : labels)
        EXPECT_EQ(control(label.name)->pos(), label.place) << label.name;
}

// Caption widths depend on the font in use, so the expected x is worked out from the width the
// caption really has instead of being listed.
TEST_F(MainWindowTest, CaptionsStandAtTheirPlaceOrMoveLeftToClearTheirNumber) {
    const struct {
        const char* caption;
        QPoint place;
        const char* number;
    } captions[] = {
        {.caption = "Label20", .place = {30, 10}, .number = "Label21"},
        {.caption = "Label2", .place = {394, 10}, .number = "Label6"},
        {.caption = "Label4", .place = {10, 39}, .number = "Label5"},
        {.caption = "Label3", .place = {437, 39}, .number = "Label7"},
    };
    for (const auto& c : captions) {
        const QWidget* caption = control(c.caption);
        const int gapEnd = control(c.number)->x() - 4;
        EXPECT_EQ(caption->y(), c.place.y()) << c.caption;
        // For Label20 the number stands at 148, so the gap ends at 144. A caption 100 wide stays
        // at 30; one 130 wide moves left to 14; the outer max keeps x from going below 0.
        EXPECT_EQ(caption->x(), std::max(0, std::min(c.place.x(), gapEnd - caption->width()))) << c.caption;
        // Stopping at 0 could still leave a very wide caption over its number, which the formula
        // above would accept, so the clearance is checked separately.
        EXPECT_LE(caption->geometry().right(), gapEnd) << c.caption;
    }
}

// A number too wide for the room the window was drawn with narrows its
// gauge from the left; the window and everything else stay.
TEST_F(MainWindowTest, EveryNumberShowsWholeAndItsGaugeGivesWay) {
    const struct {
        const char* number;
        const char* gauge;
        QRect drawn;
    } numbers[] = {
        {.number = "Label21", .gauge = "CGauge1", .drawn = {187, 10, 198, 21}},
        {.number = "Label5", .gauge = "CGauge2", .drawn = {187, 39, 198, 21}},
        {.number = "Label6", .gauge = "CGauge4", .drawn = {561, 10, 198, 21}},
        {.number = "Label7", .gauge = "CGauge3", .drawn = {561, 39, 198, 21}},
    };
    // Taken before any number is shown, so that the last check can tell whether a wide number made
    // the window grow.
    const QSize window = form.client()->size();
    for (const auto& n : numbers) {
        auto* number = requireChild<QLabel>(form, n.number);
        auto* gauge = requireChild<GaugeWidget>(form, n.gauge);
        // Both texts stand for the largest 32-bit signed integer, once as minutes and seconds and
        // once plain: 35791394 * 60 + 7 = 2147483647.
        for (const QString& text : {QStringLiteral("35791394:07"), QStringLiteral("2147483647")}) {
            form.showNumber(*number, text);
            EXPECT_EQ(number->text(), text);
            // The room inside the label must hold the whole advance of the text, otherwise QLabel
            // would cut it off.
            EXPECT_GE(number->contentsRect().width(), number->fontMetrics().horizontalAdvance(text))
                << n.number;
            // The number keeps its left edge while it grows: 187 - 39 gives 148 and 561 - 39 gives
            // 522, the places checked in the first test.
            EXPECT_EQ(number->x(), n.drawn.x() - 39) << n.number;
            EXPECT_LT(number->geometry().right(), gauge->x()) << n.number;
            // With the right edge held at its drawn column, for example 187 + 198 - 1 = 384, the
            // gauge can only give way on its left.
            EXPECT_EQ(gauge->geometry().right(), n.drawn.right()) << n.number;
            EXPECT_EQ(gauge->geometry().top(), n.drawn.top()) << n.number;
            EXPECT_EQ(gauge->height(), n.drawn.height()) << n.number;
        }
        // The short text comes straight after the widest ones, so this shows that the layout is
        // worked out afresh from the drawn places and does not build on the narrowed gauge.
        form.showNumber(*number, QStringLiteral("12:05"));
        EXPECT_EQ(number->width(), 38) << n.number;
        EXPECT_EQ(gauge->geometry(), n.drawn) << n.number << ": not back where it was drawn";
    }
    EXPECT_EQ(form.client()->size(), window);
}

TEST_F(MainWindowTest, WindowIsFixedWithoutMaximise) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Klepotnik"));
    EXPECT_EQ(form.client()->size(), QSize(778, 471));
    // Equal minimum and maximum sizes are what keep the window from being resized; the flags below
    // only concern the title bar buttons.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(form.client()->palette().color(QPalette::Window), QColor(236, 233, 216));
}

TEST_F(MainWindowTest, CaptionsColoursAndFontsAreTheDesignedOnes) {
    EXPECT_EQ(form.Label20->text(), QStringLiteral("Zostávajúci čas:"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("Úderov za minútu:"));
    EXPECT_EQ(form.Label4->text(), QStringLiteral("Zostávajúce znaky:"));
    EXPECT_EQ(form.Label3->text(), QStringLiteral("Počet chýb:"));
    EXPECT_EQ(form.Label22->text(), QStringLiteral("Pauza !!!"));
    // isHidden is asked because the form has not been shown: isVisible would be false for every
    // child here, while isHidden tells that this label itself is hidden.
    EXPECT_TRUE(form.Label22->isHidden());
    EXPECT_EQ(form.Label22->font().pixelSize(), 38);
    EXPECT_TRUE(form.Label20->font().bold());
    EXPECT_EQ(form.Label20->font().pixelSize(), 15);

    for (QWidget* field : {static_cast<QWidget*>(form.Edit1), static_cast<QWidget*>(form.Edit2)}) {
        // QFontInfo describes the font Qt really found, not the one asked for, so the test also
        // fails when the font is not available and another takes its place.
        const QFontInfo info(field->font());
        EXPECT_EQ(info.family(), QStringLiteral("Liberation Mono"));
        EXPECT_EQ(info.pixelSize(), 18);
        EXPECT_TRUE(info.bold());
    }
    EXPECT_TRUE(form.Edit1->isReadOnly());
    EXPECT_EQ(form.Edit1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form.Edit1->palette().color(QPalette::Base), QColor(Qt::yellow));

    EXPECT_EQ(form.CGauge1->barColor(), QColor(0, 255, 0));
    EXPECT_EQ(form.CGauge1->progress(), 300);
    EXPECT_EQ(form.CGauge2->barColor(), QColor(0, 0, 128));
    EXPECT_EQ(form.CGauge3->backColor(), QColor(0, 255, 0));
    EXPECT_FALSE(form.CGauge3->showText());
    EXPECT_FALSE(form.CGauge4->showText());
    EXPECT_EQ(form.CGauge6->barColor(), QColor(0, 255, 255));
    EXPECT_EQ(form.CGauge5->backColor(), QColor(192, 192, 192));
    EXPECT_EQ(form.CGauge5->maxValue(), 300);
}

TEST_F(MainWindowTest, ClocksAreStoppedWithTheirIntervals) {
    EXPECT_FALSE(form.Timer1.isRunning());
    EXPECT_FALSE(form.Timer2.isRunning());
    EXPECT_FALSE(form.Timer3.isRunning());
    EXPECT_EQ(form.Timer1.interval(), 1000);
    EXPECT_EQ(form.Timer3.interval(), 10);
    // A coarse Qt timer may be off by about 5 percent of its interval; a precise one aims at
    // millisecond accuracy.
    EXPECT_EQ(form.Timer3.timerType(), Qt::PreciseTimer);
}

TEST_F(MainWindowTest, FingerLabelsStandInTheStripWithTheirCaptions) {
    const struct {
        const char* name;
        const char* caption;
        int left, width;
        QColor background;
    } fingers[] = {
        {.name = "LMalicek", .caption = "Malíček", .left = 4, .width = 56, .background = {213, 209, 212}},
        {.name = "LProstrednik",
         .caption = "Prostredník",
         .left = 124,
         .width = 82,
         .background = {230, 212, 212}},
        {.name = "ObaPalce",
         .caption = "Palec jednej z rúk",
         .left = 325,
         .width = 127,
         .background = {216, 204, 184}},
        {.name = "PPalec", .caption = "Palec", .left = 454, .width = 41, .background = {176, 168, 216}},
        {.name = "PMalicek", .caption = "Malíček", .left = 716, .width = 57, .background = {213, 209, 212}},
    };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The image is of the strip alone, and the labels' geometry is relative to the strip, so label
    // coordinates can be used on the image unchanged.
    const QImage strip = form.Panel1->grab().toImage();
    for (const auto& finger : fingers) {
        const auto* label = form.Panel1->findChild<QLabel*>(QLatin1String(finger.name));
        ASSERT_NE(label, nullptr) << finger.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(finger.caption));
        EXPECT_EQ(label->x(), finger.left);
        EXPECT_EQ(label->width(), finger.width);
        // The sample lies one pixel inside the label's top right corner, clear of the text. For
        // LMalicek, 4 + 56 - 1 is the last column, 59, so column 58 is read.
        EXPECT_EQ(strip.pixelColor(label->geometry().right() - 1, label->geometry().top() + 1),
                  finger.background)
            << finger.name;
    }
    // The table holds a selection of the labels; the count makes sure that none was added or lost
    // among the rest.
    EXPECT_EQ(form.Panel1->findChildren<QLabel*>().size(), 11);
}

TEST_F(MainWindowTest, FingerLabelTextTakesItsColourAndResetsToBlack) {
    form.Panel1->setTextColour(5, colours::Red);
    form.Panel1->setTextColour(10, colours::Yellow);
    EXPECT_EQ(form.Panel1->textColour(5), colours::Red);
    EXPECT_EQ(form.Panel1->label(5)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The font is read once the window is on screen, when Qt has settled it, so a later difference
    // can only come from the colouring.
    const QFont before = form.Panel1->label(3)->font();
    form.Panel1->setTextColour(3, colours::Red);
    // Makes Qt apply any style still pending on the label now; otherwise a font change could go
    // unnoticed until the next paint.
    form.Panel1->label(3)->ensurePolished();
    EXPECT_TRUE(form.Panel1->label(3)->font().bold());
    EXPECT_EQ(form.Panel1->label(3)->font(), before) << "colouring a label changed its font";
    // Labels 3, 5 and 10 were coloured above, so the reset has to reach several labels and not
    // just the last one touched.
    form.resetFingerLabels();
    for (int i = 0; i < FingerStrip::LabelCount; ++i)
        EXPECT_EQ(form.Panel1->textColour(i), colours::Black);
}

// The labels draw themselves from kept pictures; in every colour, the first
// time and again, they look as a plain label with the same settings.
TEST_F(MainWindowTest, FingerLabelsLookAsPlainLabelsInEveryColour) {
    // Copies the settings that decide how a label looks into an ordinary QLabel. A new setting
    // that affects the look of the finger labels has to be copied here too, or the comparison
    // fails.
    auto plain = [](const QLabel& label) {
        QLabel copy(label.text());
        copy.setFont(label.font());
        copy.setPalette(label.palette());
        copy.setAlignment(label.alignment());
        copy.setAutoFillBackground(true);
        copy.resize(label.size());
        return copy.grab().toImage();
    };
    // Red comes twice with other colours between: the first round has to make the picture, the
    // last may use the kept one, and both must match the plain label.
    for (const Rgb colour : {colours::Red, colours::Yellow, colours::Black, colours::Red}) {
        for (int i = 0; i < FingerStrip::LabelCount; ++i) {
            // The colour has to be set before the plain copy is made, since the copy takes its
            // palette from the label.
            form.Panel1->setTextColour(i, colour);
            QLabel& label = *form.Panel1->label(i);
            EXPECT_EQ(label.grab().toImage(), plain(label)) << label.objectName().toStdString();
        }
    }
}

TEST_F(MainWindowTest, KeyboardPictureIsCentredBelowTheGauges) {
    QImage picture(501, 150, QImage::Format_RGB32);
    picture.fill(Qt::white);
    form.setKeyboardPicture(picture);
    // The client area is 778 wide, so its middle is 389. Half of 501 in whole pixels is 250, which
    // puts the left edge at 139.
    EXPECT_EQ(form.Image1->geometry(), QRect(389 - 250, 187, 501, 150));
}

TEST_F(MainWindowTest, MenuHasTheCommandsWithTheirShortcuts) {
    const struct {
        QAction* action;
        const char* caption;
        QKeySequence key;
    } items[] = {
        {.action = form.Znova1, .caption = "&Začať znova", .key = QKeySequence(Qt::Key_F2)},
        {.action = form.Pauza1, .caption = "&Pauza", .key = QKeySequence(Qt::Key_F3)},
        {.action = form.Nastavenie1, .caption = "&Nastavenie", .key = QKeySequence(Qt::Key_F9)},
        {.action = form.Otvorisbor1, .caption = "&Otvoriť súbor", .key = QKeySequence(Qt::CTRL | Qt::Key_O)},
        {.action = form.Vyhodnotenie1, .caption = "&Vyhodnotenie", .key = QKeySequence(Qt::Key_F10)},
        {.action = form.Koniec1, .caption = "&Koniec", .key = QKeySequence(Qt::ALT | Qt::Key_F4)},
        {.action = form.Obsah1, .caption = "&Obsah", .key = QKeySequence(Qt::Key_F1)},
        {.action = form.Oprograme1, .caption = "O programe", .key = QKeySequence()},
    };
    for (const auto& item : items) {
        EXPECT_EQ(item.action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(item.action->shortcut(), item.key) << item.caption;
    }
    form.setCommandsEnabled(false);
    for (QAction* action :
         {form.Znova1, form.Pauza1, form.Nastavenie1, form.Otvorisbor1, form.Vyhodnotenie1, form.Obsah1})
        EXPECT_FALSE(action->isEnabled());
    // Closing the window and the program's own information stay available while the other commands
    // are switched off.
    EXPECT_TRUE(form.Koniec1->isEnabled());
    EXPECT_TRUE(form.Oprograme1->isEnabled());
    form.setCommandsEnabled(true);
    EXPECT_TRUE(form.Znova1->isEnabled());
}

TEST_F(MainWindowTest, ShortcutKeysRunTheirHandlersAndNeverReachTheTypingField) {
    std::vector<std::string> ran;
    TForm1::Handlers handlers;
    handlers.Znova1Click = [&] { ran.push_back("Znova1Click"); };
    handlers.Pauza1Click = [&] { ran.push_back("Pauza1Click"); };
    handlers.Vyhodnotenie1Click = [&] { ran.push_back("Vyhodnotenie1Click"); };
    handlers.Otvorisbor1Click = [&] { ran.push_back("Otvorisbor1Click"); };
    form.setHandlers(handlers);
    int keyDowns = 0;
    // The comparison adds 1 for any key code but 17, so a shortcut's own key would be counted if
    // it got through to the typing field.
    form.Edit2->onKeyDown = [&](std::uint16_t& key) { keyDowns += key != 17; };
    form.show();
    QApplication::setActiveWindow(&form);
    // Qt matches window shortcuts only in the active window, so keys sent before activation would
    // not run the menu commands.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Edit2->setFocus();
    QTest::keyClick(form.Edit2, Qt::Key_F2);
    QTest::keyClick(form.Edit2, Qt::Key_F3);
    QTest::keyClick(form.Edit2, Qt::Key_F10);
    QTest::keyClick(form.Edit2, Qt::Key_O, Qt::ControlModifier);
    // Comparing the whole list checks the order as well, and that each shortcut ran its handler
    // exactly once.
    EXPECT_EQ(ran, (std::vector<std::string>{"Znova1Click", "Pauza1Click", "Vyhodnotenie1Click",
                                             "Otvorisbor1Click"}));
    EXPECT_EQ(keyDowns, 0);
}

TEST_F(MainWindowTest, ErrorInAMenuHandlerIsShownAndTheWindowGoesOn) {
    ErrorBoxSpy spy;
    TForm1::Handlers handlers;
    // Qt does not support exceptions that leave a slot, so the window has to catch this one itself
    // before control returns to the triggered action.
    handlers.Znova1Click = [] { throw UserError::cannotOpenFile("/x/QWERTZ äň.bmp"); };
    form.setHandlers(handlers);
    form.Znova1->trigger();
    EXPECT_EQ(spy.texts, QStringList{QString::fromStdString(
                             messages::cannotOpen("/x/QWERTZ äň.bmp", FileFault::Other))});
}

TEST_F(MainWindowTest, KoniecClosesTheWindow) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Koniec1->trigger();
    EXPECT_FALSE(form.isVisible());
}

// A screen reader hears a new line where the keys go: a line that came while
// another window had them is read when the typing field takes them again.
TEST_F(MainWindowTest, ALineThatCameWhileTheKeysWereElsewhereIsReadWhenTheyComeBack) {
    const auto* announcement = form.findChild<Announcement*>();
    ASSERT_NE(announcement, nullptr);
    // Activates the window and waits up to two seconds for the field to have the focus. Nothing
    // here calls setFocus, so each window must give its field the focus by itself on activation.
    const auto takeTheKeys = [](QWidget& window, QWidget& field) {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitFor([&] { return field.hasFocus(); }, 2000);
    };
    ASSERT_TRUE(takeTheKeys(form, *form.Edit2));
    form.announceLine(QStringLiteral("fff jjj"));
    EXPECT_EQ(announcement->accessibleName(), QStringLiteral("fff jjj"));

    QWidget other;
    auto* otherField = new QLineEdit(&other);
    ASSERT_TRUE(takeTheKeys(other, *otherField));
    form.announceLine(QStringLiteral("jjf ffj"));
    // The old name is still in place: the new line is held back while another window has the keys.
    EXPECT_EQ(announcement->accessibleName(), QStringLiteral("fff jjj"));
    ASSERT_TRUE(takeTheKeys(form, *form.Edit2));
    EXPECT_EQ(announcement->accessibleName(), QStringLiteral("jjf ffj"));
}

TEST_F(MainWindowTest, PaintShowsTheSettingsWindowUntilAnExerciseHasStarted) {
    // The test relies on a new model not being set up yet; that is the state in which painting
    // asks for the settings window.
    ExerciseModel model;
    ExerciseMarks marks(model);
    int shown = 0;
    TForm1::Handlers handlers;
    handlers.showSettings = [&] { ++shown; };
    form.setHandlers(handlers);
    form.setMarks(&marks);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Any number above zero will do, because the window system may cause more than one paint after
    // the window is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown > 0; }, 2000));

    model.SetupDone = true;
    shown = 0;
    form.redrawMarks();
    // A call that must not come cannot be waited for, so the event loop runs for 50 ms to let a
    // wrongly queued one arrive.
    QTest::qWait(50);
    EXPECT_EQ(shown, 0);
}

// Where the glyphs of the practice line stand: the x of the middle of each
// ink run along the line's middle row, in client pixels.
std::vector<double> glyphCentres(const QImage& client, const QRect& line) {
    // Each glyph must cross the middle row in one unbroken run, or the indices no longer match the
    // columns. A run still open at the right edge is not recorded.
    std::vector<double> centres;
    const int y = line.center().y();
    int start = -1;
    for (int x = line.left() + 1; x < line.right(); ++x) {
        // The limit has to stay under the lightness of the field's yellow, (255 + 0) / 2 = 127, or
        // the background itself would count as ink.
        const bool ink = client.pixelColor(x, y).lightness() < 100;
        if (ink && start < 0)
            start = x;
        if (!ink && start >= 0) {
            // x is already one past the run. Ink in columns 12 to 14 ends at x = 15 and gives 13;
            // ink in 12 and 13 gives 12.5.
            centres.push_back((start + x - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

// Whether the pixel row y holds red within a pixel and a half of x.
bool redNear(const QImage& image, double x, int y) {
    // The ends are rounded outwards, so x = 20 looks at columns 18 to 22. Only pure red counts,
    // not a blended edge pixel.
    for (int px = static_cast<int>(std::floor(x - 1.5)); px <= static_cast<int>(std::ceil(x + 1.5)); ++px) {
        if (image.pixelColor(px, y) == QColor(255, 0, 0))
            return true;
    }
    return false;
}

class MarksTest : public MainWindowTest {
protected:
    void SetUp() override {
        // Without this the first paint would ask for the settings window.
        model.SetupDone = true;
        form.setMarks(&marks);
        // A bar crosses the middle row as one thin run, so glyphCentres finds one centre per
        // character and centres[i] belongs to column i + 1.
        form.Edit1->setText(QString(70, QLatin1Char('|')));
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QImage grabClient() { return form.client()->grab().toImage(); }

    ExerciseModel model;
    // Built from the model, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    ExerciseMarks marks{model};
};

TEST_F(MarksTest, CaretAndDiamondsSitUnderTheirCharacters) {
    model.CaretPos = 7;
    model.LineMarks[2] = MarkSlow; // the mark of index p stands under column p - 1
    model.LineMarks[4] = MarkError;
    model.LineMarks[6] = MarkSlowError;
    form.redrawMarks();
    const QImage client = grabClient();
    const std::vector<double> centres = glyphCentres(client, form.Edit1->geometry());
    ASSERT_GE(centres.size(), 70u);

    const MarkLayout geometry = form.markLayout();
    const int middle = geometry.b + geometry.g / 2;
    // Columns count from 1 and centres from 0. The mark at index 4 stands under column 3, whose
    // middle is centres[2].
    auto diamondCentre = [&](int column) {
        return static_cast<int>(std::lround(centres[static_cast<size_t>(column - 1)]));
    };
    EXPECT_EQ(client.pixelColor(diamondCentre(1), middle), QColor(0, 0, 255));
    EXPECT_EQ(client.pixelColor(diamondCentre(3), middle), QColor(255, 0, 0));
    EXPECT_EQ(client.pixelColor(diamondCentre(5), middle), QColor(255, 0, 255));
    EXPECT_EQ(client.pixelColor(diamondCentre(2), middle), QColor(236, 233, 216));
    // Red three pixels from the top and from the bottom of the band shows that the diamond fills
    // nearly its whole height.
    EXPECT_EQ(client.pixelColor(diamondCentre(3), geometry.b + 3), QColor(255, 0, 0));
    EXPECT_EQ(client.pixelColor(diamondCentre(3), geometry.b + geometry.g - 3), QColor(255, 0, 0));

    // The caret is hollow: red along its base, background inside.
    const int caretMiddle = static_cast<int>(std::lround(centres[6]));
    EXPECT_EQ(client.pixelColor(caretMiddle, middle), QColor(255, 0, 0));
    EXPECT_EQ(client.pixelColor(caretMiddle, middle - 3), QColor(236, 233, 216));
    // The caret's tip is near the top of the band under column 7, centres[6]; the column before it
    // must stay free of red there.
    EXPECT_TRUE(redNear(client, centres[6], geometry.b + 1));
    EXPECT_FALSE(redNear(client, centres[5], geometry.b + 1));
    const std::array<MarkPoint, 3> caret = geometry.caret(7);
    EXPECT_NEAR((caret[0].x + caret[1].x) / 2.0, centres[6], 1.5);
}

TEST_F(MarksTest, EveryPaintDrawsTheMarksAndTheCaretAgain) {
    model.CaretPos = 3;
    model.LineMarks[3] = MarkError;
    // The model was changed without asking for a redraw, so the marks can only appear if an
    // ordinary paint reads the model again.
    form.hide();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage client = grabClient();
    const std::vector<double> centres = glyphCentres(client, form.Edit1->geometry());
    const MarkLayout geometry = form.markLayout();
    const int middle = geometry.b + geometry.g / 2;
    EXPECT_EQ(client.pixelColor(static_cast<int>(std::lround(centres[1])), middle), QColor(255, 0, 0));
    EXPECT_TRUE(redNear(client, centres[2], geometry.b + 1));

    model.LineMarks.fill(MarkNone);
    form.redrawMarks();
    const QImage cleared = grabClient();
    EXPECT_EQ(cleared.pixelColor(static_cast<int>(std::lround(centres[1])), middle), QColor(236, 233, 216));
}

// A keystroke that moves the caret paints the band under the practice line,
// not the window; a clock tick that changes nothing paints nothing.
TEST_F(MarksTest, UpdateMarksPaintsTheBandOnlyWhenTheMarksChanged) {
    model.CaretPos = 3;
    form.redrawMarks();
    // Lets the paint from redrawMarks finish before counting starts, otherwise it would be counted
    // against updateMarks.
    QApplication::processEvents();
    PaintCounter counter(form.client());
    form.updateMarks();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    model.CaretPos = 4;
    form.updateMarks();
    // QWidget::update only schedules a paint, so the events have to run before the counter can be
    // read.
    QApplication::processEvents();
    ASSERT_EQ(counter.paints, 1);
    const MarkLayout geometry = form.markLayout();
    EXPECT_EQ(counter.lastRegion, QRegion(0, geometry.b, form.client()->width(), geometry.g));
    const std::vector<double> centres = glyphCentres(grabClient(), form.Edit1->geometry());
    ASSERT_GE(centres.size(), 4u);
    EXPECT_TRUE(redNear(grabClient(), centres[3], geometry.b + 1));
    EXPECT_FALSE(redNear(grabClient(), centres[2], geometry.b + 1));

    counter.paints = 0; // grabbing the client painted it
    // The caret stays at 4, so this paint can only be due to the changed mark.
    model.LineMarks[5] = MarkError;
    form.updateMarks();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(MarksTest, ColumnWidthIsThePracticeFontsAdvance) {
    const std::vector<double> centres = glyphCentres(grabClient(), form.Edit1->geometry());
    ASSERT_GE(centres.size(), 70u);
    // Seventy centres have 69 gaps between them. Averaging over the line shrinks the rounding at
    // its ends: a whole pixel of error changes the result by only about 0.014.
    EXPECT_NEAR((centres[69] - centres[0]) / 69.0, form.markLayout().w, 0.05);
}

} // namespace

// The client area keeps its own colours under a dark desktop theme; the text
// on them must keep its own too, or the theme's light text vanishes on them.
TEST(MainWindowUnderADarkTheme, CaptionsNumbersAndTheLineToTypeStayReadable) {
    // Has to come before the form, so that the window is built under the dark theme and is gone
    // before the theme object is destroyed.
    const DarkDesktopTheme dark;
    TForm1 form(std::make_unique<FakeSounds>());
    form.Edit1->showLine("Dnes je pekne.");
    for (const char* name :
         {"Label20", "Label21", "Label2", "Label6", "Label4", "Label5", "Label3", "Label7", "Edit1"}) {
        const QWidget* widget = requireChild<QWidget>(form, name);
        // Inside any frame the control draws.
        const QRect area =
            QRect(widget->mapTo(form.client(), QPoint()), widget->size()).adjusted(2, 2, -2, -2);
        EXPECT_GE(drawnTextContrast(*form.client(), area), 4.5) << name;
    }
}
