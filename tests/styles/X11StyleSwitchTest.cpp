// Style switches on a real X server (the test runs in an Xvfb of its own) under a small
// window manager of the test's own that maps a window only when the event loop turns, as
// a real manager maps it only some time after it was asked.
#include "GameFixture.h"

#include <QTimer>

// Xlib last: its macros clash with Qt's names.
#include "TestWindowManager.h"

class X11StyleSwitch : public GameFixture {
protected:
    void SetUp() override
    {
        QObject::connect(&pump_, &QTimer::timeout, [this] { manager_.pump(); });
        pump_.start(5);
        GameFixture::SetUp();
    }
    void TearDown() override
    {
        platform::Screen::setSnapshotForTests(nullptr);
        GameFixture::TearDown();
        pump_.stop();
    }

    sdvtest::TestManager manager_{"Test"};
    QTimer pump_;
};

// The switch runs to its end before anything else: a monitor change that arrives while the
// board is being mapped (here the standard style it brings, as ScreenChanged would) comes
// after it, and leaves a centred standard board rather than one moved to the desktop
// board's corner.
TEST_F(X11StyleSwitch, TheDesktopSwitchEndsBeforeTheNextHandlerRuns)
{
    bool inSwitch = false;
    bool ranInSwitch = false;
    bool changed = false;
    const auto monitorChange = [&] {
        ranInSwitch = inSwitch;
        changed = true;
        if (form->Style == core::StyleDesktop)
            form->standartClick(form->standart);
    };
    platform::Screen::setSnapshotForTests([&] {
        // The windows beneath get their moment to repaint, as for a real snapshot; the
        // monitors change just after it.
        QTest::qWait(50);
        QTimer::singleShot(0, form, monitorChange);
        QImage screen(platform::Screen::Width(), platform::Screen::Height(), QImage::Format_RGB32);
        screen.fill(Qt::darkGreen);
        return screen;
    });
    inSwitch = true;
    form->DesctClick(form->Desct);
    inSwitch = false;
    EXPECT_EQ(form->Style, core::StyleDesktop);

    QTRY_VERIFY(changed);
    EXPECT_FALSE(ranInSwitch);
    EXPECT_EQ(form->Style, core::StyleStandard);
    QTRY_COMPARE(form->outerPos(), form->centredOnScreen());
}
