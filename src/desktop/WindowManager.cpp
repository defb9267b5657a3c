#include "desktop/WindowManager.h"

#include "desktop/Screen.h"
#include "desktop/WindowManagerWaits.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include <xcb/xcb.h>

// Xlib last: its macros clash with Qt's names.
#include "desktop/X11Properties.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform::wm {

namespace {

Display* x11Display() { return x11::display(); }

Window idOf(QWidget* window) { return static_cast<Window>(window->internalWinId()); }

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

constexpr long kWithdrawnState = 0;

// The state the manager put in WM_STATE: withdrawn when there is none.
long windowState(Display* display, Window id)
{
    const auto state = x11::property32(display, id, "WM_STATE", atom(display, "WM_STATE"));
    return state.empty() ? kWithdrawnState : state[0];
}

bool managerRunning(Display* display)
{
    return x11::property32(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).size() == 1;
}

// Adds and removes states of a window that is not mapped. Qt adds its own states to these
// when it maps the window, so the states already there are kept.
void changeStatesBeforeMapping(QWidget* window, std::initializer_list<const char*> add,
                               std::initializer_list<const char*> remove)
{
    Display* display = x11Display();
    if (!display)
        return;
    const auto id = static_cast<Window>(window->winId());
    std::vector<Atom> states;
    for (const long state : x11::property32(display, id, "_NET_WM_STATE", XA_ATOM))
        states.push_back(static_cast<Atom>(state));
    const std::vector<Atom> before = states;
    for (const char* name : add) {
        const Atom state = atom(display, name);
        if (std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    }
    for (const char* name : remove)
        std::erase(states, atom(display, name));
    if (states == before)
        return;
    XChangeProperty(display, id, atom(display, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
    XFlush(display);
}

// Whether the manager lists a hint (an atom name such as "_NET_REQUEST_FRAME_EXTENTS") in
// _NET_SUPPORTED; false without a manager.
bool supports(const char* hint)
{
    Display* display = x11Display();
    if (!display || !managerRunning(display))
        return false;
    const auto supported = x11::property32(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
    return std::find(supported.begin(), supported.end(), static_cast<long>(atom(display, hint))) != supported.end();
}

// Whether the manager still holds the window (WM_STATE normal or iconic).
bool managed(QWidget* window)
{
    Display* display = x11Display();
    return display && window->internalWinId() && windowState(display, idOf(window)) != kWithdrawnState;
}

// Whether the server has the window mapped.
bool mapped(QWidget* window)
{
    Display* display = x11Display();
    XWindowAttributes attributes{};
    return display && window->internalWinId() && XGetWindowAttributes(display, idOf(window), &attributes) &&
           attributes.map_state != IsUnmapped;
}

void setStateOnMapping(QWidget* window, const char* state, bool on)
{
    if (on)
        changeStatesBeforeMapping(window, {state}, {});
    else
        changeStatesBeforeMapping(window, {}, {state});
}

} // namespace

bool connected() { return x11Display() != nullptr; }

void keepOutOfTaskbarAndPager(QWidget* window)
{
    changeStatesBeforeMapping(window, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}, {});
}

void setFullScreenOnMapping(QWidget* window, bool on)
{
    if (!on) {
        // Qt learnt the state from the manager when the window was last mapped, and would
        // write it back at the next mapping.
        if (window->windowState() & Qt::WindowFullScreen)
            window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
        if (QWindow* handle = window->windowHandle(); handle && handle->windowStates() & Qt::WindowFullScreen)
            handle->setWindowStates(handle->windowStates() & ~Qt::WindowFullScreen);
    }
    setStateOnMapping(window, "_NET_WM_STATE_FULLSCREEN", on);
}

void setAboveOnMapping(QWidget* window, bool on) { setStateOnMapping(window, "_NET_WM_STATE_ABOVE", on); }

bool managerIsMutter()
{
    Display* display = x11Display();
    if (!display)
        return false;
    const auto manager = x11::property32(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (manager.size() != 1)
        return false;
    const QByteArray name = x11::property8(display, static_cast<Window>(manager[0]), "_NET_WM_NAME",
                                           atom(display, "UTF8_STRING"));
    return name.contains("Mutter") || name.contains("GNOME Shell") || name.contains("Muffin");
}

// The frame the manager puts on a window depends only on the window's kind (its flags),
// and in logical pixels on its scale: known once per kind.
namespace {

using FrameKind = std::pair<int, int>;
FrameKind frameKind(const QWidget* window)
{
    return {static_cast<int>(window->windowFlags()), qRound(window->devicePixelRatioF() * 100)};
}

struct Question {
    QPointer<QWidget> window; // the window asked about: the answer comes on it
    Window id = 0;
};
struct FrameQuestions {
    std::map<FrameKind, QMargins> known;
    std::map<FrameKind, Question> asked; // sent and not yet answered
    std::set<FrameKind> unanswered;      // asked once in vain: not asked again
};

FrameQuestions& frameQuestions()
{
    static FrameQuestions questions;
    return questions;
}

std::optional<QMargins> readFrameExtents(Display* display, Window window)
{
    const auto v = x11::property32(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (v.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

// The manager counts device pixels; all placement is logical.
QMargins toLogical(const QMargins& device, qreal ratio)
{
    if (ratio == 1.0)
        return device;
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio), qRound(device.right() / ratio),
                    qRound(device.bottom() / ratio));
}

// The window the question about `window`'s kind of frame was sent for, asking now if
// nobody has; 0 when the manager answers no such questions.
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
    if (questions.unanswered.count(key))
        return 0;
    Display* display = x11Display();
    // KWin does not tell a frame before mapping: asking it would only wait in vain.
    if (!display || !supports("_NET_REQUEST_FRAME_EXTENTS"))
        return 0;
    const auto id = static_cast<Window>(window->winId());
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = atom(display, "_NET_REQUEST_FRAME_EXTENTS");
    event.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
    questions.asked[key] = Question{window, id};
    return id;
}

} // namespace

QMargins frameExtentsFor(QWidget* window)
{
    FrameQuestions& questions = frameQuestions();
    const FrameKind key = frameKind(window);
    if (auto it = questions.known.find(key); it != questions.known.end())
        return it->second;
    const Window id = askOnce(window);
    if (!id)
        return {};
    Display* display = x11Display();
    QElapsedTimer waited;
    waited.start();
    while (true) {
        if (auto margins = readFrameExtents(display, id)) {
            questions.known[key] = toLogical(*margins, window->devicePixelRatioF());
            questions.asked.erase(key);
            return questions.known[key];
        }
        if (waited.hasExpired(waits::kFrameAnswer.count())) {
            // Asked again, a manager that did not answer would block every later window
            // of this kind as long; the check after mapping puts such a window right.
            questions.asked.erase(key);
            questions.unanswered.insert(key);
            return {};
        }
        QThread::usleep(250);
    }
}

void askFrameExtents(QWidget* window)
{
    if (!frameQuestions().known.count(frameKind(window)))
        askOnce(window);
}

std::optional<QMargins> frameExtentsNow(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId())
        return std::nullopt;
    auto margins = readFrameExtents(display, idOf(window));
    if (margins)
        *margins = toLogical(*margins, window->devicePixelRatioF());
    return margins;
}

void rememberFrameExtents(QWidget* window, const QMargins& frame) { frameQuestions().known[frameKind(window)] = frame; }

void dropFrameExtents(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId())
        return;
    XDeleteProperty(display, idOf(window), atom(display, "_NET_FRAME_EXTENTS"));
    XFlush(display);
}

std::optional<QPoint> clientOrigin(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId())
        return std::nullopt;
    int x = 0, y = 0;
    Window child = None;
    if (!XTranslateCoordinates(display, idOf(window), DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return Screen::fromNative(QPoint(x, y));
}

void requestClientPosition(QWidget* window, const QPoint& at)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId())
        return;
    const QPoint native = Screen::toNative(at);
    XMoveWindow(display, idOf(window), native.x(), native.y());
    XFlush(display);
}

bool holds(QWidget* window) { return managed(window); }

namespace {

// Sees the changes of the window's WM_STATE among the events of Qt's connection, and runs
// what waits for the manager's letting go once it has.
class LetGoWatch : public QObject, public QAbstractNativeEventFilter {
public:
    LetGoWatch(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), id_(idOf(window)), then_(std::move(then))
    {
        qGuiApp->installNativeEventFilter(this);
        bound_.setSingleShot(true);
        QObject::connect(&bound_, &QTimer::timeout, this, [this] { finish(); });
        bound_.start(waits::kLetGoAfterHide);
        // Let go already, between the question that started the watch and now.
        if (!managed(window_))
            finish();
    }
    ~LetGoWatch() override { qGuiApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (done_ || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window == id_ && change->atom == atom(x11Display(), "WM_STATE") &&
            (change->state == XCB_PROPERTY_DELETE || !managed(window_)))
            finish();
        return false;
    }

private:
    // What waits runs on the event loop's turn, outside the dispatch of an event.
    void finish()
    {
        if (done_)
            return;
        done_ = true;
        bound_.stop();
        QTimer::singleShot(0, window_, std::move(then_));
        deleteLater();
    }

