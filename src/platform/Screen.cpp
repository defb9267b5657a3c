#include "platform/Screen.h"

#include "platform/DesktopGrab.h"

#include <QEventLoop>
#include <QPointer>
#include <QGuiApplication>
#include <QScreen>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <map>
#include <optional>

// Xlib last: its macros clash with Qt's names.
#include "platform/X11Properties.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

std::function<QImage()>& snapshotProvider()
{
    static std::function<QImage()> provider;
    return provider;
}

Display* x11Display() { return x11::display(); }

bool windowManagerRunning(Display* display)
{
    return x11::property32(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).size() == 1;
}

// Whether the running window manager says it tells a window its frame before mapping it
// (KWin does not: asking it would only wait in vain).
bool managerAnswersFrameRequests(Display* display)
{
    if (!windowManagerRunning(display))
        return false;
    const auto supported = x11::property32(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
    const long request = static_cast<long>(XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False));
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

std::optional<QMargins> readFrameExtents(Display* display, Window window)
{
    const auto v = x11::property32(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (v.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

// The window manager counts device pixels; all placement is logical.
QMargins toLogical(const QMargins& device, qreal ratio)
{
    if (ratio == 1.0)
        return device;
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio), qRound(device.right() / ratio),
                    qRound(device.bottom() / ratio));
}

// About what a desktop needs to repaint what a window uncovers.
std::chrono::milliseconds g_settleTime{100};

// The windows beneath ours repaint what hiding ours uncovered; our own events other
// than user input go on meanwhile.
void letWindowsBeneathRepaint()
{
    Screen::sync();
    if (g_settleTime.count() <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(g_settleTime, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    Screen::sync();
}

std::chrono::nanoseconds g_frameOverride{-1};
std::chrono::steady_clock::time_point g_lastStep{};

} // namespace

QRect Screen::Rect() { return QGuiApplication::primaryScreen()->geometry(); }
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
    auto* pending = new QTimer(context);
    pending->setSingleShot(true);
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
    return origin + QPointF(QPointF(native - origin) / s->devicePixelRatio()).toPoint();
}

QPoint Screen::toNative(const QPoint& logical)
{
    QScreen* s = QGuiApplication::screenAt(logical);
    if (!s)
        s = QGuiApplication::primaryScreen();
    const QPoint origin = s->geometry().topLeft();
    return origin + QPointF(QPointF(logical - origin) * s->devicePixelRatio()).toPoint();
}

QImage Screen::snapshot()
{
    if (snapshotProvider())
        return snapshotProvider()();
    letWindowsBeneathRepaint();
    return grabDesktop();
}

std::chrono::milliseconds Screen::settleTime() { return g_settleTime; }
void Screen::setSettleTime(std::chrono::milliseconds wait) { g_settleTime = wait; }

void Screen::setSnapshotForTests(std::function<QImage()> provider)
{
    snapshotProvider() = std::move(provider);
}

void Screen::sync()
{
    if (Display* display = x11Display())
        XSync(display, False);
}

namespace {

// The frame depends on the kind of window only: known once per set of window flags.
struct Question {
    QPointer<QWidget> window; // the window asked about: its answer comes on it
    Window id = 0;
};
struct FrameQuestions {
    std::map<std::pair<int, int>, QMargins> known;
    std::map<std::pair<int, int>, Question> asked; // sent and not yet answered
};

FrameQuestions& frameQuestions()
{
    static FrameQuestions questions;
    return questions;
}

// The frame depends on the kind of window, and in logical pixels on the scale too.
using FrameKind = std::pair<int, int>;
FrameKind frameKind(const QWidget* window)
{
    return {static_cast<int>(window->windowFlags()), qRound(window->devicePixelRatioF() * 100)};
}

// The window the question about `window`'s kind of frame was sent for, asking now if
// nobody has; 0 when the window manager answers no such questions.
Window askOnce(QWidget* window)
{
    FrameQuestions& questions = frameQuestions();
    const FrameKind key = frameKind(window);
    // A question about a window since destroyed has no answer to wait for.
    if (auto it = questions.asked.find(key); it != questions.asked.end()) {
        const Question& q = it->second;
        if (q.window && q.window->internalWinId() == q.id)
            return q.id;
        questions.asked.erase(it);
    }
    Display* display = x11Display();
    if (!display || !managerAnswersFrameRequests(display))
        return 0;
    const auto id = static_cast<Window>(window->winId());
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    event.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
    questions.asked[key] = Question{window, id};
    return id;
}

} // namespace

std::optional<QMargins> Screen::frameExtentsNow(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId())
        return std::nullopt;
    auto margins = readFrameExtents(display, static_cast<Window>(window->internalWinId()));
    if (margins)
        *margins = toLogical(*margins, window->devicePixelRatioF());
    return margins;
}

void Screen::rememberFrameExtents(QWidget* window, const QMargins& frame)
{
    frameQuestions().known[frameKind(window)] = frame;
}

void Screen::askFrameExtents(QWidget* window)
{
    if (!frameQuestions().known.count(frameKind(window)))
        askOnce(window);
}

QMargins Screen::requestFrameExtents(QWidget* window)
{
    // Looked up here first, before any round trip to the server.
    FrameQuestions& questions = frameQuestions();
    const FrameKind key = frameKind(window);
    if (auto it = questions.known.find(key); it != questions.known.end())
        return it->second;
    const Window id = askOnce(window);
    if (!id)
        return {};
    Display* display = x11Display();
    // Openbox answers within a millisecond or two, mutter's first answer can take a
    // quarter of a second: look often, give up after 400 ms.
    QElapsedTimer waited;
    waited.start();
    while (true) {
        if (auto margins = readFrameExtents(display, id)) {
            questions.known[key] = toLogical(*margins, window->devicePixelRatioF());
            questions.asked.erase(key);
            return questions.known[key];
        }
        if (waited.hasExpired(400)) {
            questions.asked.erase(key); // the next window of this kind asks again
            return {};
        }
        QThread::usleep(250);
    }
}

void Screen::keepOffTaskbar(QWidget* window)
{
    Display* display = x11Display();
    if (!display)
        return;
    // Set on the unmapped window, the states are read by the window manager when it
    // maps it; Qt adds its own states to these at that moment.
    const auto id = static_cast<Window>(window->winId());
    Atom states[] = {XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False),
                     XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False)};
    XChangeProperty(display, id, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(states), 2);
    XFlush(display);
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
    g_lastStep = std::max(deadline, now);
}

std::chrono::nanoseconds FramePacer::frameTime()
{
    if (g_frameOverride.count() >= 0)
        return g_frameOverride;
    double rate = 60.0;
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->refreshRate() >= 20)
        rate = screen->refreshRate();
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
}

void FramePacer::setFrameTime(std::chrono::nanoseconds frame) { g_frameOverride = frame; }
void FramePacer::resetFrameTime() { g_frameOverride = std::chrono::nanoseconds(-1); }

} // namespace platform
