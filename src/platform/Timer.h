#pragma once
// A window timer on the GUI thread. Enabling a running timer does not restart it.
#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject {
public:
    explicit Timer(QObject* owner, int interval = 1000);

    bool Enabled() const { return timer_.isActive(); }
    void setEnabled(bool on);
    int Interval() const { return timer_.interval(); }
    void setInterval(int ms);

    std::function<void()> OnTimer;
    // One tick, as the event loop would deliver it (tests).
    void tick();

private:
    QTimer timer_;
};

} // namespace platform
