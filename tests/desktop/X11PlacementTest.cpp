// What a window manager sees of the game's windows, on a real X server (the test runs in an
// Xvfb of its own) with a small manager of the test's own that records every map request:
// the place and the states a window is mapped with, and a window the manager maps only
// after the game has hidden it again.
#include "platform/Form.h"
#include "desktop/Screen.h"
#include "desktop/WindowManager.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

// Xlib last: its macros clash with Qt's names.
#include "TestWindowManager.h"

using sdvtest::TestManager;

namespace {

Window idOf(QWidget* w) { return static_cast<Window>(w->winId()); }

bool mappedOnServer(QWidget* w)
{
    Display* display = XOpenDisplay(nullptr);
    XWindowAttributes a{};
    XGetWindowAttributes(display, idOf(w), &a);
    XCloseDisplay(display);
    return a.map_state != IsUnmapped;
}

// Shows the form and lets the manager handle it.
void showManaged(platform::Form& form, TestManager& manager)
{
    form.show();
    manager.pump();
    QTest::qWait(30);
    manager.pump();
}

} // namespace

// Hidden and shown again in one handler, a window is mapped where the game put it, even
// where the manager left it elsewhere when it let go of it and the game has not yet read that.
TEST(X11Placement, TheMapRequestCarriesTheWindowsPlace)
{
    TestManager manager("Test");
    for (const auto border : {platform::FormBorder::ToolWindow, platform::FormBorder::None}) {
        SCOPED_TRACE(static_cast<int>(border));
        platform::Form form(border);
        form.setClientSize(100, 60);
        form.moveTo(150, 120);
        showManaged(form, manager);
        manager.setLeaveAtCornerOnWithdraw(true);

        form.hide();
        manager.pump();
        form.show();
        manager.pump();
        manager.setLeaveAtCornerOnWithdraw(false);

        const auto& requests = manager.requests(idOf(&form));
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests.back().at, QPoint(150, 120));
        form.hide();
        manager.pump();
    }
}

// Back from covering the screen, the window asks for no full-screen state, though Qt had
// learnt it from the manager at the last mapping.
TEST(X11Placement, AWindowNoLongerCoveringTheScreenIsMappedWithoutTheFullScreenState)
{
    TestManager manager("Mutter (test)");
    platform::Form form(platform::FormBorder::None);
    form.setClientSize(300, 200);
    form.moveTo(-4, -4);
    form.setCoversScreen(true);
    showManaged(form, manager);
    ASSERT_TRUE(manager.requests(idOf(&form)).back().fullScreen);
    QTRY_VERIFY(form.windowHandle()->windowStates() & Qt::WindowFullScreen);

    form.hide();
    manager.pump();
    form.setCoversScreen(false);
    form.setBorder(platform::FormBorder::ToolWindow);
    showManaged(form, manager);
    EXPECT_FALSE(manager.requests(idOf(&form)).back().fullScreen);
    EXPECT_FALSE(form.windowHandle()->windowStates() & Qt::WindowFullScreen);
    form.hide();
    manager.pump();
}

// A manager that maps a window only after the game hid it again: the hide does not wait
// for the manager, and the late map is undone as soon as the server reports it.
TEST(X11Placement, AWindowMappedAfterItsHideIsWithdrawnAgainAtOnce)
{
    TestManager manager("Test");
    platform::Form form;
    form.setClientSize(120, 80);
    form.moveTo(200, 100);
    manager.setLazy(true);
    form.show();
    manager.pump();

    QElapsedTimer hiding;
    hiding.start();
    form.hide();
    // It once waited up to 200 ms for the manager here.
    EXPECT_LT(hiding.elapsed(), 150);

    manager.mapHeld();
    ASSERT_TRUE(mappedOnServer(&form));
    manager.setLazy(false);
    QTRY_VERIFY_WITH_TIMEOUT(!mappedOnServer(&form), 1000);
    EXPECT_FALSE(form.isVisible());
}

// A manager that lists _NET_REQUEST_FRAME_EXTENTS but leaves the question unanswered is
// asked once about a kind of window: every later window of that kind would otherwise
// block the game as long again before it is shown.
TEST(X11Placement, AnUnansweredFrameQuestionIsNotAskedAgain)
{
    TestManager manager("Test");
    manager.setListsFrameRequests(true);
    // A kind of window no other test here shows, so nothing is known of its frame yet.
    const Qt::WindowFlags kind = Qt::Window | Qt::WindowStaysOnTopHint;
    for (int i = 0; i < 3; ++i) {
        QWidget window(nullptr, kind);
        window.resize(80, 40);
        EXPECT_EQ(platform::wm::frameExtentsFor(&window), QMargins());
        platform::wm::askFrameExtents(&window);
        manager.pump();
    }
    EXPECT_EQ(manager.frameQuestions(), 1);
    manager.setListsFrameRequests(false);
}

// A manager that leaves its request for a frame on a window it withdrew before the frame
// came (mutter 48, whose frames client then keeps that frame unused): the window goes into
// its next map request without the old request, so that it gets a new frame and shows. A
// window the manager had framed keeps its request, which the manager uses again.
TEST(X11Placement, AStaleFrameRequestIsTakenOffBeforeTheNextMapping)
{
    for (const bool framedBeforeTheHide : {false, true}) {
        SCOPED_TRACE(framedBeforeTheHide);
        TestManager manager("Mutter (test)");
        manager.setRequestsFrames(true);
        manager.setFrames(framedBeforeTheHide ? TestManager::Frames::KeepingTheirShape : TestManager::Frames::None);
        platform::Form form;
        form.setClientSize(120, 80);
        form.moveTo(200, 100);
        showManaged(form, manager);
        form.hide();
        manager.pump();

        showManaged(form, manager);
        const auto& requests = manager.requests(idOf(&form));
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests.back().frameRequested, framedBeforeTheHide);
        form.hide();
        manager.pump();
    }
}
