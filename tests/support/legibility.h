#pragma once

#include <QApplication>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

// The contrast of two colours as WCAG defines it: 1 (the same) to 21
// (black on white); text wants at least 4.5, large text 3.
inline double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well the text of `widget` stands out as drawn: the widget's commonest
// colour is its background, and the glyphs' strongest pixel against it is the
// text's contrast. 1 where nothing is drawn on the background.
inline double drawnTextContrast(QWidget& widget, const QRect& area = QRect()) {
    QImage image = widget.grab(area.isNull() ? widget.rect() : area).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

// A dark desktop theme's colours (light text on dark windows and fields)
// while it lives, as Adwaita-dark or Breeze Dark give them.
class DarkDesktopTheme {
public:
    DarkDesktopTheme() : saved_(QApplication::palette()) {
        QPalette dark;
        const QColor window(53, 53, 53), field(36, 36, 36), text(238, 238, 236);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            dark.setColor(group, QPalette::Window, window);
            dark.setColor(group, QPalette::Button, window);
            dark.setColor(group, QPalette::Base, field);
            dark.setColor(group, QPalette::AlternateBase, window);
            dark.setColor(group, QPalette::WindowText, text);
            dark.setColor(group, QPalette::ButtonText, text);
            dark.setColor(group, QPalette::Text, text);
        }
        QApplication::setPalette(dark);
    }
    ~DarkDesktopTheme() { QApplication::setPalette(saved_); }
    DarkDesktopTheme(const DarkDesktopTheme&) = delete;
    DarkDesktopTheme& operator=(const DarkDesktopTheme&) = delete;

private:
    QPalette saved_;
};
