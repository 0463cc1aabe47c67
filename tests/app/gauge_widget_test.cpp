/*
 * Checks the gauge through its public setters: the percentage it works out, the limits it puts on
 * progress, the pixels it draws, how often it repaints and what it tells a screen reader. The
 * drawing tests grab the widget into an image and probe single pixels, with the text switched off
 * where it could cover the bar. The repaint test counts paint events, which arrive only when the
 * event loop runs.
 */
#include "app/gauge_widget.h"
#include "paint_counter.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct PercentCase {
    int max;
    int progress;
    int percent;
};

// GoogleTest finds this function by argument lookup, so it must stay in the namespace of
// PercentCase; failures then print "150 of 300 is 50%".
void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.progress << " of " << c.max << " is " << c.percent << "%";
}

class GaugePercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(GaugePercentTest, PercentIsTruncatedShareOfTheMaximum) {
    GaugeWidget gauge(Qt::Horizontal);
    // The maximum is set first because progress is held within the range in force.
    gauge.setMaxValue(GetParam().max);
    gauge.setProgress(GetParam().progress);
    EXPECT_EQ(gauge.percentDone(), GetParam().percent);
}

const PercentCase percentCases[] = {
    {.max = 300, .progress = 0, .percent = 0},    {.max = 300, .progress = 150, .percent = 50},
    {.max = 300, .progress = 299, .percent = 99}, {.max = 300, .progress = 300, .percent = 100},
    {.max = 3, .progress = 1, .percent = 33},     {.max = 3, .progress = 2, .percent = 66},
    {.max = 0, .progress = 5, .percent = 0},      {.max = 300, .progress = 400, .percent = 100},
    {.max = 300, .progress = -5, .percent = 0},   {.max = 2000000, .progress = 1999999, .percent = 99},
};

INSTANTIATE_TEST_SUITE_P(Table, GaugePercentTest, ::testing::ValuesIn(percentCases),
                         [](const ::testing::TestParamInfo<PercentCase>& row) {
                             // Test names must be unique and may not contain a minus sign.
                             // Progress -5 of 300 therefore becomes "Max300Progress0Below",
                             // distinct from "Max300Progress0".
                             return "Max" + std::to_string(row.param.max) + "Progress" +
                                    std::to_string(row.param.progress < 0 ? 0 : row.param.progress) +
                                    (row.param.progress < 0 ? "Below" : "");
                         });

TEST(GaugeWidget, ProgressStaysWithinTheRangeWhenTheMaximumShrinks) {
    GaugeWidget gauge(Qt::Vertical);
    gauge.setMaxValue(300);
    gauge.setProgress(250);
    gauge.setMaxValue(100);
    EXPECT_EQ(gauge.progress(), 100);
}

TEST(GaugeWidget, HorizontalBarFillsFromTheLeft) {
    GaugeWidget gauge(Qt::Horizontal);
    gauge.resize(102, 21);
    gauge.setShowText(false);
    gauge.setBarColor(Qt::green);
    gauge.setBackColor(Qt::white);
    gauge.setMaxValue(100);
    // Half of 102 pixels is 51, so the probes at 49 and 53 lie just either side of the bar's end.
    gauge.setProgress(50);
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(49, 10), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(53, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(96, 10), QColor(Qt::white));
}

TEST(GaugeWidget, VerticalBarFillsFromTheBottom) {
    GaugeWidget gauge(Qt::Vertical);
    gauge.resize(40, 102);
    gauge.setShowText(false);
    gauge.setBarColor(Qt::red);
    gauge.setBackColor(QColor(192, 192, 192));
    gauge.setMaxValue(4);
    // A quarter of 102 pixels is 25.5, and y grows downwards, so the bar's top is near 76: 78 is
    // filled and 70 is not.
    gauge.setProgress(1);
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 98), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20, 78), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20, 70), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(20, 5), QColor(192, 192, 192));
}

TEST(GaugeWidget, PercentageTextIsDrawnOnlyWhenAsked) {
    auto darkPixels = [](bool showText) {
        GaugeWidget gauge(Qt::Horizontal);
        gauge.resize(198, 21);
        gauge.setBackColor(Qt::white);
        gauge.setMaxValue(300);
        // With no bar on a white background, dark pixels in the middle area can come only from the
        // text; the area leaves out the widget's edges.
        gauge.setProgress(0);
        gauge.setShowText(showText);
        const QImage image = gauge.grab().toImage();
        int dark = 0;
        for (int x = 60; x < 140; ++x)
            for (int y = 3; y < 18; ++y)
                dark += image.pixelColor(x, y).lightness() < 128;
        return dark;
    };
    EXPECT_GT(darkPixels(true), 10);
    EXPECT_EQ(darkPixels(false), 0);
}

// The window sets every gauge after each keystroke and clock tick.
TEST(GaugeWidget, PaintsAgainOnlyWhenItsLookChanges) {
    GaugeWidget gauge(Qt::Horizontal);
    gauge.resize(102, 21);
    gauge.setMaxValue(100);
    gauge.setProgress(50);
    gauge.show();
    // Lets the first paint happen before the counter is attached, so that counting starts from a
    // settled widget.
    QApplication::processEvents();
    PaintCounter counter(&gauge);
    gauge.setMaxValue(100);
    gauge.setProgress(50);
    gauge.setBarColor(gauge.barColor());
    gauge.setBackColor(gauge.backColor());
    gauge.setShowText(gauge.showText());
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    gauge.setProgress(51);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    // Lowering the maximum to 40 also pulls progress down from 51, yet the widget paints just
    // once, as Qt merges pending updates.
    gauge.setMaxValue(40);
    EXPECT_EQ(gauge.progress(), 40);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);
}

} // namespace

// A screen reader reads a gauge as a progress bar: its value, its range and
// what it shows (the percentage, or the figure of a gauge without text).
TEST(GaugeWidget, AScreenReaderReadsItsValue) {
    GaugeWidget gauge(Qt::Horizontal);
    gauge.setAccessibleName(QStringLiteral("Zostávajúci čas"));
    gauge.setMaxValue(146);
    gauge.setProgress(73);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&gauge);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::ProgressBar);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Zostávajúci čas"));
    // 73 is half of 146. The percentage is read without asking for text first, so a new gauge
    // shows it by default.
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("50 %"));
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 73);
    EXPECT_EQ(value->maximumValue().toInt(), 146);
    // The same interface object must follow the change, giving the plain figure once the
    // percentage is hidden.
    gauge.setShowText(false);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("73"));
}
