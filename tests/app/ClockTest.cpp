// The clock window: layout, reset on every showing, one second per tick, moves.
#include "GameFixture.h"

#include "core/DateTime.h"

using Clock = GameFixture;

// Checks the clock before it is first shown: the timer already has its interval of 1000 ms but is
// not running yet.
TEST_F(Clock, LayoutOfTheClockWindow)
{
    EXPECT_EQ(chasi->ClientWidth(), 172);
    EXPECT_EQ(chasi->ClientHeight(), 61);
    EXPECT_TRUE(chasi->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(chasi->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(chasi->TimPan->geometry(), QRect(8, 24, 86, 27));
    EXPECT_EQ(chasi->Hod->geometry(), QRect(112, 23, 50, 27));
    EXPECT_EQ(chasi->Label1->caption(), QStringLiteral("Время"));
    EXPECT_EQ(chasi->Label2->pos(), QPoint(112, 8));
    EXPECT_EQ(chasi->TimPan->fontSpec().Name, QStringLiteral("MS Serif"));
    EXPECT_EQ(chasi->TimPan->fontSpec().Color, platform::clLime);
    // The widest time text fits its readout.
    const QFontMetrics metrics(chasi->TimPan->fontSpec().toQFont());
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("00:00:00")), chasi->TimPan->width());
    EXPECT_EQ(chasi->Timer1->Interval(), 1000);
    EXPECT_FALSE(chasi->Timer1->Enabled());
}

// The readouts get stale texts first, so that the zeros after show() can only come from the reset.
TEST_F(Clock, ShowingResetsTheReadoutsAndPlacesItTopRight)
{
    chasi->TimPan->setCaption(QStringLiteral("01:02:03"));
    chasi->Hod->setCaption(QStringLiteral("42"));
    chasi->show();
    EXPECT_EQ(chasi->TimPan->caption(), QStringLiteral("00:00:00"));
    EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("0"));
    EXPECT_TRUE(chasi->Timer1->Enabled());
    EXPECT_EQ(chasi->Left(), 1024 - 172);
    EXPECT_EQ(chasi->Top(), 0);

    // Ticks are fired by hand, so two seconds of game time pass without waiting.
    chasi->Timer1->tick();
    chasi->Timer1->tick();
    EXPECT_EQ(chasi->TimPan->caption(), QStringLiteral("00:00:02"));
    // Times are fractions of a day: the text "00:00:02" must parse back to exactly the value that
    // secondsToDays(2) gives.
    EXPECT_EQ(platform::StrToTime(chasi->TimPan->caption()), core::secondsToDays(2));

    chasi->hide();
    EXPECT_FALSE(chasi->Timer1->Enabled());
    // A second showing starts from zero again; the two seconds counted before are not carried
    // over.
    chasi->show();
    EXPECT_EQ(chasi->TimPan->caption(), QStringLiteral("00:00:00"));
}

// 86399 is one second short of 24 * 3600, that is 23:59:59. One tick makes a whole day, which the
// text shows as midnight.
TEST_F(Clock, TimeTextStartsAgainAfterADay)
{
    chasi->show();
    // Set after show(), because showing the window starts the time over.
    chasi->ElapsedTime = core::secondsToDays(86399);
    chasi->Timer1->tick();
    EXPECT_EQ(chasi->TimPan->caption(), QStringLiteral("00:00:00"));
}

TEST_F(Clock, MovesAreCountedWithAndWithoutAGame)
{
    clickTile(15); // no game, clock hidden
    EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("1"));
    form->NewClick(form->New);
    EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("0"));
    // Brings app::EmptyRow and app::EmptyCol up to date with the shuffled board before they are
    // read below.
    form->RebuildCellGrid();
    // Click the tile just above the empty cell, or below it.
    const int row = app::EmptyRow == 1 ? 2 : app::EmptyRow - 1;
    // The grid is addressed column first, then row. With the empty cell in row 3, the tile in row
    // 2 of the same column is clicked; a direct neighbour can always move.
    const core::GridScan scan = core::rebuildCellGrid(positions(), form->cellSize());
    clickTile(scan.grid.at(app::EmptyCol, row));
    EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("1"));
}

// The point (30, 30) lies inside the time readout, which covers x 8 to 93 and y 24 to 50. Qt's
// childAt() passes over children that are transparent for mouse events, so it finds none there.
TEST_F(Clock, ClicksOnTheClockReachNoControl)
{
    chasi->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chasi));
    EXPECT_EQ(chasi->childAt(30, 30), nullptr);
    EXPECT_TRUE(chasi->Hod->testAttribute(Qt::WA_TransparentForMouseEvents));
}
