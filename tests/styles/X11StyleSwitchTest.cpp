// Style switches on a real X server (the test runs in an Xvfb of its own) under a small
// window manager of the test's own that maps a window only when the event loop turns, as
// a real manager maps it only some time after it was asked.
#include "GameFixture.h"
#include "desktop/DesktopGrab.h"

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

    void showDesktopBoard();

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

namespace {
constexpr QRgb kBeneath = 0x3060c0;
}

// A desktop board on the screen, mapped, over a root of one colour.
void X11StyleSwitch::showDesktopBoard()
{
    sdvtest::paintRoot(kBeneath);
    platform::Screen::setSnapshotForTests([] {
        QImage screen(platform::Screen::Width(), platform::Screen::Height(), QImage::Format_RGB32);
        screen.fill(Qt::darkGreen);
        return screen;
    });
    form->DesctClick(form->Desct);
    ASSERT_EQ(form->Style, core::StyleDesktop);
    QTRY_VERIFY(form->testAttribute(Qt::WA_Mapped));
}

// Chosen again on the desktop board, the switch takes its picture with the board off the
// screen yet still mapped: the picture is what lies beneath the board, and the manager is
// asked to map nothing.
TEST_F(X11StyleSwitch, TheDesktopBoardStepsOffTheScreenForItsNextPicture)
{
    showDesktopBoard();
    const Window board = static_cast<Window>(form->winId());
    const size_t mappings = manager_.requests(board).size();

    QImage taken;
    platform::Screen::setSnapshotForTests([&] {
        taken = platform::grabDesktop();
        return taken;
    });
    form->DesctClick(form->Desct);

    ASSERT_FALSE(taken.isNull());
    int other = 0;
    for (int y = 0; y < taken.height(); ++y)
        for (int x = 0; x < taken.width(); ++x)
            other += (taken.pixel(x, y) & 0xffffff) != kBeneath;
    EXPECT_EQ(other, 0) << "of " << taken.width() * taken.height() << " pixels";
    EXPECT_EQ(form->Style, core::StyleDesktop);
    EXPECT_TRUE(form->isVisible());
    QTest::qWait(30);
    EXPECT_EQ(manager_.requests(board).size(), mappings);
}

// No picture comes while the board is off the screen: it beeps and comes back as it was,
// on the screen again.
TEST_F(X11StyleSwitch, TheDesktopBoardComesBackWhenNoPictureComes)
{
    showDesktopBoard();
    platform::Screen::setSnapshotForTests([] { return QImage(); });
    form->DesctClick(form->Desct);

    EXPECT_EQ(beeps().size(), 1u);
    EXPECT_EQ(form->Style, core::StyleDesktop);
    const QPoint centre = platform::Screen::Rect().center();
    QRgb shown = kBeneath;
    for (int tries = 0; tries < 300 && shown == kBeneath; ++tries) {
        QTest::qWait(10);
        shown = platform::grabDesktop().pixel(centre) & 0xffffff;
    }
    EXPECT_NE(shown, kBeneath) << "the board is not on the screen";
}
