#pragma once
// What the game tells the window manager about a window beyond what Qt can say.
class QWidget;

namespace platform {

// Keeps a top-level window out of the task bar and the pager (the window switcher).
// Call it before the window is mapped; without an X11 display it does nothing.
void keepOutOfTaskbarAndPager(QWidget* window);

// Marks a window that is not mapped as a full-screen one, or takes the mark off.
void setFullScreenState(QWidget* window, bool on);

// Waits (at most 200 ms) until the window manager has let go of a window that was just
// hidden. A window mapped again before that may be withdrawn by the manager's late
// handling of the hide, and then it never shows. Call it before mapping the window.
void waitUntilWithdrawn(QWidget* window);

// Maps again a window that Qt shows but that is neither mapped nor managed: its mapping
// was lost in the manager's handling of an earlier hide. Returns whether it did.
bool remapIfLost(QWidget* window);

} // namespace platform
