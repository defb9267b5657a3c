#pragma once
// What the game tells the window manager about a window beyond what Qt can say.
class QWidget;

namespace platform {

// Keeps a top-level window out of the task bar and the pager (the window switcher).
// Call it before the window is mapped; without an X11 display it does nothing.
void keepOutOfTaskbarAndPager(QWidget* window);

} // namespace platform
