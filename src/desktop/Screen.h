#pragma once
// The screen: its size and resolution, a snapshot of what it shows, and the pace at
// which the steps of a slide reach it. Tests replace the snapshot and the pace.
#include <QImage>
#include <QRect>
#include <chrono>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace platform {

class Screen {
public:
    // The screen is the primary monitor, wherever it lies among the others: its
    // rectangle in the logical pixels that all placement uses.
    static QRect Rect();
    static QPoint Origin() { return Rect().topLeft(); }
    static int Width() { return Rect().width(); }
    static int Height() { return Rect().height(); }
    // The same rectangle in the X server's device pixels, as a grab of the screen takes it.
    static QRect DeviceRect();
    static int PixelsPerInch();
    // Device pixels per logical pixel on the screen (1, 1.25, 1.5, 2...): pictures are
    // made at this many times their logical size and drawn 1:1.
    static qreal DevicePixelRatio();
    // Whether some monitor shows a part of `rect` (logical pixels).
    static bool Shows(const QRect& rect);

    // Runs `changed` on the GUI thread, once for a burst of changes, whenever a monitor
    // comes or goes, another becomes the primary, or a monitor's rectangle or scale
    // changes; for as long as `context` lives.
    static void onChange(QObject* context, std::function<void()> changed);

    // A point of the X server's coordinates (device pixels) in logical pixels, and back.
    static QPoint fromNative(const QPoint& native);
    static QPoint toNative(const QPoint& logical);

    // What the screen shows now, in device pixels with their ratio set. A null image when
    // no way gives a picture of the screen.
    static QImage snapshot();
    // Runs `hide`, then takes the picture once the windows it hid have really gone from the
    // screen (x11::whenHiddenWindowsGone) and hands it to `done` on a later turn of the event
    // loop, unless `context` is gone by then. Tests that provide the snapshot get it at once.
    static void snapshotOnceHiddenGone(QObject* context, const std::function<void()>& hide,
                                       std::function<void(const QImage&)> done);
    static void setSnapshotForTests(std::function<QImage()> provider);

    // Flushes our drawing to the display server and waits until it has it.
    static void sync();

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
