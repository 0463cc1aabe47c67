/*
 * Checks how the shown line, caret and guide follow a change of text, and the helpers behind the
 * display: mark shapes, mark colours, gauges and the time text. The tests with the fixture set a
 * line or call a handler and read the model; the others work on plain values and need no engine.
 */
#include "engine_fixture.h"
#include "practice/gauge.h"
#include "practice/mark_geometry.h"
#include "practice/time_text.h"

namespace {

class PracticeLineRefresh : public EngineTest {};

} // namespace

// The caret stood at 5, beyond the three characters of "xyz", so it has to return to 1. The guide
// is refreshed after that, and a longer line does not bring the old column back.
TEST_F(PracticeLineRefresh, ShorterLineSetsTheCaretBackToColumnOne) {
    arm(lines({"abcdef", "gh"}));
    type("abcd");
    ASSERT_EQ(model.CaretPos, 5);
    engine.setPracticeLine("xyz");
    EXPECT_EQ(model.CaretPos, 1);
    EXPECT_EQ(log.back(), "guide");
    engine.setPracticeLine("longer line");
    EXPECT_EQ(model.CaretPos, 1);
}

TEST_F(PracticeLineRefresh, PastTheLastLineNothingIsShown) {
    arm(lines({"ab"}));
    // Equal to the number of lines, so it is the first index with no line behind it.
    model.LineIndex = 1;
    log.clear();
    engine.Edit1Change();
    EXPECT_TRUE(log.empty());
}

// LineIndex 4 is left over from the old text and lies beyond the two new lines. Skipping empty
// lines from there has to stop without finding one; the restart then begins at 0 and skips to "x".
TEST_F(PracticeLineRefresh, ShorterNewTextWithAnEmptyFirstLineDoesNotRunAway) {
    arm(lines({"a", "b", "c", "d", "e", "f"}));
    type("abcd");
    ASSERT_EQ(model.LineIndex, 4);
    model.ExerciseText = lines({"", "x"});
    engine.setPracticeLine("");
    EXPECT_TRUE(model.PracticeLine.empty());
    engine.Znova1Click();
    EXPECT_EQ(model.LineIndex, 1);
    EXPECT_EQ(model.PracticeLine, "x");
}

// The flag has to be set before the guide is refreshed, or the guide would be drawn without it.
TEST_F(PracticeLineRefresh, KeyDownWithSoundRefreshesTheGuideInRed) {
    settings.keySound = true;
    arm(lines({"ab"}));
    std::vector<bool> flashAtGuide;
    window.onGuide = [&] { flashAtGuide.push_back(model.KeyDownFlash); };
    std::uint16_t vk = 'A';
    engine.Edit2KeyDown(vk);
    EXPECT_EQ(flashAtGuide, std::vector<bool>{true});
}

// A diamond's number is its column plus one, like the index of a mark: diamond(71) lies under
// column 70, whose left edge is 2 + 69 * 11 = 761. It is inset by one pixel on each side, from 762
// to 771, while the caret spans the full width.
TEST(MarkGeometry, CaretAndDiamondAtTheDesignResolution) {
    const MarkLayout layout{.firstColumnLeft = 2, .b = 98, .g = 30, .w = 11};
    EXPECT_EQ(layout.caret(1), (std::array<MarkPoint, 3>{{{2, 113}, {13, 113}, {7, 99}}}));
    EXPECT_EQ(layout.caret(6), (std::array<MarkPoint, 3>{{{57, 113}, {68, 113}, {62, 99}}}));
    EXPECT_EQ(layout.diamond(2), (std::array<MarkPoint, 4>{{{3, 113}, {7, 127}, {12, 113}, {7, 99}}}));
    EXPECT_EQ(layout.diamond(71),
              (std::array<MarkPoint, 4>{{{762, 113}, {766, 127}, {771, 113}, {766, 99}}}));
}

// Halves are cut off: 25 / 2 gives 12, so the middle height is 100 + 12 = 112, and 9 / 2 gives 4,
// so the tip is at 2 + 4 = 6.
TEST(MarkGeometry, OddSizesTruncate) {
    const MarkLayout layout{.firstColumnLeft = 2, .b = 100, .g = 25, .w = 9};
    EXPECT_EQ(layout.caret(1), (std::array<MarkPoint, 3>{{{2, 112}, {11, 112}, {6, 101}}}));
    EXPECT_EQ(layout.diamond(2), (std::array<MarkPoint, 4>{{{3, 112}, {6, 124}, {10, 112}, {6, 101}}}));
}

