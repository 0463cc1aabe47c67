#pragma once

#include <QProxyStyle>

// The desktop's style with one change: the icon of a menu bar's overflow
// button is drawn here. The style would read it from an image file, and
// reading the first image file makes Qt load every image format plug-in
// it finds, at start-up, for a button the program's menu never shows.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(nullptr) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
