/*
 * Maps points and sizes between Qt's logical pixels and the X server's device pixels, reports
 * monitor changes, takes pictures of the desktop and paces a slide's steps. Both snapshot paths
 * first look for a provider set through setSnapshotForTests; without one they end in grabDesktop,
 * after a sync with the server. The pacing keeps the last step's time and an optional frame length
 * in file-level variables without a lock, so its calls belong on one thread.
 */
#include "desktop/Screen.h"

#include "desktop/DesktopGrab.h"
#include "desktop/ScreenClear.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <thread>

// Xlib last: its macros clash with Qt's names.
#include "desktop/X11Properties.h"
#include <X11/Xlib.h>

namespace platform {
namespace {

std::function<QImage()>& snapshotProvider()
{
    static std::function<QImage()> provider;
    return provider;
}

Display* x11Display() { return x11::display(); }

// Negative means no override. Zero can't serve as that mark, because it is a real setting that
// makes stepShown return without waiting.
std::chrono::nanoseconds g_frameOverride{-1};
std::chrono::steady_clock::time_point g_lastStep{};

} // namespace

QRect Screen::Rect() { return QGuiApplication::primaryScreen()->geometry(); }
QRect Screen::DeviceRect()
{
    // Qt keeps each monitor's origin where the server has it and scales only its size.
    const QRect logical = Rect();
    // The corner is its monitor's own origin, so it maps to itself and only the size grows:
    // 1536×864 at ratio 1.25 gives 1920×1080.
    return {toNative(logical.topLeft()), QSizeF(QSizeF(logical.size()) * DevicePixelRatio()).toSize()};
}

int Screen::PixelsPerInch() { return static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInchY()); }
qreal Screen::DevicePixelRatio() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

bool Screen::Shows(const QRect& rect)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&rect](QScreen* s) { return s->geometry().intersects(rect); });
}

namespace {

// Qt keeps each monitor's origin in logical pixels where the server has it, and scales
// only the distances inside it.
QScreen* screenAtNative(const QPoint& native)
{
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        const QRect nativeRect(g.topLeft(), g.size() * s->devicePixelRatio());
        if (nativeRect.contains(native))
            return s;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

void Screen::onChange(QObject* context, std::function<void()> changed)
{
    // As a child of `context` the timer dies with it, and so do the connections below that have it
    // as receiver.
    auto* pending = new QTimer(context);
    pending->setSingleShot(true);
    // Each change restarts the timer, so those arriving before the event loop reaches it end in
    // one call.
    pending->setInterval(0);
    QObject::connect(pending, &QTimer::timeout, context, std::move(changed));
    const auto watch = [pending](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, pending, qOverload<>(&QTimer::start));
        QObject::connect(screen, &QScreen::physicalDotsPerInchChanged, pending, qOverload<>(&QTimer::start));
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, pending, qOverload<>(&QTimer::start));
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    auto* app = qGuiApp;
    QObject::connect(app, &QGuiApplication::screenAdded, pending, [pending, watch](QScreen* screen) {
        watch(screen);
        pending->start();
    });
    QObject::connect(app, &QGuiApplication::screenRemoved, pending, qOverload<>(&QTimer::start));
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, pending, qOverload<>(&QTimer::start));
}

QPoint Screen::fromNative(const QPoint& native)
{
    const QScreen* s = screenAtNative(native);
    const QPoint origin = s->geometry().topLeft();
    // With origin (1920, 0) and ratio 1.5, native (2220, 150) lies (300, 150) inside the monitor,
    // which gives logical (2120, 100).
    return origin + QPointF(QPointF(native - origin) / s->devicePixelRatio()).toPoint();
}

QPoint Screen::toNative(const QPoint& logical)
{
    QScreen* s = QGuiApplication::screenAt(logical);
    // screenAt gives null for a point in a gap or outside the monitors.
    if (!s)
        s = QGuiApplication::primaryScreen();
    const QPoint origin = s->geometry().topLeft();
    return origin + QPointF(QPointF(logical - origin) * s->devicePixelRatio()).toPoint();
}

QImage Screen::snapshot()
{
    if (snapshotProvider())
        return snapshotProvider()();
    sync();
    return grabDesktop();
}

void Screen::snapshotOnceHiddenGone(QObject* context, const std::function<void()>& hide,
                                    std::function<void(const QImage&)> done)
{
    if (snapshotProvider()) {
        hide();
        done(snapshotProvider()());
        return;
    }
    x11::whenHiddenWindowsGone(context, hide, [done = std::move(done)] { done(snapshot()); });
}

void Screen::setSnapshotForTests(std::function<QImage()> provider)
{
    snapshotProvider() = std::move(provider);
}

void Screen::sync()
{
    // False leaves the events already queued in place for their readers.
    if (Display* display = x11Display())
        XSync(display, False);
}

void FramePacer::stepShown()
{
    Screen::sync();
    const auto frame = frameTime();
    if (frame.count() <= 0)
        return;
    const auto deadline = g_lastStep + frame;
    auto now = std::chrono::steady_clock::now();
    if (now < deadline)
        std::this_thread::sleep_until(deadline);
    // Keeps the deadline, not the wake-up time, so oversleeping doesn't add up. A step later than
    // its deadline records `now`, so the next ones don't rush to catch up.
    g_lastStep = std::max(deadline, now);
}

std::chrono::nanoseconds FramePacer::frameTime()
{
    if (g_frameOverride.count() >= 0)
        return g_frameOverride;
    double rate = 60.0;
    // A rate under 20, zero included, is not believed: 60 Hz stands in, about 16.7 ms a frame, and
    // the division below stays defined.
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->refreshRate() >= 20)
        rate = screen->refreshRate();
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
}

void FramePacer::setFrameTime(std::chrono::nanoseconds frame) { g_frameOverride = frame; }
void FramePacer::resetFrameTime() { g_frameOverride = std::chrono::nanoseconds(-1); }

} // namespace platform
