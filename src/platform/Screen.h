#pragma once
// The screen: its size and resolution, a snapshot of what it shows, the window
// manager's frame sizes, and the pace at which the steps of a slide reach it.
// Tests replace the snapshot and the pace.
#include <QImage>
#include <QMargins>
#include <QRect>
#include <chrono>
#include <functional>

class QWidget;

namespace platform {

class Screen {
public:
    static int Width();
    static int Height();
    static int PixelsPerInch();
    // The rectangle of all monitors.
    static QRect DesktopRect();

    // What the screen shows at its full size in pixels, taken once the windows beneath
    // ours have had a moment to repaint (events other than user input are processed
    // meanwhile). A null image when no way gives a picture of the screen.
    static QImage snapshot();
    static void setSnapshotForTests(std::function<QImage()> provider);
    // The moment given to the windows beneath; benchmarks set 0 to time the rest.
    static std::chrono::milliseconds settleTime();
    static void setSettleTime(std::chrono::milliseconds wait);

    // Flushes our drawing to the display server and waits until it has it.
    static void sync();

    // Asks the window manager for the frame it will give `window` (before it is shown).
    static QMargins requestFrameExtents(QWidget* window);
    // Sends that question now and returns at once: the answer comes while the caller
    // goes on building, and requestFrameExtents later only collects it.
    static void askFrameExtents(QWidget* window);

    // Asks the window manager to leave `window` out of the taskbar and the pager; call
    // it before each showing, as the request is dropped when the window is hidden.
    static void keepOffTaskbar(QWidget* window);
};

// Each step of a slide stays on the screen for one display frame before the next:
// after the step's synchronous repaint, sync with the server and wait for the
// deadline one frame after the previous step. No events are processed meanwhile.
class FramePacer {
public:
    static void stepShown();
    static std::chrono::nanoseconds frameTime();
    // Tests set 0 so slides run at full speed.
    static void setFrameTime(std::chrono::nanoseconds frame);
    static void resetFrameTime();
};

} // namespace platform
