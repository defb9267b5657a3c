#include "platform/WindowManager.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

Display* x11Display()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The manager sets WM_STATE on a window it manages and removes it (or sets it to
// Withdrawn, 0) once it has handled the window's unmapping.
bool managedByWindowManager(Display* display, Window id)
{
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool result = false;
    if (XGetWindowProperty(display, id, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count >= 1)
        result = reinterpret_cast<const long*>(data)[0] != 0;
    if (data)
        XFree(data);
    return result;
}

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
    const Atom netWmState = XInternAtom(display, "_NET_WM_STATE", False);

    std::vector<Atom> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, id, netWmState, 0, 1024, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        states.assign(atoms, atoms + count);
    }
    if (data)
        XFree(data);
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
    XChangeProperty(display, id, netWmState, XA_ATOM, 32, PropModeReplace,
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

bool managerKeepsWindowTopsOnScreen()
{
    Display* display = x11Display();
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window manager = None;
    if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        manager = static_cast<Window>(reinterpret_cast<const long*>(data)[0]);
    if (data)
        XFree(data);
    if (manager == None)
        return false;
    QByteArray name;
    data = nullptr;
    if (XGetWindowProperty(display, manager, XInternAtom(display, "_NET_WM_NAME", False), 0, 64, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 8)
        name = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
    if (data)
        XFree(data);
    // Mutter and the desktops built on it (GNOME Shell, Cinnamon's Muffin).
    return name.contains("Mutter") || name.contains("GNOME Shell") || name.contains("Muffin");
}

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
    return QPoint(x, y);
}

void requestClientPosition(QWidget* window, const QPoint& at)
{
    Display* display = x11Display();
    if (!display || !window->internalWinId())
        return;
    // Without a frame, the client area's place is the window's, whatever the gravity.
    XMoveWindow(display, static_cast<Window>(window->internalWinId()), at.x(), at.y());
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

} // namespace platform
