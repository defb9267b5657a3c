#pragma once
// The moment a start reaches its first paint: printed on standard output as "paint <ns>"
// (CLOCK_REALTIME) just after the widget's first paint has been drawn and flushed, then
// `more` runs. Shared by the game's start and the bare Qt program it is measured against,
// so that both are timed to the same event.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>

namespace startup_bench {

inline long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* widget, std::function<void()> more) : more_(std::move(more)) { widget->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Just after this paint has been drawn and flushed to the window.
            QTimer::singleShot(0, [this] {
                std::printf("paint %lld\n", nowNs());
                std::fflush(stdout);
                more_();
            });
        }
        return false;
    }

private:
    std::function<void()> more_;
    bool seen_ = false;
};

} // namespace startup_bench
