#include "app/gauge_widget.h"
#include "paint_counter.h"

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

void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.progress << " of " << c.max << " is " << c.percent << "%";
}

class GaugePercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(GaugePercentTest, PercentIsTruncatedShareOfTheMaximum) {
    GaugeWidget gauge(Qt::Horizontal);
    gauge.setMaxValue(GetParam().max);
    gauge.setProgress(GetParam().progress);
    EXPECT_EQ(gauge.percentDone(), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Table, GaugePercentTest,
                         ::testing::Values(PercentCase{300, 0, 0}, PercentCase{300, 150, 50},
                                           PercentCase{300, 299, 99}, PercentCase{300, 300, 100},
                                           PercentCase{3, 1, 33}, PercentCase{3, 2, 66}, PercentCase{0, 5, 0},
                                           PercentCase{300, 400, 100}, PercentCase{300, -5, 0},
                                           PercentCase{2000000, 1999999, 99}),
                         [](const ::testing::TestParamInfo<PercentCase>& row) {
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
    gauge.setMaxValue(40);
    EXPECT_EQ(gauge.progress(), 40);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);
}

} // namespace
