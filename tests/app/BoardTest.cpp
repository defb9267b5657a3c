// The main window at start and the moves of clicked tiles.
#include "GameFixture.h"
#include "MoveLog.h"

#include "platform/registry/Registry.h"

using Board = GameFixture;

// Tiles stand 50 pixels apart, the first at offset 2: tile 4, in column 4 of row 1, is at 2 + 3 *
// 50 = 152, and tile 13 opens row 4 at the same height. The centring sums hold for a screen of
// 1024 by 768 and give 408 and 280.
TEST_F(Board, StartsSolvedInAToolWindowCentredOnTheScreen)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Сдвигунки"));
    EXPECT_EQ(form->ClientWidth(), 208);
    EXPECT_EQ(form->ClientHeight(), 208);
    EXPECT_EQ(form->Left(), (1024 - 208) / 2);
    EXPECT_EQ(form->Top(), (768 - 208) / 2);
    EXPECT_EQ(positions(), core::solvedPositions({50, 50}));
    EXPECT_EQ(form->TilePanels[4]->pos(), QPoint(152, 2));
    EXPECT_EQ(form->TilePanels[13]->pos(), QPoint(2, 152));
    // A panel shows its number through its own caption at first; the picture part and the label
    // exist for every tile but stay hidden.
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(form->TilePanels[n]->caption(), QString::number(n));
        EXPECT_EQ(form->TilePanels[n]->fontSpec(), form->NumberFont);
        EXPECT_FALSE(form->TileImages[n]->isVisible());
        EXPECT_FALSE(form->TileLabels[n]->isVisible());
        EXPECT_EQ(form->TileLabels[n]->fontSpec(), form->NumberFont);
    }
    EXPECT_EQ(form->NumberFont.Name, QStringLiteral("Arial"));
    EXPECT_EQ(form->NumberFont.Height, -16);
    EXPECT_EQ(form->HighlightFont.Color, platform::clBlue);
    EXPECT_FALSE(app::GameRunning);
    EXPECT_FALSE(chasi->isVisible());
}

// Each case writes the bevel codes to the store and builds the windows anew, since the look is
// checked on freshly created panels.
TEST_F(Board, TilesTakeTheirLookFromTheStoredSettings)
{
    struct Case { int inner, outer; platform::BevelCut expectedInner, expectedOuter; };
    // Of the stored codes, 0 gives Raised, 1 Lowered and 2 None, for the inner and the outer bevel
    // alike.
    const Case cases[] = {
        {1, 2, platform::BevelCut::Lowered, platform::BevelCut::None},
        {0, 1, platform::BevelCut::Raised, platform::BevelCut::Lowered},
        {7, -1, platform::BevelCut::None, platform::BevelCut::Raised}, // unknown codes: a new panel's bevels
    };
    for (const Case& c : cases) {
        {
            // The inner block ends the store object's life before the windows are created again.
            platform::Registry store(storePath());
            store.SetRootKey(platform::HKEY_LOCAL_MACHINE);
            store.OpenKey(QStringLiteral("\\Software\\Vintrok\\Сдвигунки\\Настройка"), true);
            store.WriteInteger(QStringLiteral("sqinner"), c.inner);
            store.WriteInteger(QStringLiteral("sqouter"), c.outer);
            store.WriteInteger(QStringLiteral("sqbwidth"), 3);
        }
        app::destroyWindows();
        app::createWindows();
        // The fixture's pointer still names the destroyed window here, so it has to be taken again
        // before any tile is looked at.
        form = app::Form1;
        for (int n : {1, 15}) {
            EXPECT_EQ(form->TilePanels[n]->bevelInner(), c.expectedInner) << c.inner;
            EXPECT_EQ(form->TilePanels[n]->bevelOuter(), c.expectedOuter) << c.outer;
            EXPECT_EQ(form->TilePanels[n]->bevelWidth(), 3);
        }
    }
}

// The empty cell starts at row 4, column 4, so a click on tile 13 pushes the whole rest of that
// row by one cell.
TEST_F(Board, AClickSlidesTheRunInCellOrderAndCountsTheMove)
{
    MoveLog log(form);
    clickTile(13); // row 4: tiles 13, 14, 15 move right
    EXPECT_EQ(form->TilePanels[13]->pos(), QPoint(52, 152));
    EXPECT_EQ(form->TilePanels[14]->pos(), QPoint(102, 152));
    EXPECT_EQ(form->TilePanels[15]->pos(), QPoint(152, 152));
    // Three tiles of 50 pixels: ten steps of 5 pixels, each step moving 13, 14, 15 in turn.
    ASSERT_EQ(log.order.size(), 30u);
    // The tiles advance together, not one after the other: entry 4 of the log is 13 + 4 % 3 = 14,
    // in the second step.
    for (size_t i = 0; i < log.order.size(); ++i)
        EXPECT_EQ(log.order[i], 13 + static_cast<int>(i % 3));
    EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("1"));
    EXPECT_TRUE(beeps().empty());

    // This click relies on the first one, which left the empty cell where tile 13 stood, at (2,
    // 152).
    clickTile(1); // column 1: tiles 1, 5, 9 move down into the empty cell at row 4
    EXPECT_EQ(form->TilePanels[1]->pos(), QPoint(2, 52));
    EXPECT_EQ(form->TilePanels[9]->pos(), QPoint(2, 152));
    EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("2"));
}

