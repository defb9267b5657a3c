#pragma once
// A small window manager of a test's own, on a real X server: it records what every map
// request found. Include it after Qt's headers: Xlib's macros clash with Qt's names.
#include <QPoint>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
// FormBorder::None, not Xlib's.
#undef None

namespace sdvtest {

// Paints the root window in one colour (0xRRGGBB on a 24-bit screen): what the screen
// shows where no window stands.
inline void paintRoot(unsigned long colour)
{
    Display* display = XOpenDisplay(nullptr);
    XSetWindowBackground(display, DefaultRootWindow(display), colour);
    XClearWindow(display, DefaultRootWindow(display));
    XCloseDisplay(display);
}

// A window manager on a connection of its own. It maps what it is asked to map (or, when
// lazy, holds the requests until told), grants every configure request, marks a managed
// window in WM_STATE and takes the mark and the states off a window it withdraws. Like
// mutter, it keeps the full-screen state a window asks for and writes it back once mapped.
// Asked to, it puts each window it maps in a frame of its own, as openbox and KWin do,
// which takes the window's shape or not.
class TestManager {
public:
    explicit TestManager(const char* name)
    {
        display_ = XOpenDisplay(nullptr);
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureRedirectMask | SubstructureNotifyMask);
        int error = 0;
        XShapeQueryExtension(display_, &shapeEvent_, &error);
        check_ = XCreateSimpleWindow(display_, root_, -1, -1, 1, 1, 0, 0, 0);
        for (Window w : {root_, check_}) {
            XChangeProperty(display_, w, atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&check_), 1);
        }
        XChangeProperty(display_, check_, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(name), static_cast<int>(strlen(name)));
        listSupported(false);
        XSync(display_, False);
    }
    ~TestManager()
    {
        XDeleteProperty(display_, root_, atom("_NET_SUPPORTING_WM_CHECK"));
        XDeleteProperty(display_, root_, atom("_NET_SUPPORTED"));
        XCloseDisplay(display_);
    }

    struct Mapping {
        QPoint at; // where the window stood when it asked
        bool fullScreen;
        bool frameRequested; // _MUTTER_NEEDS_FRAME was still on the window
    };

    enum class Frames { None, KeepingTheirShape, TakingTheWindowsShape };
    // For the windows mapped from now on.
    void setFrames(Frames frames) { frames_ = frames; }
    // The colour of a frame where no window covers it.
    static constexpr unsigned long kFrameColour = 0x0000ff;

    void setLazy(bool lazy) { lazy_ = lazy; }
    // Holds the withdrawal of a window that unmapped itself until told, as a busy manager
    // takes its time over it: the window's frame stays on the screen meanwhile.
    void setSlowToWithdraw(bool slow) { slowToWithdraw_ = slow; }
    void withdrawHeld()
    {
        for (Window w : std::exchange(heldWithdrawals_, {}))
            withdraw(w);
        XSync(display_, False);
    }
    // Draws the screen as a compositing manager does (_NET_WM_CM_S0 is ours): through a
    // window of its own over all others, standing for the compositor's overlay. Its first
    // frame shows `colour` (0xRRGGBB) and, in kFrameColour, the window at `at` of `size`;
    // the screen shows that until the next frame, drawn by paintFrame.
    void setCompositing(unsigned long colour, QPoint at, QPoint size)
    {
        XSetSelectionOwner(display_, atom("_NET_WM_CM_S0"), check_, CurrentTime);
        XSetWindowAttributes a{};
        a.override_redirect = True;
        overlay_ = XCreateWindow(display_, root_, 0, 0, DisplayWidth(display_, 0), DisplayHeight(display_, 0), 0,
                                 CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &a);
        XMapRaised(display_, overlay_);
        paintFrame(colour);
        fill(kFrameColour, at.x(), at.y(), size.x(), size.y());
        XSync(display_, False);
    }
    // The compositor's next frame: the whole screen in one colour.
    void paintFrame(unsigned long colour)
    {
        fill(colour, 0, 0, DisplayWidth(display_, 0), DisplayHeight(display_, 0));
        XSync(display_, False);
    }

    // Lists _NET_REQUEST_FRAME_EXTENTS among the hints it supports, but never answers it,
    // as a manager may that is stuck or slow; counts the questions.
    void setListsFrameRequests(bool on)
    {
        listSupported(on);
        XSync(display_, False);
    }
    int frameQuestions() const { return frameQuestions_; }
    // How often a window asked to be mapped again before the manager had handled its
    // unmapping, while the manager still held it.
    int mappedWhileHeld(Window w) { return mappedWhileHeld_[w]; }
    // What every map request of a window found, in order.
    const std::vector<Mapping>& requests(Window w) { return requests_[w]; }
    // When withdrawing a window, leaves it at the screen's corner, as a manager that kept it
    // in a frame may, without the game's connection having read that yet.
    void setLeaveAtCornerOnWithdraw(bool on) { leaveAtCorner_ = on; }
    // Asks a client of its own for each window's frame by _MUTTER_NEEDS_FRAME, as mutter 48
    // does, and leaves the request on a window it withdraws before the frame came.
    void setRequestsFrames(bool on) { requestsFrames_ = on; }

    // Handles every request and notice that has come.
    void pump()
    {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent e;
            XNextEvent(display_, &e);
            if (e.type == MapRequest) {
                const Window w = e.xmaprequest.window;
                XWindowAttributes a{};
                XGetWindowAttributes(display_, w, &a);
                Window child = 0;
                int x = 0, y = 0;
                XTranslateCoordinates(display_, w, root_, 0, 0, &x, &y, &child);
                requests_[w].push_back({QPoint(x, y), hasState(w, "_NET_WM_STATE_FULLSCREEN"), hasFrameRequest(w)});
                if (lazy_)
                    held_.push_back(w);
                else
                    map(w);
            } else if (e.type == ConfigureRequest) {
                XWindowChanges c{};
                c.x = e.xconfigurerequest.x;
                c.y = e.xconfigurerequest.y;
                c.width = e.xconfigurerequest.width;
                c.height = e.xconfigurerequest.height;
                const Window w = e.xconfigurerequest.window;
                const unsigned mask = e.xconfigurerequest.value_mask & (CWX | CWY | CWWidth | CWHeight);
                if (const auto frame = frameOf_.find(w); frame != frameOf_.end()) {
                    XConfigureWindow(display_, frame->second, mask, &c);
                    XConfigureWindow(display_, w, mask & (CWWidth | CWHeight), &c);
                } else {
                    XConfigureWindow(display_, w, mask, &c);
                }
            } else if (e.type == UnmapNotify) {
                // A frame going with its window is no window's withdrawal.
                if (std::find(framesGone_.begin(), framesGone_.end(), e.xunmap.window) != framesGone_.end())
                    continue;
                if (mapRequestWaiting(e.xunmap.window))
                    ++mappedWhileHeld_[e.xunmap.window];
                if (slowToWithdraw_)
                    heldWithdrawals_.push_back(e.xunmap.window);
                else
                    withdraw(e.xunmap.window);
            } else if (e.type == ClientMessage && e.xclient.message_type == atom("_NET_REQUEST_FRAME_EXTENTS")) {
                ++frameQuestions_;
            } else if (e.type == shapeEvent_ + ShapeNotify) {
                const auto* shaped = reinterpret_cast<XShapeEvent*>(&e);
                if (const auto frame = frameOf_.find(shaped->window); frame != frameOf_.end())
                    XShapeCombineShape(display_, frame->second, ShapeBounding, 0, 0, shaped->window, ShapeBounding,
                                       ShapeSet);
            }
        }
        XSync(display_, False);
    }
    // Maps, late, what a lazy manager held.
    void mapHeld()
    {
        for (Window w : std::exchange(held_, {}))
            map(w);
        XSync(display_, False);
    }

