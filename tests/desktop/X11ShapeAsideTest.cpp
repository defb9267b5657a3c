// A shown window taken off the screen by an empty shape, on a real X server (the test runs
// in an Xvfb of its own) under a small manager of the test's own: the screen shows what
// the window covered while the window stays mapped, and the window comes back whole; a
// manager frame that does not take the window's shape leaves the window where it was.
#include "platform/Form.h"
#include "desktop/X11SharedGrab.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

// Xlib last: its macros clash with Qt's names.
#include "TestWindowManager.h"

using sdvtest::TestManager;

namespace {

constexpr QRgb kRootColour = 0x00ff00;
constexpr QRgb kWindowColour = 0xff00ff; // fuchsia, the same in the form's BGR

// The manager handles requests on a thread of its own, as a real one runs beside the game
// while the game blocks on it.
class ManagerThread {
public:
    explicit ManagerThread(TestManager::Frames frames)
    {
        manager_.setFrames(frames);
        thread_ = std::thread([this] {
            while (!stop_) {
                manager_.pump();
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        });
    }
    ~ManagerThread()
    {
        stop_ = true;
        thread_.join();
    }

private:
    TestManager manager_{"Test"};
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

QRgb shownAt(const QPoint& at) { return platform::x11::grabShared(QRect(at, QSize(1, 1))).pixel(0, 0) & 0xffffff; }

// Waits until the screen shows the colour at the point; returns what it shows then.
QRgb waitForColour(const QPoint& at, QRgb colour)
{
    QElapsedTimer waited;
    waited.start();
    QRgb shown = 0;
    while ((shown = shownAt(at)) != colour && waited.elapsed() < 3000)
        QTest::qWait(5);
    return shown;
}

bool mappedOnServer(QWidget* w)
{
    Display* display = XOpenDisplay(nullptr);
    XWindowAttributes a{};
    XGetWindowAttributes(display, static_cast<Window>(w->winId()), &a);
    XCloseDisplay(display);
    return a.map_state == IsViewable;
}

struct Shown {
    platform::Form form{platform::FormBorder::None};
    QPoint centre{150, 110};

    Shown()
    {
        sdvtest::paintRoot(kRootColour);
        form.setColor(static_cast<platform::TColor>(kWindowColour));
        form.setClientSize(120, 80);
        form.moveTo(90, 70);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(waitForColour(centre, kWindowColour), kWindowColour);
    }
};

} // namespace

TEST(ShapeAside, TheScreenShowsWhatTheWindowCoveredWhileTheWindowStaysMapped)
{
    for (const auto frames : {TestManager::Frames::None, TestManager::Frames::TakingTheWindowsShape}) {
        SCOPED_TRACE(static_cast<int>(frames));
        ManagerThread manager(frames);
        Shown shown;

        ASSERT_TRUE(shown.form.stepOffScreen());
        // At once: the root's own colour, not the window's or its frame's.
        EXPECT_EQ(shownAt(shown.centre), kRootColour);
        EXPECT_TRUE(shown.form.isVisible());
        EXPECT_TRUE(mappedOnServer(&shown.form));

        shown.form.stepBackOnScreen();
        EXPECT_EQ(waitForColour(shown.centre, kWindowColour), kWindowColour);
    }
}

TEST(ShapeAside, AFrameKeepingItsShapeLeavesTheWindowOnTheScreen)
{
    ManagerThread manager(TestManager::Frames::KeepingTheirShape);
    Shown shown;

    EXPECT_FALSE(shown.form.stepOffScreen());
    // The window whole again, not its frame's colour.
    EXPECT_EQ(waitForColour(shown.centre, kWindowColour), kWindowColour);
    shown.form.stepBackOnScreen(); // nothing to undo
    EXPECT_EQ(waitForColour(shown.centre, kWindowColour), kWindowColour);
}

// Hidden while off the screen, the window comes back whole at its next showing.
TEST(ShapeAside, AWindowHiddenMeanwhileShowsWholeAgain)
{
    ManagerThread manager(TestManager::Frames::None);
    Shown shown;

    ASSERT_TRUE(shown.form.stepOffScreen());
    shown.form.hide();
    QTest::qWait(20);
    shown.form.show();
    EXPECT_EQ(waitForColour(shown.centre, kWindowColour), kWindowColour);
}
