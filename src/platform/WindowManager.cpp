#include "platform/WindowManager.h"
#include "platform/Screen.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <initializer_list>
#include <vector>

// Xlib last: its macros clash with Qt's names.
#include "platform/X11Properties.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

Display* x11Display() { return x11::display(); }

constexpr long kWithdrawnState = 0;
constexpr long kIconicState = 3;

// The state the manager put in WM_STATE: withdrawn when there is none.
long windowState(Display* display, Window id)
{
    const auto state = x11::property32(display, id, "WM_STATE", XInternAtom(display, "WM_STATE", False));
    return state.empty() ? kWithdrawnState : state[0];
}

// The manager sets WM_STATE on a window it manages and removes it (or sets it to
// withdrawn) once it has handled the window's unmapping.
bool managedByWindowManager(Display* display, Window id) { return windowState(display, id) != kWithdrawnState; }

bool minimized(Display* display, Window id) { return windowState(display, id) == kIconicState; }

} // namespace

namespace {

// Adds and removes states of a window that is not mapped; the window manager reads them
// when it maps the window. Qt adds its own states to these when it maps the window, so
// the states already there are kept.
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
        const Atom state = XInternAtom(display, name, False);
        if (std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    }
    for (const char* name : remove)
        std::erase(states, XInternAtom(display, name, False));
    if (states == before)
        return;
    XChangeProperty(display, id, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
    XFlush(display);
}

} // namespace

void keepOutOfTaskbarAndPager(QWidget* window)
{
    changeStatesBeforeMapping(window, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}, {});
}

void clearFullScreenState(QWidget* window)
{
    changeStatesBeforeMapping(window, {}, {"_NET_WM_STATE_FULLSCREEN"});
}

void markFullScreen(QWidget* window)
{
    changeStatesBeforeMapping(window, {"_NET_WM_STATE_FULLSCREEN"}, {});
}

void markAbove(QWidget* window, bool on)
{
    if (on)
        changeStatesBeforeMapping(window, {"_NET_WM_STATE_ABOVE"}, {});
    else
        changeStatesBeforeMapping(window, {}, {"_NET_WM_STATE_ABOVE"});
}

namespace {

bool managerIsMutter()
{
    Display* display = x11Display();
    if (!display)
        return false;
    const auto manager = x11::property32(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (manager.size() != 1)
        return false;
    const QByteArray name = x11::property8(display, static_cast<Window>(manager[0]), "_NET_WM_NAME",
                                           XInternAtom(display, "UTF8_STRING", False));
    // Mutter and the desktops built on it (GNOME Shell, Cinnamon's Muffin).
    return name.contains("Mutter") || name.contains("GNOME Shell") || name.contains("Muffin");
}

} // namespace

bool managerKeepsWindowTopsOnScreen() { return managerIsMutter(); }

bool managerLeavesWithdrawnClientsAtTheirFrame() { return managerIsMutter(); }

std::optional<QPoint> clientOrigin(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId())
        return std::nullopt;
    int x = 0, y = 0;
    Window child = None;
    if (!XTranslateCoordinates(display, static_cast<Window>(window->internalWinId()), DefaultRootWindow(display), 0,
                               0, &x, &y, &child))
        return std::nullopt;
    return Screen::fromNative(QPoint(x, y));
}

void requestClientPosition(QWidget* window, const QPoint& at)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId())
        return;
    // Without a frame, the client area's place is the window's, whatever the gravity.
    const QPoint native = Screen::toNative(at);
    XMoveWindow(display, static_cast<Window>(window->internalWinId()), native.x(), native.y());
    XFlush(display);
}

void dropFrameExtents(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId())
        return;
    XDeleteProperty(display, static_cast<Window>(window->internalWinId()),
                    XInternAtom(display, "_NET_FRAME_EXTENTS", False));
    XFlush(display);
}

void waitUntilWithdrawn(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId())
        return;
    const auto id = static_cast<Window>(window->internalWinId());
    QElapsedTimer waited;
    waited.start();
    while (managedByWindowManager(display, id) && !waited.hasExpired(200))
        QThread::usleep(250);
}

void waitUntilMapped(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId() || !window->isVisible())
        return;
    const auto id = static_cast<Window>(window->internalWinId());
    const auto pending = [&] {
        XWindowAttributes attributes{};
        // Mutter sets the normal state before it maps the window. A manager that keeps
        // the window unmapped (minimized, in the iconic state) has handled it.
        return XGetWindowAttributes(display, id, &attributes) && attributes.map_state == IsUnmapped &&
               !minimized(display, id);
    };
    QElapsedTimer waited;
    waited.start();
    while (pending() && !waited.hasExpired(200))
        QThread::usleep(250);
}

bool remapIfLost(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId() || !window->isVisible())
        return false;
    const auto id = static_cast<Window>(window->internalWinId());
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, id, &attributes) || attributes.map_state != IsUnmapped ||
        managedByWindowManager(display, id))
        return false;
    XMapWindow(display, id);
    XFlush(display);
    return true;
}

bool withdrawIfStillMapped(QWidget* window)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId() || window->isVisible())
        return false;
    const auto id = static_cast<Window>(window->internalWinId());
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, id, &attributes) || attributes.map_state == IsUnmapped)
        return false;
    XWithdrawWindow(display, id, XScreenNumberOfScreen(attributes.screen));
    XFlush(display);
    return true;
}

} // namespace platform
