#pragma once

#include <QProxyStyle>

// The desktop's style with two changes.
// - The icon of a menu bar's overflow button is drawn here. The style would
//   read it from an image file, and reading the first image file makes Qt
//   load every image format plug-in it finds, at start-up, for a button the
//   program's menu never shows.
// - Alt pressed and released alone does not take the keys to the menu bar.
//   The left Alt sits beside the space bar and is pressed for AltGr in the
//   lessons that need AltGr; the menu bar would then swallow the typing
//   without a mark to show it. Alt with a menu's letter still opens it.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(nullptr) {}

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes ProgramStyle the application's style, once.
void useProgramStyle();
