// The in-place check: Solved, the highlight of the hovered movable tile, the hints.
#include "GameFixture.h"

using Hints = GameFixture;

TEST_F(Hints, HoveringAMovableTileHighlightsItsNumber)
{
    hover(tileCentre(12));
    EXPECT_EQ(form->HoverTile, 12);
    EXPECT_TRUE(form->HoverMovable);
    EXPECT_EQ(form->TilePanels[12]->fontSpec(), form->HighlightFont);
    EXPECT_EQ(form->TileLabels[12]->fontSpec(), form->HighlightFont);
    EXPECT_EQ(form->TilePanels[11]->fontSpec(), form->NumberFont);

    hover(tileCentre(1)); // neither row nor column of the empty cell
    EXPECT_EQ(form->HoverTile, 1);
    EXPECT_FALSE(form->HoverMovable);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(form->TilePanels[n]->fontSpec(), form->NumberFont) << n;
}

TEST_F(Hints, TheBoardFrameClearsTheHoverButKeepsMovability)
{
    hover(tileCentre(12));
    hover(QPoint(180, 180)); // the empty cell is the board itself
    EXPECT_EQ(form->HoverTile, 0);
    EXPECT_TRUE(form->HoverMovable);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(form->TilePanels[n]->fontSpec(), form->NumberFont) << n;
}

TEST_F(Hints, SolvedFollowsTheBoard)
{
    form->Check();
    EXPECT_TRUE(form->Solved);
    clickTile(15);
    EXPECT_FALSE(form->Solved);
    clickTile(15);
    EXPECT_TRUE(form->Solved);
}

TEST_F(Hints, StandardStyleNeverShowsLabelsOrImages)
{
    form->PictShowNum = 0;
    form->PictShowPart = 0;
    hover(tileCentre(12));
    for (int n = 1; n <= 15; ++n) {
        EXPECT_FALSE(form->TileLabels[n]->isVisible());
        EXPECT_FALSE(form->TileImages[n]->isVisible());
    }
}

TEST_F(Hints, PictureStyleShowsNumbersAndPartsByTheirModes)
{
    form->Style = core::StylePicture;
    form->PictShowNum = 1;  // numbers on hover
    form->PictShowPart = 2; // parts in place
    clickTile(15);          // tile 15 leaves its home cell
    hover(tileCentre(1));   // tile 1 cannot move, but its number shows all the same
    EXPECT_TRUE(form->TileLabels[1]->isVisible());
    EXPECT_FALSE(form->TileLabels[2]->isVisible());
    EXPECT_TRUE(form->TileImages[1]->isVisible());
    EXPECT_FALSE(form->TileImages[15]->isVisible());

    form->PictShowNum = 4;  // never
    form->PictShowPart = 4; // out of range for parts: hidden
    form->Check();
    for (int n = 1; n <= 15; ++n) {
        EXPECT_FALSE(form->TileLabels[n]->isVisible()) << n;
        EXPECT_FALSE(form->TileImages[n]->isVisible()) << n;
    }
}

TEST_F(Hints, LabelsAreCentredAgainAfterAFontChange)
{
    form->Style = core::StylePicture;
    form->HighlightFont.Height = -40;
    hover(tileCentre(12));
    platform::Label* label = form->TileLabels[12];
    EXPECT_GT(label->height(), form->TileLabels[11]->height());
    EXPECT_EQ(label->x(), (50 - label->width()) / 2);
    EXPECT_EQ(label->y(), (50 - label->height()) / 2);
}

TEST_F(Hints, DesktopStyleKeepsTheClockOverTheEmptyCell)
{
    form->Style = core::StyleDesktop;
    chasi->show();
    hover(tileCentre(12));
    EXPECT_EQ(form->HoverTile, 12);
    EXPECT_EQ(chasi->Left(), (50 - 172) / 2 + 3 * 50);
    EXPECT_EQ(chasi->Top(), (50 - 61) / 2 + 3 * 50);
    clickTile(12); // the clock stays until the next mouse movement
    EXPECT_EQ(chasi->Top(), (50 - 61) / 2 + 3 * 50);
    hover(tileCentre(11));
    EXPECT_EQ(chasi->Top(), (50 - 61) / 2 + 2 * 50);
}
