// "Просмотр": the whole picture for three seconds over the board's place.
#include "GameFixture.h"

#include "desktop/Screen.h"
#include "styles/Prev.h"

#include <QTemporaryDir>

#include <functional>
#include <utility>

// Drives the preview window through its life on a board that shows a saved 640 x 480 picture at a
// known place. The board's menu handler puts the preview over the board and starts its timer; the
// tests then end it by a tick, the close box or a click, and compare which window is visible and
// where the board stands. Ticks are fired by hand, so no test waits the three seconds. The saved
// picture stays on disk for the whole test, because one test applies it again.
class Preview : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = dir_.filePath(QStringLiteral("p.bmp"));
        ASSERT_TRUE(picture.save(path));
        form->ApplyPicture(path);
        ASSERT_EQ(form->Style, core::StylePicture);
        prev = app::Prev;
        // Must follow ApplyPicture, which places the board itself; the tests count on 300,200 as
        // the starting place.
        form->moveTo(300, 200);
    }
    void TearDown() override
    {
        // Stopped first, so no tick still due can reach the windows while the base fixture takes
        // them down.
        prev->Timer1->setEnabled(false);
        GameFixture::TearDown();
    }

    QTemporaryDir dir_;
    styles::TPrev* prev = nullptr;
};

TEST_F(Preview, ShowsOverTheBoardAndGivesItBackAfterTheTimer)
{
    form->PrevievClick(form->Previev);
    EXPECT_EQ(prev->outerPos(), QPoint(300, 200));
    EXPECT_TRUE(prev->isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(prev->Timer1->Enabled());
    EXPECT_EQ(prev->Timer1->Interval(), 3000);

    prev->moveTo(10, 10); // dragged by the player meanwhile
    prev->Timer1->tick();
    EXPECT_FALSE(prev->Timer1->Enabled());
    EXPECT_FALSE(prev->isVisible());
    EXPECT_TRUE(form->isVisible());
    // A preview that runs its full time hands its own place to the board, here 10,10 instead of
    // 300,200.
    EXPECT_EQ(form->outerPos(), QPoint(10, 10));
}

TEST_F(Preview, AClickOnThePictureOrItsCloseBoxEndsItAtOnceAndStopsTheTimer)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"close box", [this] { prev->close(); }},
        {"click", [this] { QTest::mouseClick(prev->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50)); }},
    };
    // A caption unlike the real one, so the check after the loop shows that it was set again.
    prev->setCaption(QStringLiteral("x"));
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        form->PrevievClick(form->Previev);
        prev->moveTo(10, 10);
        end();
        EXPECT_FALSE(prev->isVisible());
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(prev->Timer1->Enabled());
        // Unlike the tick, an early end drops the preview's new place, so the second round also
        // starts from 300,200.
        EXPECT_EQ(form->outerPos(), QPoint(300, 200));
    }
    // Only the click gives the window its caption back.
    EXPECT_EQ(prev->caption(), QStringLiteral("Просмотр"));
}

// Closed early, then the look changed: a tick of the old preview's timer, late or
// stray, never pulls the board to where the preview was.
TEST_F(Preview, ATimerTickAfterAnEarlyCloseAndAStyleSwitchLeavesTheBoardInPlace)
{
    QImage screen(1024, 768, QImage::Format_RGB32);
    screen.fill(Qt::darkGreen);
    platform::Screen::setSnapshotForTests([screen] { return screen; });
    QImage other(320, 200, QImage::Format_RGB32);
    other.fill(Qt::darkRed);
    const QString otherPath = dir_.filePath(QStringLiteral("other.bmp"));
    ASSERT_TRUE(other.save(otherPath));

    const std::pair<const char*, std::function<void()>> switches[] = {
        {"standard", [this] { form->standartClick(form->standart); }},
        {"desktop", [this] { form->DesctClick(form->Desct); }},
        {"another picture", [&] { form->ApplyPicture(otherPath); }},
    };
    for (const auto& [name, change] : switches) {
        SCOPED_TRACE(name);
        // Each round needs the picture style again, since the switch before it may have left it.
        form->ApplyPicture(dir_.filePath(QStringLiteral("p.bmp")));
        form->moveTo(300, 200);
        form->PrevievClick(form->Previev);
        QTest::mouseClick(prev->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        // The preview's place no longer matches the board's, whatever the new style;
        // and were its timer still on, the switch stops it.
        prev->moveTo(5, 5);
        prev->Timer1->setEnabled(true);
        change();
        EXPECT_FALSE(prev->Timer1->Enabled());
        // Read after the switch, which may move the board itself; the tick must then not take it
        // to 5,5.
        const QPoint placed = form->outerPos();

        prev->Timer1->setEnabled(true);
        prev->Timer1->tick();
        EXPECT_EQ(form->outerPos(), placed);
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(prev->isVisible());
        EXPECT_FALSE(prev->Timer1->Enabled());
    }
    platform::Screen::setSnapshotForTests(nullptr);
}

TEST_F(Preview, OutsideThePictureStyleOnlyThePlaceChanges)
{
    // Set directly, without the menu handler, so the board keeps its place and only the style
    // check in the preview's handler is tried.
    form->Style = core::StyleStandard;
    form->PrevievClick(form->Previev);
    EXPECT_EQ(prev->outerPos(), QPoint(300, 200));
    EXPECT_FALSE(prev->isVisible());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(prev->Timer1->Enabled());
}
