// The game in a Wayland session, through XWayland: started, played and restyled on a
// real compositor's X server. Its headless back end has no input devices, so the
// clicks are Qt's own; no screenshot portal answers, so the desktop style must fail
// cleanly, with no board cut from XWayland's black picture of the screen.
#include "GameFixture.h"

#include <QGuiApplication>

class WaylandSession : public GameFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
        GameFixture::SetUp();
    }
    // A tile the empty cell's row or column holds: clicking it is a move.
    int movableTile() const
    {
        form->RebuildCellGrid();
        for (int n = 1; n <= 15; ++n) {
            const QPoint at = form->TilePanels[n]->pos();
            const core::Cell cell = core::cellOf({at.x(), at.y()}, form->cellSize());
            if (cell.row == app::EmptyRow || cell.col == app::EmptyCol)
                return n;
        }
        return 0;
    }
};

TEST_F(WaylandSession, AGameStartsAndATileMoves)
{
    EXPECT_TRUE(form->windowHandle()->isExposed());
    form->New->Click();
    EXPECT_TRUE(app::GameRunning);
    EXPECT_TRUE(chasi->isVisible());
    const core::TilePositions before = positions();
    const int tile = movableTile();
    ASSERT_NE(tile, 0);
    clickTile(tile);
    EXPECT_NE(positions(), before);
    EXPECT_TRUE(beeps().empty());
}

TEST_F(WaylandSession, StylesSwitchAndTheDesktopFailsCleanlyWithoutAPortal)
{
    form->New->Click();
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    form->ApplyPicture(savePicture(QStringLiteral("green.bmp"), picture));
    EXPECT_EQ(form->Style, core::StylePicture);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));

    form->standartClick(form->standart);
    EXPECT_EQ(form->Style, core::StyleStandard);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));

    const core::TilePositions before = positions();
    platform::Application::clearRecorded();
    form->DesctClick(form->Desct);
    // The switch ends on a later turn, once the board is off the screen.
    QTRY_VERIFY_WITH_TIMEOUT(!form->DesktopSwitching, 5000);
    EXPECT_EQ(form->Style, core::StyleStandard);
    EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_OK});
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_EQ(form->ClientWidth(), 208);
    EXPECT_EQ(positions(), before);
    EXPECT_TRUE(app::GameRunning);
}
