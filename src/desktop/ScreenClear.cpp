#include "desktop/ScreenClear.h"

#include "desktop/DesktopGrab.h"
#include "desktop/WindowManagerWaits.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

// Xlib last: its macros clash with Qt's names.
#include "desktop/X11Properties.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform::x11 {

namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The X DAMAGE extension, spoken straight over Qt's connection: the one notice of the
// compositor's drawing onto the screen. Drawing into a window the compositor redirects goes
// to that window's own pixmap, so under a compositor damage on the root window is the
// compositor's drawing alone.
xcb_extension_t g_damageExtension = {"DAMAGE", 0};
constexpr std::uint8_t kDamageQueryVersion = 0, kDamageCreate = 1, kDamageDestroy = 2;
constexpr std::uint8_t kDamageNotify = 0;
constexpr std::uint8_t kReportRawRectangles = 0; // a notice for every drawing, none merged away

struct DamageQueryVersion {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t clientMajor, clientMinor;
};
struct DamageCreate {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t damage, drawable;
    std::uint8_t level, pad[3];
};
struct DamageDestroy {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t damage;
};
struct DamageNotifyEvent {
    std::uint8_t responseType, level;
    std::uint16_t sequence;
    std::uint32_t drawable, damage;
};

template <typename Request>
unsigned sendDamageRequest(xcb_connection_t* c, std::uint8_t opcode, Request& request, bool withReply)
{
    const xcb_protocol_request_t protocol = {1, &g_damageExtension, opcode, withReply ? std::uint8_t(0) : std::uint8_t(1)};
    iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    return xcb_send_request(c, withReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &protocol);
}

// The first event code of the extension once its version is agreed (the server answers
// nothing else before), or -1 when the server has no DAMAGE.
int damageEventBase(xcb_connection_t* c)
{
    static int base = [c] {
        const xcb_query_extension_reply_t* data = xcb_get_extension_data(c, &g_damageExtension);
        if (!data || !data->present)
            return -1;
        DamageQueryVersion query{0, 0, 0, 1, 1};
        const unsigned sequence = sendDamageRequest(c, kDamageQueryVersion, query, true);
        xcb_generic_error_t* error = nullptr;
        void* reply = xcb_wait_for_reply(c, sequence, &error);
        const bool agreed = reply && !error;
        std::free(reply);
        std::free(error);
        return agreed ? int(data->first_event) : -1;
    }();
    return base;
}

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

bool compositing(Display* display)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    return XGetSelectionOwner(display, atom(display, name.constData())) != 0;
}

bool managerRunning(Display* display)
{
    return x11::property32(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).size() == 1;
}

bool withdrawn(Display* display, Window id)
{
    const auto state = x11::property32(display, id, "WM_STATE", atom(display, "WM_STATE"));
    return state.empty() || state[0] == 0;
}


// One hidden window of ours on its way off the screen.
struct Leaving {
    Window client = 0;
    Window frame = 0; // the client itself when it has no frame
    bool managed = false;
    bool shown = false;
    bool gone() const { return !managed && !shown; }
};

