/*
 * Timeouts and direct calls share tick(), whose local guard clears the busy flag even when the
 * handler throws.
 */
#include "app/qt_clock.h"

QtClock::QtClock(int intervalMs, Qt::TimerType type) {
    timer_.setInterval(intervalMs);
    timer_.setTimerType(type);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void QtClock::tick() {
    if (ticking_ || !onTick)
        return;
    ticking_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{ticking_};
    onTick();
}
