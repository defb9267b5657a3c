#include "platform/Timer.h"

#include "platform/Application.h"

namespace platform {

Timer::Timer(QObject* owner, int interval) : QObject(owner)
{
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void Timer::setEnabled(bool on)
{
    if (on && !timer_.isActive())
        timer_.start();
    else if (!on)
        timer_.stop();
}

void Timer::setInterval(int ms)
{
    timer_.setInterval(ms);
}

void Timer::tick()
{
    if (OnTimer)
        guarded(OnTimer);
}

} // namespace platform