    QWidget* window_;
    Window id_;
    std::function<void()> then_;
    QTimer bound_;
    bool done_ = false;
};

} // namespace

void whenLetGo(QWidget* window, std::function<void()> then)
{
    if (!x11Display() || !window->internalWinId()) {
        QTimer::singleShot(0, window, std::move(then));
        return;
    }
    new LetGoWatch(window, std::move(then));
}

bool inFrame(QWidget* window)
{
    Display* display = x11Display();
    return display && window->internalWinId() && x11::outermost(display, idOf(window)) != idOf(window);
}

void dropStaleFrameRequest(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId() || managed(window))
        return;
    // Deleting a property the window does not have changes nothing and tells no one.
    XDeleteProperty(display, idOf(window), atom(display, "_MUTTER_NEEDS_FRAME"));
    XFlush(display);
}

bool remapIfLost(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId() || !window->isVisible() || mapped(window) || managed(window))
        return false;
    XMapWindow(display, idOf(window));
    XFlush(display);
    return true;
}

namespace {

// Sees every event of Qt's connection to the server; acts on the maps of windows it was
// told to watch.
class LateMapWatch : public QAbstractNativeEventFilter {
public:
    static LateMapWatch& instance()
    {
        static LateMapWatch* watch = [] {
            auto* w = new LateMapWatch;
            qGuiApp->installNativeEventFilter(w);
            return w;
        }();
        return *watch;
    }

