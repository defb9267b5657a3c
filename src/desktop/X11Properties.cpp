/*
 * Reads window properties and climbs the window tree over the connection Qt already holds. Both
 * property readers go through one template, which asks the server, checks the answer's type and
 * format, lets a lambda copy the data and then frees Xlib's buffer. A failed request, an absent
 * property and a wrong type all end in the same empty result.
 */
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// After Qt's headers: Xlib's macros clash with Qt's names.
#include "desktop/X11Properties.h"

namespace platform::x11 {

namespace {

// Calls `take` with the property's data when it has the given type and format.
template <typename Take>
void readProperty(Display* display, Window window, const char* name, Atom type, int format, long length, Take take)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units whatever the format: 4096 lets through 4096 items, 1024 lets
    // through 4096 bytes. A longer property is cut there, as `after` is not looked at. On a type
    // mismatch the call still succeeds, with no items, hence the comparison of the actual type.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, length, False, type, &actualType,
                           &actualFormat, &count, &after, &data) == Success &&
        data && actualType == type && actualFormat == format)
        take(data, count);
    // Outside the check above, because Xlib may allocate a buffer for an answer that `take` never
    // sees.
    if (data)
        XFree(data);
}

} // namespace

Display* display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

std::vector<long> property32(Display* display, Window window, const char* name, Atom type)
{
    std::vector<long> items;
    // Xlib hands 32-bit items over as longs.
    readProperty(display, window, name, type, 32, 4096, [&](const unsigned char* data, unsigned long count) {
        const auto* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    });
    return items;
}

QByteArray property8(Display* display, Window window, const char* name, Atom type)
{
    QByteArray bytes;
    readProperty(display, window, name, type, 8, 1024, [&](const unsigned char* data, unsigned long count) {
        bytes = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
    });
    return bytes;
}

Window outermost(Display* display, Window window)
{
    // For a window inside a frame on the root, the first pass moves to the frame, and the second
    // finds the root as its parent and returns the frame.
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        // When the query fails, the result is the last window reached, not None.
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}

} // namespace platform::x11