// Tile 12 stands directly above the empty cell, so its single jump is the full 50 pixels down,
// from 102 to 152.
TEST_F(Board, WithoutSmoothMovementATileJumpsInOneStep)
{
    form->slowly = false;
    MoveLog log(form);
    clickTile(12);
    EXPECT_EQ(form->TilePanels[12]->pos(), QPoint(152, 152));
    EXPECT_EQ(log.order, (std::vector<int>{12})); // the final step of 0 pixels moves nothing
}

// Tiles 1 and 6 share neither row nor column with the empty cell. Each refused click beeps once,
// and the counter keeps its starting text "000", which a counted move would replace with "1".
TEST_F(Board, AClickOutsideTheEmptyCellsLinesOnlyBeeps)
{
    const auto before = positions();
    clickTile(1);
    clickTile(6);
    EXPECT_EQ(positions(), before);
    EXPECT_EQ(beeps(), (std::vector<unsigned>{platform::MB_OK, platform::MB_OK}));
    EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("000"));
}

// Pictures and labels are hidden at the start, so each is shown before it is clicked, at a point
// mapped to the form's coordinates.
TEST_F(Board, AClickOnAPicturePartOrANumberActsAsOnItsPanel)
{
    form->TileImages[12]->show();
    click(form->TileImages[12]->mapTo(form, QPoint(3, 3)));
    EXPECT_EQ(form->TilePanels[12]->pos(), QPoint(152, 152));

    form->TileLabels[11]->show();
    click(form->TileLabels[11]->mapTo(form, form->TileLabels[11]->rect().center()));
    EXPECT_EQ(form->TilePanels[11]->pos(), QPoint(152, 102)); // right, into the cell tile 12 left
    EXPECT_TRUE(beeps().empty());
}

// Tiles 1, 2 and 3 are all out of line with the empty cell, so a right click wrongly handled as a
// left one would show up as a beep, even though no tile moved.
TEST_F(Board, RightClickAnywhereOnTheBoardOpensThePopupMenu)
{
    int popups = 0;
    platform::PopupMenu::popupHookForTests() = [&](platform::PopupMenu* menu) {
        EXPECT_EQ(menu, form->PopupMenu1);
        ++popups;
    };
    form->TileImages[2]->show();
    form->TileLabels[3]->show();
    const auto before = positions();
    click(tileCentre(1), Qt::RightButton);
    click(form->TileImages[2]->mapTo(form, QPoint(4, 4)), Qt::RightButton);
    click(form->TileLabels[3]->mapTo(form, QPoint(1, 1)), Qt::RightButton);
    click(QPoint(180, 180), Qt::RightButton); // the empty cell: the board itself
    EXPECT_EQ(popups, 4);
    EXPECT_EQ(positions(), before); // a right click is no move
    EXPECT_TRUE(beeps().empty());
}

// The captions are compared as one list, so the order of the items and the places of the two
// separators, whose caption is "-", are fixed too.
TEST_F(Board, PopupMenuItems)
{
    platform::MenuItem& items = form->PopupMenu1->Items();
    QStringList captions;
    for (int i = 0; i < items.Count(); ++i)
        captions << items.Items(i)->Caption;
    EXPECT_EQ(captions, (QStringList{"Новая игра", "Настройка", "Чемпионы", "Выход", "-", "Стандартный стиль",
                                     "Рисунок", "Рабочий стол", "-", "Кратчайшее решение"}));
    EXPECT_TRUE(form->standart->Checked && form->standart->Default);
    EXPECT_FALSE(form->Previev->Visible);
    EXPECT_EQ(form->pict->Count(), 13); // preview, load, separator, ten recent pictures
    EXPECT_EQ(form->ImageList1.Count(), 9);
    EXPECT_EQ(form->Vihod->ImageIndex, 1);
    // Index 8 is the last of the nine images.
    EXPECT_EQ(form->ImageList1.at(8).size(), QSize(32, 32));
}

TEST_F(Board, ExitClosesTheMainWindow)
{
    form->Vihod->Click();
    EXPECT_FALSE(form->isVisible());
}