    void add(QWidget* window)
    {
        // Most hides see no late map: their entries go once their time is up.
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(watched_, [now](const auto& item) { return !item.second.window || item.second.until < now; });
        watched_[idOf(window)] = {window, std::chrono::steady_clock::now() + waits::kLateMapWatch};
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (watched_.empty() || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            return false;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        const auto it = watched_.find(map->window);
        if (it == watched_.end())
            return false;
        const Entry entry = it->second;
        watched_.erase(it);
        // Shown again by the game meanwhile, the map is its own; one that came before the
        // hide and was read only now is undone already.
        if (entry.window && !entry.window->isVisible() && std::chrono::steady_clock::now() < entry.until &&
            mapped(entry.window))
            withdraw(entry.window);
        return false;
    }

private:
    struct Entry {
        QPointer<QWidget> window;
        std::chrono::steady_clock::time_point until;
    };

    static void withdraw(QWidget* window)
    {
        Display* display = x11Display();
        if (!display)
            return;
        XWithdrawWindow(display, idOf(window), DefaultScreen(display));
        XFlush(display);
    }

    std::map<unsigned long, Entry> watched_;
};

} // namespace

void withdrawIfMappedLate(QWidget* window)
{
    if (!x11Display() || !window->internalWinId())
        return;
    LateMapWatch::instance().add(window);
}

} // namespace platform::wm
