#include "desktop/ShapeAside.h"

#include "desktop/DesktopGrab.h"
#include "desktop/WindowManagerWaits.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

// Xlib last: its macros clash with Qt's names.
#include "desktop/X11Properties.h"
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace platform::x11 {

namespace {

Window idOf(QWidget* window) { return static_cast<Window>(window->internalWinId()); }

// Whether a compositing manager draws the screen: it may show the window as it was for a
// while after its shape changed (mutter does, for a window covering the screen).
bool compositing(Display* display)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.constData(), False)) != 0;
}


// Whether the window's bounding shape leaves nothing of it.
bool shapedEmpty(Display* display, Window id)
{
    Bool bounding = False, clip = False;
    int bx = 0, by = 0, cx = 0, cy = 0;
    unsigned bw = 0, bh = 0, cw = 0, ch = 0;
    return XShapeQueryExtents(display, id, &bounding, &bx, &by, &bw, &bh, &clip, &cx, &cy, &cw, &ch) && bounding &&
           (bw == 0 || bh == 0);
}

void setEmptyShape(Display* display, Window id)
{
    XShapeCombineRectangles(display, id, ShapeBounding, 0, 0, nullptr, 0, ShapeSet, Unsorted);
}

void setWholeShape(Display* display, Window id)
{
    XShapeCombineMask(display, id, ShapeBounding, 0, 0, 0 /* None */, ShapeSet);
}

} // namespace

bool shapeAside(QWidget* window)
{
    Display* display = x11::display();
    int eventBase = 0, errorBase = 0;
    if (!display || waylandSession() || !window->internalWinId() || !window->testAttribute(Qt::WA_Mapped) ||
        !XShapeQueryExtension(display, &eventBase, &errorBase) || compositing(display))
        return false;
    const Window id = idOf(window);
    setEmptyShape(display, id);
    const Window frame = x11::outermost(display, id);
    if (frame == id) {
        XFlush(display);
        return true;
    }
    // A manager that shapes its frames follows the window's shape at once.
    QElapsedTimer waited;
    waited.start();
    while (!shapedEmpty(display, frame)) {
        if (waited.hasExpired(waits::kFrameTakesShape.count())) {
            setWholeShape(display, id);
            XFlush(display);
            return false;
        }
        QThread::usleep(250);
    }
    return true;
}

void shapeBack(QWidget* window)
{
    Display* display = x11::display();
    if (!display || !window->internalWinId())
        return;
    setWholeShape(display, idOf(window));
    XFlush(display);
}

} // namespace platform::x11
