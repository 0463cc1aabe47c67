#include "weston_input.h"

#include <QProcess>
#include <QTest>

namespace {

bool xdotool(const QStringList& commands) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), commands);
    return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000) &&
           xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// The xdotool commands that move the pointer to `point` of Weston's output.
QStringList moveTo(QPoint point) {
    return {QStringLiteral("mousemove"), QStringLiteral("--window"), qEnvironmentVariable("WESTON_WINDOW"),
            QString::number(point.x()),  QString::number(point.y()), QStringLiteral("sleep"),
            QStringLiteral("0.2")};
}

// The same, the pointer first brought from the corner of the X screen,
// outside Weston's window (pointer_test.sh): Weston takes the pointer's place
// when it enters the window, and follows only its moves while it stays in.
QStringList enterAt(QPoint point) {
    return QStringList{QStringLiteral("mousemove"), QStringLiteral("1279"), QStringLiteral("1023"),
                       QStringLiteral("sleep"), QStringLiteral("0.2")} +
           moveTo(point);
}

} // namespace

bool clickAt(QPoint point) {
    return xdotool(enterAt(point) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
}

bool drag(QPoint from, QPoint to) {
    // The pointer is held still until the program has asked Weston to move
    // the window.
    return xdotool(enterAt(from) +
                   QStringList{QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                               QStringLiteral("0.3")} +
                   moveTo(to) + QStringList{QStringLiteral("mouseup"), QStringLiteral("1")});
}

bool typeKeys(const QStringList& keys) {
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")} +
                   keys);
}