class GoneWatch : public QObject, public QAbstractNativeEventFilter {
public:
    GoneWatch(QObject* context, const std::function<void()>& hide, std::function<void()> then)
        : QObject(context), then_(std::move(then))
    {
        Display* display = x11::display();
        xcb_connection_t* c = connection();
        if (!display || !c) {
            hide();
            finish();
            return;
        }
        // The compositor's drawing is watched from before the hide, so that none of it is
        // missed; a notice of damage comes at once for what the root shows already, and is
        // told from the later ones by the sequence of a request made after it.
        waitForFrame_ = compositing(display) && !waylandSession() && damageEventBase(c) >= 0;
        if (waitForFrame_) {
            damage_ = xcb_generate_id(c);
            DamageCreate create{0, 0, 0, damage_, static_cast<std::uint32_t>(DefaultRootWindow(display)),
                                kReportRawRectangles, {0, 0, 0}};
            sendDamageRequest(c, kDamageCreate, create, false);
            const xcb_get_input_focus_cookie_t mark = xcb_get_input_focus(c);
            drawnFrom_ = mark.sequence;
            xcb_discard_reply(c, mark.sequence);
        }
        // The shown windows' states before the hide: how each leaves is then told by the
        // server's events in the order it made them, the compositor's drawing among them.
        const bool manager = managerRunning(display);
        std::vector<std::pair<QPointer<QWidget>, Leaving>> before;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->internalWinId() || !widget->isVisible())
                continue;
            Leaving w;
            w.client = static_cast<Window>(widget->internalWinId());
            w.frame = x11::outermost(display, w.client);
            // Told of the frame's unmapping from now on, then asked whether it is mapped yet.
            if (w.frame != w.client) {
                const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                std::free(xcb_request_check(
                    c, xcb_change_window_attributes_checked(c, w.frame, XCB_CW_EVENT_MASK, &mask)));
            }
            XWindowAttributes attributes{};
            w.shown = XGetWindowAttributes(display, w.frame, &attributes) && attributes.map_state != IsUnmapped;
            w.managed = manager && !withdrawn(display, w.client);
            before.emplace_back(widget, w);
        }
        qGuiApp->installNativeEventFilter(this);
        hide();
        // What the hide took off: the windows hidden now that the server still showed.
        for (const auto& [widget, w] : before)
            if (widget && !widget->isVisible() && widget->internalWinId() == w.client && !w.gone())
                leaving_.push_back(w);
        bound_.setSingleShot(true);
        QObject::connect(&bound_, &QTimer::timeout, this, [this] { finish(); });
        bound_.start(waits::kScreenClear);
        if (leaving_.empty())
            finish();
    }

    ~GoneWatch() override
    {
        qGuiApp->removeNativeEventFilter(this);
        stopDamage();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (finished_ || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int code = event->response_type & 0x7f;
        if (waitForFrame_ && code == damageEventBase(connection()) + kDamageNotify) {
            // Drawn after every window had gone: the screen shows them no more.
            const bool later = static_cast<std::int32_t>(event->full_sequence - drawnFrom_) >= 0;
            if (reinterpret_cast<const DamageNotifyEvent*>(event)->damage == damage_ && later && allGone_)
                finish();
            return false;
        }
        if (event->response_type & 0x80) // sent by a client, not the server's own account
            return false;
        if (code == XCB_UNMAP_NOTIFY || code == XCB_DESTROY_NOTIFY) {
            const xcb_window_t window = code == XCB_UNMAP_NOTIFY
                                            ? reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window
                                            : reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
            for (Leaving& w : leaving_)
                if (w.frame == window)
                    w.shown = false;
        } else if (code == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            Display* display = x11::display();
            if (change->atom != atom(display, "WM_STATE"))
                return false;
            for (Leaving& w : leaving_)
                if (w.client == change->window)
                    w.managed = change->state != XCB_PROPERTY_DELETE && !withdrawn(display, w.client);
        } else {
            return false;
        }
        checkGone();
        return false;
    }

private:
    void checkGone()
    {
        if (allGone_)
            return;
        for (const Leaving& w : leaving_)
            if (!w.gone())
                return;
        allGone_ = true;
        if (!waitForFrame_)
            finish();
    }

    void stopDamage()
    {
        if (!damage_)
            return;
        if (xcb_connection_t* c = connection()) {
            DamageDestroy destroy{0, 0, 0, damage_};
            sendDamageRequest(c, kDamageDestroy, destroy, false);
            xcb_flush(c);
        }
        damage_ = 0;
    }

    // What comes next runs on the event loop's turn, outside the dispatch of an event.
    void finish()
    {
        if (finished_)
            return;
        finished_ = true;
        bound_.stop();
        stopDamage();
        QTimer::singleShot(0, parent(), std::move(then_));
        deleteLater();
    }

    std::function<void()> then_;
    std::vector<Leaving> leaving_;
    QTimer bound_;
    bool waitForFrame_ = false;
    bool allGone_ = false;
    bool finished_ = false;
    std::uint32_t damage_ = 0;
    unsigned drawnFrom_ = 0;
};

} // namespace

void whenHiddenWindowsGone(QObject* context, const std::function<void()>& hide, std::function<void()> then)
{
    new GoneWatch(context, hide, std::move(then));
}

} // namespace platform::x11
