#pragma once
// What the game tells the window manager about a window, and asks it: the states a window
// is mapped with (full-screen, above, out of the task bar and pager), WM_STATE, the frame
// the manager puts around each kind of window, and where the server really has a window.
// Decisions go by what the manager says it supports and by what it did to a window. The
// bounds of every wait are in WindowManagerWaits.h. Without an X11 display every call
// does nothing and every question has no answer.
#include <QMargins>
#include <QPoint>
#include <functional>
#include <optional>

class QWidget;

namespace platform::wm {

// Whether the game talks to an X server (directly or through XWayland).
bool connected();

// States a window is mapped with. Set on a window that is not mapped: the manager reads
// them when it maps the window, and takes them off a window it withdraws. Qt's own idea
// of the window's state is kept in step, or Qt would write the old states back when it
// next maps the window.
void keepOutOfTaskbarAndPager(QWidget* window);
void setFullScreenOnMapping(QWidget* window, bool on);
void setAboveOnMapping(QWidget* window, bool on);

// Whether the running manager is mutter or built on it (GNOME Shell, Cinnamon's Muffin).
// The one place the game asks a manager's name, for the one thing no hint tells of: mutter
// keeps the top edge of every ordinary window on the screen, whatever place the window asks
// for, but leaves a full-screen window of a fixed size larger than the screen where it asks
// to be; KWin and openbox instead give a full-screen window the screen's size.
bool managerIsMutter();

// The frame the manager will put on this kind of window (its flags at its scale), in
// logical pixels: the answer kept from an earlier window of the kind, else asked now and
// waited for. Nothing without a manager, or when it does not answer.
QMargins frameExtentsFor(QWidget* window);
// Sends that question and returns at once: the answer comes while the caller goes on.
void askFrameExtents(QWidget* window);
// The frame the manager has put on a mapped window, as it says now.
std::optional<QMargins> frameExtentsNow(QWidget* window);
// Keeps the frame a window was seen with after mapping, for the next window of its kind.
void rememberFrameExtents(QWidget* window, const QMargins& frame);
// Takes the frame extents the manager last put on a window that is not mapped off it:
// mutter leaves those of a framed past on a window it maps without a frame.
void dropFrameExtents(QWidget* window);

// Where the server has the window's client area, in logical screen coordinates: the truth
// about a mapped window, which Qt learns a moment later.
std::optional<QPoint> clientOrigin(QWidget* window);
// Puts the window's client area at a place on the screen in the server, whatever Qt
// believes of where it is. Before a mapping, it makes the place part of the map request.
void requestClientPosition(QWidget* window, const QPoint& at);

// Whether the manager still holds a window (WM_STATE normal or iconic), as it does for a
// while after the window was hidden; false without a manager.
bool holds(QWidget* window);
// Runs `then` on a later turn of the event loop, once the manager has let go of a window
// that was just hidden (its WM_STATE withdrawn), or after waits::kLetGoAfterHide at most.
// Nothing blocks meanwhile. Nothing runs once the window is gone.
void whenLetGo(QWidget* window, std::function<void()> then);

// Whether the manager has put the window into a frame of its own (its parent is no longer
// the root window). Asked at a hide, before the manager has taken the frame away.
bool inFrame(QWidget* window);

// Takes off a window that the manager has let go of the request for a frame that a manager
// drawing its frames in a client of its own put on it (mutter's _MUTTER_NEEDS_FRAME). Call it
// for a window hidden before the manager had framed it: mutter leaves the request on such a
// window, and its frames client keeps the frame it made, unused; mapped again, the window
// would wait for that frame for ever, unshown. Taken off, the frame goes, and the next
// mapping gets a new one. A window that was framed keeps its request, which mutter uses
// again.
void dropStaleFrameRequest(QWidget* window);

// Maps again a window that Qt shows but that is neither mapped nor managed: its mapping was
// lost in the manager's handling of an earlier hide. Returns whether it did.
bool remapIfLost(QWidget* window);

// Watches, for waits::kLateMapWatch, for the server mapping a window that Qt has hidden,
// and withdraws it again at once should that happen.
void withdrawIfMappedLate(QWidget* window);

} // namespace platform::wm
