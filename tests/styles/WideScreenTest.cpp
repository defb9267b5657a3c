// The desktop style on a 1366 x 768 screen, whose width is no multiple of 4: the board
// is two pixels wider than four cells plus its border allow, and stands at Left -3.
#include "GameFixture.h"

TEST_F(GameFixture, TheDesktopStyleOnAWideScreen)
{
    ASSERT_EQ(platform::Screen::Width(), 1366);
    QImage screen(1366, 768, QImage::Format_RGB32);
    screen.fill(Qt::darkCyan);
    platform::Screen::setSnapshotForTests([&] { return screen; });
    form->DesctClick(form->Desct);
    platform::Screen::setSnapshotForTests(nullptr);

    EXPECT_EQ(form->TileWidth, 341);
    EXPECT_EQ(form->TileHeight, 192);
    EXPECT_EQ(form->ClientWidth(), 1372);
    EXPECT_EQ(form->ClientHeight(), 776);
    EXPECT_EQ(form->outerPos(), QPoint(-3, -4));
}
