#pragma once

#include <QProxyStyle>

// The desktop's style with three changes.
// - The icon of a menu bar's overflow button is drawn here. The style would
//   read it from an image file, and reading the first image file makes Qt
//   load every image format plug-in it finds, at start-up, for a button the
//   program's menu never shows.
// - Alt pressed and released alone does not take the keys to the menu bar.
//   The left Alt sits beside the space bar and is pressed for AltGr in the
//   lessons that need AltGr; the menu bar would then swallow the typing
//   without a mark to show it. Alt with a menu's letter still opens it.
// - A push button with the focus and the current cell of a table show it by
//   a dotted rectangle inside, in their text's colour. The style marks the
//   default button as it marks the focused one, and marks the current cell
//   too faintly to be found on the evaluation's red and green cells: the
//   keyboard's place could not be seen.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(nullptr) {}

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes ProgramStyle the application's style, once.
void useProgramStyle();
