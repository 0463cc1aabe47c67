#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

// What the compositor shows (weston-screenshooter), saved as NAME.png in
// $SHOTS (or the temporary folder); a null picture when none came.
QImage screenshot(const QString& name);

// Where the picture shows the window's contents (a grab of them, but for a
// blinking text cursor), as the place of their top left corner.
std::optional<QPoint> placeOf(const QImage& screen, QWidget* window);

// Whether the compositor shows the window, saved as NAME.png: a strip from the
// middle of its contents is seen (other windows may cover the rest). The
// frames of a busy machine get a few more tries.
bool shows(const QString& name, QWidget* window);
