#pragma once
// What the game tells the window manager about a window beyond what Qt can say.
#include <QPoint>
#include <optional>

class QWidget;

namespace platform {

// Keeps a top-level window out of the task bar and the pager (the window switcher).
// Call it before the window is mapped; without an X11 display it does nothing.
void keepOutOfTaskbarAndPager(QWidget* window);

// Takes the full-screen state off a window that is not mapped, should it still carry it
// from its last mapping.
void clearFullScreenState(QWidget* window);

// Marks a window that is not mapped as a full-screen one.
void markFullScreen(QWidget* window);

// Marks a window that is not mapped as one kept above the others, panels included, or
// takes that mark off.
void markAbove(QWidget* window, bool on);

// Whether the running window manager is mutter or built on it. Mutter keeps the top edge
// of every ordinary window on the screen, whatever place the window asks for; a
// full-screen window of a fixed size larger than the screen it leaves where it asks to
// be. KWin instead gives a full-screen window the screen's size, whatever the window
// allows, so the full-screen state is no general answer.
bool managerKeepsWindowTopsOnScreen();

// Whether the running window manager, withdrawing a framed window, leaves its client
// where the frame was without Qt learning of it (mutter). Qt then believes a place it is
// asked for again is the window's still, and asks the server nothing.
bool managerLeavesWithdrawnClientsAtTheirFrame();

// Where the X server has the window's client area, in logical screen coordinates: the truth
// about a mapped window, which Qt learns a moment later. Nothing without X11.
std::optional<QPoint> clientOrigin(QWidget* window);

// Asks the X server (and so the window manager) to put the window's client area at a place
// on the screen, whatever Qt believes of where it is.
void requestClientPosition(QWidget* window, const QPoint& at);

// Takes the frame extents the window manager last put on a window that is not mapped
// off it. Mutter leaves those of a framed past on a window it maps without a frame, and
// Qt would place the window as if it still had that frame.
void dropFrameExtents(QWidget* window);

// Waits (at most 200 ms) until the window manager has let go of a window that was just
// hidden. A window mapped again before that may be withdrawn by the manager's late
// handling of the hide, and then it never shows. Call it before mapping the window.
void waitUntilWithdrawn(QWidget* window);

// Maps again a window that Qt shows but that is neither mapped nor managed: its mapping
// was lost in the manager's handling of an earlier hide. Returns whether it did.
bool remapIfLost(QWidget* window);

// Waits (at most 200 ms) until the window manager has mapped a window that Qt has shown,
// or has minimized it. Hidden before that, the window may be mapped all the same by the
// manager's late handling of the show (mutter, even after it has marked the window as
// managed). Call it before hiding the window.
void waitUntilMapped(QWidget* window);

// Withdraws again a window that Qt has hidden but that the server shows: a window hidden
// before the manager got round to mapping it is mapped all the same by a manager that
// handles the request late (mutter). Returns whether it did.
bool withdrawIfStillMapped(QWidget* window);

} // namespace platform
