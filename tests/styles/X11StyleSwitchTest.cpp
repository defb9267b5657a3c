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
    void expectPictureWithoutTheBoard(bool compositing);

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

// The desktop picture is taken once the server no longer shows the board, however long the
// window manager or the compositor takes over it; meanwhile the event loop goes on (here
// it runs the test's manager). Until then the screen still shows the board: a manager
// slow to withdraw it leaves its frame mapped, a compositor slow to draw the screen anew
// its last picture.
void X11StyleSwitch::expectPictureWithoutTheBoard(bool compositing)
{
    sdvtest::paintRoot(kBeneath);
    manager_.setFrames(sdvtest::TestManager::Frames::KeepingTheirShape);
    form->hide();
    QTest::qWait(30);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QTest::qWait(30);
    if (compositing)
        manager_.setCompositing(kBeneath, form->geometry().topLeft(), {form->width(), form->height()});
    else
        manager_.setSlowToWithdraw(true);
    // Well past the moment a fixed wait would have given the screen.
    QTimer::singleShot(300, [this, compositing] {
        if (compositing)
            manager_.paintFrame(kBeneath);
        else
            manager_.withdrawHeld();
    });
    form->DesctClick(form->Desct);
    QTRY_COMPARE_WITH_TIMEOUT(form->Style, core::StyleDesktop, 3000);
    QTRY_VERIFY(form->testAttribute(Qt::WA_Mapped));

    // Around the screen's centre, where the small board stood and away from the tiles'
    // numbers, the tiles show only what lies beneath the board.
    const QImage board = form->grab().toImage();
    const QPoint centre = form->mapFromGlobal(platform::Screen::Rect().center());
    int frame = 0;
    for (int y = centre.y() - 60; y < centre.y() + 60; ++y)
        for (int x = centre.x() - 60; x < centre.x() + 60; ++x)
            frame += (board.pixel(x, y) & 0xffffff) == sdvtest::TestManager::kFrameColour;
    EXPECT_EQ(frame, 0) << "pixels of the board's frame in the picture";
}

TEST_F(X11StyleSwitch, TheDesktopPictureWaitsForAManagerSlowToWithdrawTheBoard)
{
    expectPictureWithoutTheBoard(false);
}

TEST_F(X11StyleSwitch, TheDesktopPictureWaitsForTheCompositorsNextFrame)
{
    expectPictureWithoutTheBoard(true);
}

// A picture loaded onto the board hides the board and shows it again: it is mapped again
// only once the manager has handled the hide and let go of it, and the GUI thread does not
// block meanwhile, so a manager that runs on the event loop's turns (as the test's does)
// lets go before the board asks to be mapped.
TEST_F(X11StyleSwitch, APictureLoadMapsTheBoardAgainOnlyOnceTheManagerHasLetGo)
{
    const Window board = static_cast<Window>(form->winId());
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString file = savePicture(QStringLiteral("green.bmp"), picture);
    for (int load = 0; load < 2; ++load) {
        form->ApplyPicture(file);
        EXPECT_EQ(form->Style, core::StylePicture);
        QTRY_VERIFY(form->isVisible() && form->testAttribute(Qt::WA_Mapped));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        QTest::qWait(20);
    }
    EXPECT_EQ(manager_.mappedWhileHeld(board), 0);
}