private:
    Atom atom(const char* name) { return XInternAtom(display_, name, False); }

    // Whether a map request of the window waits among the events not handled yet.
    bool mapRequestWaiting(Window w)
    {
        XEvent found;
        const auto isMapRequest = [](Display*, XEvent* e, XPointer arg) -> Bool {
            return e->type == MapRequest && e->xmaprequest.window == *reinterpret_cast<Window*>(arg);
        };
        if (!XCheckIfEvent(display_, &found, isMapRequest, reinterpret_cast<XPointer>(&w)))
            return false;
        XPutBackEvent(display_, &found);
        return true;
    }

    void fill(unsigned long colour, int x, int y, int w, int h)
    {
        GC gc = XCreateGC(display_, overlay_, 0, nullptr);
        XSetForeground(display_, gc, colour);
        XFillRectangle(display_, overlay_, gc, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
        XFreeGC(display_, gc);
    }

    bool hasState(Window w, const char* state)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool found = false;
        if (XGetWindowProperty(display_, w, atom("_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type, &format, &count,
                               &after, &data) == Success && data && format == 32) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            found = std::find(atoms, atoms + count, atom(state)) != atoms + count;
        }
        if (data)
            XFree(data);
        return found;
    }

    bool hasFrameRequest(Window w)
    {
        int count = 0;
        Atom* properties = XListProperties(display_, w, &count);
        const bool found = properties && std::find(properties, properties + count, atom("_MUTTER_NEEDS_FRAME")) != properties + count;
        if (properties)
            XFree(properties);
        return found;
    }

    void map(Window w)
    {
        if (requestsFrames_) {
            long one = 1;
            XChangeProperty(display_, w, atom("_MUTTER_NEEDS_FRAME"), XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&one), 1);
        }
        long state[] = {1, 0}; // NormalState, no icon window
        XChangeProperty(display_, w, atom("WM_STATE"), atom("WM_STATE"), 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(state), 2);
        if (hasState(w, "_NET_WM_STATE_FULLSCREEN")) {
            Atom fullScreen = atom("_NET_WM_STATE_FULLSCREEN");
            XChangeProperty(display_, w, atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(&fullScreen), 1);
        }
        if (frames_ != Frames::None)
            frame(w);
        XMapWindow(display_, w);
    }

    void frame(Window w)
    {
        XWindowAttributes a{};
        XGetWindowAttributes(display_, w, &a);
        const Window frame = XCreateSimpleWindow(display_, root_, a.x, a.y, a.width, a.height, 0, 0, kFrameColour);
        XSelectInput(display_, frame, SubstructureRedirectMask | SubstructureNotifyMask);
        if (frames_ == Frames::TakingTheWindowsShape)
            XShapeSelectInput(display_, w, ShapeNotifyMask);
        XReparentWindow(display_, w, frame, 0, 0);
        XMapWindow(display_, frame);
        frameOf_[w] = frame;
    }

    void withdraw(Window w)
    {
        if (const auto frame = frameOf_.find(w); frame != frameOf_.end()) {
            XWindowAttributes a{};
            XGetWindowAttributes(display_, frame->second, &a);
            XShapeSelectInput(display_, w, 0);
            XReparentWindow(display_, w, root_, a.x, a.y);
            XDestroyWindow(display_, frame->second);
            framesGone_.push_back(frame->second);
            frameOf_.erase(frame);
        }
        XDeleteProperty(display_, w, atom("WM_STATE"));
        XDeleteProperty(display_, w, atom("_NET_WM_STATE"));
        if (leaveAtCorner_)
            XMoveWindow(display_, w, 0, 0);
    }

    Display* display_;
    Window root_;
    Window check_;
    void listSupported(bool frameRequests)
    {
        Atom supported[] = {atom("_NET_WM_STATE"), atom("_NET_WM_STATE_FULLSCREEN"), atom("_NET_SUPPORTING_WM_CHECK"),
                            atom("_NET_REQUEST_FRAME_EXTENTS")};
        XChangeProperty(display_, root_, atom("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(supported), frameRequests ? 4 : 3);
    }

    bool lazy_ = false;
    bool slowToWithdraw_ = false;
    std::vector<Window> heldWithdrawals_;
    Window overlay_ = 0;
    std::map<Window, int> mappedWhileHeld_;
    int frameQuestions_ = 0;
    Frames frames_ = Frames::None;
    int shapeEvent_ = 0;
    std::map<Window, Window> frameOf_;
    std::vector<Window> framesGone_;
    bool leaveAtCorner_ = false;
    bool requestsFrames_ = false;
    std::vector<Window> held_;
    std::map<Window, std::vector<Mapping>> requests_;
};

} // namespace sdvtest