// A font that advances by a fraction of a pixel: every column starts at the
// rounded sum of the advances before it, so the marks do not drift away from
// the characters along the line, and the shapes are one rounded advance wide.
TEST(MarkGeometry, FractionalAdvanceFollowsTheCharacters) {
    const MarkLayout layout{.firstColumnLeft = 5, .b = 98, .g = 30, .w = 7.6};
    struct Case {
        int column, left;
    };
    // Column 4 starts at 5 + 3 * 7.6 = 27.8, rounded to 28. Adding a rounded 8 each time would
    // give 29, and the gap would grow along the line.
    const Case cases[] = {
        {.column = 1, .left = 5},   {.column = 2, .left = 13},   {.column = 4, .left = 28},
        {.column = 11, .left = 81}, {.column = 70, .left = 529},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.columnLeft(c.column), c.left) << c.column;
    EXPECT_EQ(layout.caret(4), (std::array<MarkPoint, 3>{{{28, 113}, {36, 113}, {32, 99}}}));
    EXPECT_EQ(layout.diamond(5), (std::array<MarkPoint, 4>{{{29, 113}, {32, 127}, {35, 113}, {32, 99}}}));
}

TEST(MarkGeometry, Colours) {
    EXPECT_EQ(markColour(MarkSlow), colours::Blue);
    EXPECT_EQ(markColour(MarkError), colours::Red);
    EXPECT_EQ(markColour(MarkSlowError), colours::Fuchsia);
    EXPECT_EQ(markColour(MarkNone), std::nullopt);
}

// A maximum of 0 is ignored, which keeps the percentage from dividing by zero. setProgress returns
// the value after clamping, and lowering the maximum pulls the progress down with it, here from
// 250 to 200.
TEST(GaugeTest, MaximumIsNeverZeroAndProgressStaysInRange) {
    Gauge g;
    g.setMaxValue(300);
    g.setProgress(250);
    g.setMaxValue(0);
    EXPECT_EQ(g.maxValue(), 300);
    EXPECT_EQ(g.setProgress(301), 300);
    EXPECT_EQ(g.setProgress(-1), 0);
    g.setProgress(250);
    g.setMaxValue(200);
    EXPECT_EQ(g.progress(), 200);
}

// 399 of 800 is 49.875 percent and shows 49, so 100 appears only when the maximum is reached.
TEST(GaugeTest, PercentageTruncates) {
    struct Case {
        int max, progress, percent;
    };
    const Case cases[] = {
        {.max = 800, .progress = 400, .percent = 50}, {.max = 800, .progress = 399, .percent = 49},
        {.max = 3, .progress = 2, .percent = 66},     {.max = 300, .progress = 300, .percent = 100},
        {.max = 825, .progress = 0, .percent = 0},
    };
    for (const Case& c : cases) {
        Gauge g;
        g.setMaxValue(c.max);
        g.setProgress(c.progress);
        EXPECT_EQ(g.percentDone(), c.percent) << c.max << " " << c.progress;
    }
}

TEST_F(PracticeLineRefresh, MainWindowGaugesStartAsDesigned) {
    EXPECT_EQ(engine.CGauge1.maxValue(), 300);
    EXPECT_EQ(engine.CGauge1.progress(), 300);
    EXPECT_EQ(engine.CGauge1.foreColor, colours::Lime);
    EXPECT_EQ(engine.CGauge2.progress(), 300);
    EXPECT_EQ(engine.CGauge2.foreColor, colours::Navy);
    EXPECT_EQ(engine.CGauge3.backColor, colours::Lime);
    EXPECT_FALSE(engine.CGauge3.showText);
    EXPECT_EQ(engine.CGauge4.foreColor, colours::Lime);
    EXPECT_TRUE(engine.CGauge5.vertical);
    EXPECT_EQ(engine.CGauge5.backColor, colours::Silver);
    EXPECT_TRUE(engine.CGauge6.vertical);
    EXPECT_EQ(engine.CGauge6.foreColor, colours::Aqua);
    EXPECT_EQ(engine.Label21, "0");
    EXPECT_FALSE(engine.Label22Visible);
    EXPECT_FALSE(engine.caretShown);
}

// Minutes are not carried into hours: 3600 seconds give "60:00".
TEST(TimeTextTest, MinutesAndTwoDigitSeconds) {
    const std::pair<int, const char*> cases[] = {{0, "0:00"},   {5, "0:05"},    {59, "0:59"},   {60, "1:00"},
                                                 {192, "3:12"}, {609, "10:09"}, {3600, "60:00"}};
    for (const auto& [s, text] : cases)
        EXPECT_EQ(TimeText(s), text) << s;
}
