#pragma once

#include "practice/colour.h"

// One of the main window's gauges as the window paints it: a bar for the
// progress between 0 and the maximum, in the bar colour over the background.
class Gauge {
public:
    Rgb foreColor = colours::Black;
    Rgb backColor = colours::White;
    bool vertical = false;
    bool showText = true;

    int maxValue() const { return maxValue_; }
    // A gauge never gets an empty range: asked for 0 (or less) it keeps the
    // maximum it had. The progress stays within the new range.
    void setMaxValue(int value) {
        if (value <= 0)
            return;
        maxValue_ = value;
        if (progress_ > value)
            progress_ = value;
    }

    int progress() const { return progress_; }
    // Held within 0 and the maximum; returns the value kept.
    int setProgress(int value) {
        progress_ = value < 0 ? 0 : value > maxValue_ ? maxValue_ : value;
        return progress_;
    }

    // The percentage the gauge prints: trunc(100 * progress / maximum).
    int percentDone() const { return maxValue_ == 0 ? 0 : static_cast<int>(100LL * progress_ / maxValue_); }

private:
    int maxValue_ = 100;
    int progress_ = 0;
};
