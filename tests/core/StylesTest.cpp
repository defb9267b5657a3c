#include "core/Styles.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Styles, PreviewSizeRules)
{
    struct Case { Size picture, screen, expected; };
    const Size xga{1024, 768};
    const Case cases[] = {
        {{640, 480}, xga, {640, 480}},        // fits: unchanged
        {{1100, 800}, xga, {918, 667}},       // rule 1 gives 923 x 671, rule 2 replaces it
        {{923, 671}, xga, {918, 667}},
        {{1100, 300}, xga, {923, 251}},       // the double factor loses the 924th pixel
        {{100, 50}, xga, {400, 200}},         // rule 3, then rule 4
        {{150, 150}, xga, {199, 199}},        // 200 / 150 as a double lands below 200
        {{1920, 1080}, xga, {1187, 667}},     // the last rule wins, wider than the screen
        {{3000, 150}, xga, {3999, 199}},
        {{3000, 300}, xga, {923, 92}},
        {{200, 200}, xga, {200, 200}},
        {{924, 668}, xga, {924, 668}},        // exactly 100 pixels left free
        {{0, 480}, xga, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitPreviewSize(c.picture, c.screen), c.expected)
            << c.picture.width << " x " << c.picture.height;
}

TEST(Styles, ResizeKeepsEveryTileAndTheEmptyCell)
{
    // The empty cell in the top-left corner, tiles 1..15 in the other cells in reverse.
    const CellSize small{50, 50};
    TilePositions tiles{};
    for (int n = 1; n <= kTileCount; ++n) {
        const int cell = 16 - n; // 1..15, cell 0 stays empty
        tiles[n - 1] = cellOrigin({cell / 4 + 1, cell % 4 + 1}, small);
    }
    const CellSize large{160, 120};
    const TilePositions moved = placeInCells(recordCells(tiles, small), large, tiles);
    for (int n = 1; n <= kTileCount; ++n)
        EXPECT_EQ(cellOf(moved[n - 1], large), cellOf(tiles[n - 1], small)) << n;
    const GridScan scan = rebuildCellGrid(moved, large);
    EXPECT_EQ(scan.empty, (Cell{1, 1}));
    EXPECT_EQ(moved[0], (Pos{3 * 160 + 2, 3 * 120 + 2}));

    // A tile off the board is not in the table and keeps its place.
    TilePositions stray = solvedPositions(small);
    stray[4] = {-500, 10};
    EXPECT_EQ(placeInCells(recordCells(stray, small), large, stray)[4], (Pos{-500, 10}));
}

TEST(Styles, TileFontFromTheSmallerSide)
{
    struct Case { CellSize cell; int ppi, height; };
    const Case cases[] = {
        {{50, 50}, 96, -21}, {{160, 120}, 96, -53}, {{229, 166}, 96, -73},
        {{256, 192}, 96, -85}, {{230, 23}, 96, -9}, {{120, 160}, 120, -66},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tileFontHeight(c.cell, c.ppi), c.height) << c.cell.width << " x " << c.cell.height;
}

TEST(Styles, TileSourceLeavesTheLastTwoColumnsAndRowsOut)
{
    const CellSize cell{160, 120};
    EXPECT_EQ(tileSourceRect(1, cell), (Rect{0, 0, 158, 118}));
    EXPECT_EQ(tileSourceRect(6, cell), (Rect{160, 120, 158, 118}));
    EXPECT_EQ(tileSourceRect(12, cell), (Rect{480, 240, 158, 118}));
    EXPECT_EQ(tileSourceRect(15, cell), (Rect{320, 360, 158, 118}));
}

TEST(Styles, DeviceRectsRoundEachEdgeSoNeighboursMeetExactly)
{
    const struct {
        Rect logical;
        double ratio;
        Rect device;
    } cases[] = {
        {{5, 7, 48, 48}, 1.0, {5, 7, 48, 48}},
        {{5, 7, 48, 48}, 2.0, {10, 14, 96, 96}},
        {{1, 1, 3, 3}, 1.5, {2, 2, 4, 4}},   // 1.5 to 6: edges at 2 and 6
        {{4, 4, 3, 3}, 1.5, {6, 6, 5, 5}},   // the next cell starts where that one ended
        {{0, 0, 255, 191}, 1.25, {0, 0, 319, 239}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deviceRect(c.logical, c.ratio), c.device) << c.logical.left << "," << c.ratio;
}
