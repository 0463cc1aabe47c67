#pragma once

#include "practice/practice_ports.h"

#include <QTimer>
#include <functional>

// A clock of the main window on a QTimer. A tick that arrives while the
// previous tick's handler still runs (a message box it shows) is dropped, so
// ticks never pile up behind a modal box.
class QtClock : public Clock {
public:
    QtClock(int intervalMs, Qt::TimerType type);

    std::function<void()> onTick;

    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isRunning() const override { return timer_.isActive(); }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const { return timer_.interval(); }
    Qt::TimerType timerType() const { return timer_.timerType(); }

    void tick();

private:
    QTimer timer_;
    bool ticking_ = false;
};
