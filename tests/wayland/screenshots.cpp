/*
 * Asks the compositor for a picture of its output and searches it for the pixels a window draws of
 * itself, so a test can check what is really on the screen. The window's grab and the picture are
 * brought to one pixel format, then a short strip of the grab is sought row by row. Locating a
 * window also compares the rest of its contents at each candidate place, while the check that it
 * shows accepts the strip alone and takes a new picture on each try.
 */
#include "screenshots.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <algorithm>

QImage screenshot(const QString& name) {
    QTest::qWait(400); // the frames reach the compositor
    const QString shots =
        qEnvironmentVariableIsSet("SHOTS") ? qEnvironmentVariable("SHOTS") : QDir::tempPath();
    QDir(shots).mkpath(QStringLiteral("."));
    QProcess shooter;
    shooter.setWorkingDirectory(shots);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList taken =
        QDir(shots).entryList({QStringLiteral("wayland-screenshot-*.png")}, QDir::Files);
    if (taken.isEmpty())
        return {};
    const QString target = QDir(shots).filePath(name + QStringLiteral(".png"));
    // QFile::rename does not overwrite, so an earlier picture of this name has to go first. The
    // renaming also takes the new picture out of the searched pattern, unless NAME itself fits it.
    QFile::remove(target);
    QFile::rename(QDir(shots).filePath(taken.first()), target);
    return QImage(target);
}

namespace {

// The places where the picture holds a strip from the middle of the window's
// contents, each as the place of the contents' top left corner, until `found`
// takes one.
template <typename Found>
std::optional<QPoint> findStrip(const QImage& shot, const QImage& contents, Found found) {
    // Contents of 400 by 300 give w = 120, y0 = 150 and x0 = 140; a match at (340, 250) then means
    // a top left corner at (200, 100).
    const int w = std::min(contents.width(), 120);
    const int y0 = contents.height() / 2;
    const int x0 = (contents.width() - w) / 2;
    const auto* wanted = reinterpret_cast<const QRgb*>(contents.constScanLine(y0)) + x0;
    for (int y = 0; y < shot.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x + w <= shot.width(); ++x) {
            // A refused match does not end the search: a strip of one plain colour can fit in many
            // places.
            if (std::equal(wanted, wanted + w, row + x) && found(QPoint(x - x0, y - y0)))
                return QPoint(x - x0, y - y0);
        }
    }
    return std::nullopt;
}

// Whether the contents are in the picture at `place`: nine in ten of every
// fourth row of them (a blinking text cursor may differ).
bool wholeAt(const QImage& shot, const QImage& contents, QPoint place) {
    // Contents partly off the picture are refused here, which keeps the row pointers below inside
    // the scan lines.
    if (!shot.rect().contains(QRect(place, contents.size())))
        return false;
    int rows = 0;
    int same = 0;
    for (int y = 0; y < contents.height(); y += 4, ++rows) {
        const auto* wanted = reinterpret_cast<const QRgb*>(contents.constScanLine(y));
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(place.y() + y)) + place.x();
        same += std::equal(wanted, wanted + contents.width(), row) ? 1 : 0;
    }
    // Contents 300 high give 75 compared rows, of which 68 must agree pixel for pixel.
    return same * 10 >= rows * 9;
}

QImage contentsOf(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::optional<QPoint> placeOf(const QImage& screen, QWidget* window) {
    if (screen.isNull())
        return std::nullopt;
    const QImage contents = contentsOf(window);
    const QImage shot = screen.convertToFormat(QImage::Format_RGB32);
    return findStrip(shot, contents, [&](QPoint place) { return wholeAt(shot, contents, place); });
}

bool shows(const QString& name, QWidget* window) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QImage screen = screenshot(name);
        if (!screen.isNull() && findStrip(screen.convertToFormat(QImage::Format_RGB32), contentsOf(window),
                                          [](QPoint) { return true; }))
            return true;
    }
    return false;
}
