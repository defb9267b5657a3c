/*
 * Checks the board arithmetic: pixel positions to cells, tile positions to a grid, a click or an
 * arrow to the tiles it moves, and a distance to animation steps. The grid tests start from
 * solvedPositions, sometimes move a few tiles, and pass the result to rebuildCellGrid, whose grid
 * and empty cell then feed slideRun. Cells are written row first and positions left first. The
 * tests share no state, so they can run in any order.
 */
#include "core/Board.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Board, CellOfPositionTruncatesAndCountsFromOne)
{
    struct Case { Pos p; CellSize size; Cell expected; };
    // Both axes use integer division plus one: {49, 99} in 50-pixel cells gives 99 / 50 + 1 = row
    // 2 and 49 / 50 + 1 = column 1. Only the cell size differs per axis, width first.
    const Case cases[] = {
        {{2, 2}, {50, 50}, {1, 1}},
        {{152, 2}, {50, 50}, {1, 4}},
        {{2, 152}, {50, 50}, {4, 1}},
        {{49, 99}, {50, 50}, {2, 1}},     // mid-slide positions still belong to their cell
        {{50, 100}, {50, 50}, {3, 2}},
        {{462, 346}, {230, 23}, {16, 3}}, // flat cells: rows grow fast
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellOf(c.p, c.size), c.expected) << c.p.left << "," << c.p.top;
}

TEST(Board, HomeOriginsOfTheStartBoard)
{
    const CellSize size{50, 50};
    EXPECT_EQ(homeOrigin(1, size), (Pos{2, 2}));
    EXPECT_EQ(homeOrigin(4, size), (Pos{152, 2}));
    EXPECT_EQ(homeOrigin(13, size), (Pos{2, 152}));
    EXPECT_EQ(homeOrigin(15, size), (Pos{102, 152}));
    // Tile 6 lives in row 2, column 2, so its origin is one cell in plus the 2-pixel margin: 2 +
    // 160 and 2 + 120.
    EXPECT_EQ(homeOrigin(6, {160, 120}), (Pos{162, 122}));
    EXPECT_TRUE(inPlace(6, {52, 52}, size));
    // The match is exact, so a single pixel off counts as out of place.
    EXPECT_FALSE(inPlace(6, {53, 52}, size));
}

TEST(Board, GridOfTheSolvedBoardHasTheEmptyCellBottomRight)
{
    const GridScan scan = rebuildCellGrid(solvedPositions({50, 50}), {50, 50});
    EXPECT_EQ(scan.empty, (Cell{4, 4}));
    for (int n = 1; n <= kTileCount; ++n) {
        const Cell home = homeCell(n);
        // The grid is indexed column first, the reverse of a Cell: tile 2, at home in row 1,
        // column 2, is read with at(2, 1).
        EXPECT_EQ(scan.grid.at(home.col, home.row), n);
    }
}

TEST(Board, GridFindsTheEmptyCellWhereverItIs)
{
    // Tile 5 moved right: the empty cell is row 2, column 1.
    TilePositions tiles = solvedPositions({50, 50});
    for (int n : {5, 6, 7, 8}) // shift row 2 right by one, tile 8 down into (4,4)
        tiles[n - 1] = cellOrigin({2, (n - 1) % 4 + 2}, {50, 50});
    // The loop put tile 8 in column 5, off the board; this must overwrite it before the scan.
    tiles[8 - 1] = cellOrigin({4, 4}, {50, 50});
    const GridScan scan = rebuildCellGrid(tiles, {50, 50});
    EXPECT_EQ(scan.empty, (Cell{2, 1}));
    EXPECT_EQ(scan.grid.at(2, 2), 5);
    EXPECT_EQ(scan.grid.at(4, 4), 8);
}

TEST(Board, RunAndDirection)
{
    TilePositions tiles = solvedPositions({50, 50});
    // Empty cell at row 2, column 1: tiles 5, 6, 7 sit in columns 2, 3, 4.
    tiles[5 - 1] = cellOrigin({2, 2}, {50, 50});
    tiles[6 - 1] = cellOrigin({2, 3}, {50, 50});
    tiles[7 - 1] = cellOrigin({2, 4}, {50, 50});
    tiles[8 - 1] = cellOrigin({4, 4}, {50, 50});
    const GridScan scan = rebuildCellGrid(tiles, {50, 50});

    struct Case { Cell click; Axis axis; std::vector<int> tiles; int direction; };
    const Case cases[] = {
        {{2, 4}, Axis::Horizontal, {5, 6, 7}, -1}, // lowest column first, moving left
        {{2, 2}, Axis::Horizontal, {5}, -1},
        {{4, 1}, Axis::Vertical, {9, 13}, -1},     // up
        {{1, 1}, Axis::Vertical, {1}, +1},         // down
        {{3, 3}, Axis::None, {}, 0},
    };
    for (const Case& c : cases) {
        // Inside a TEST body a bare Run would find testing::Test::Run, so the type needs its
        // namespace.
        const core::Run run = slideRun(scan.grid, scan.empty, c.click);
        EXPECT_EQ(run.axis, c.axis);
        // Only the first length entries belong to the run; a click sharing neither row nor column
        // with the empty cell gives length 0.
        EXPECT_EQ(std::vector<int>(run.tiles.begin(), run.tiles.begin() + run.length), c.tiles);
        EXPECT_EQ(run.direction, c.direction);
    }
    // From the solved board, a click in row 4 column 1 moves three tiles right.
    const GridScan solved = rebuildCellGrid(solvedPositions({50, 50}), {50, 50});
    // Tiles are listed by rising column, not by closeness to the gap: 13 comes first though it is
    // farthest from column 4.
    const core::Run run = slideRun(solved.grid, solved.empty, {4, 1});
    EXPECT_EQ(std::vector<int>(run.tiles.begin(), run.tiles.begin() + run.length), (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(run.direction, +1);
}

TEST(Board, SlideStepsOfEveryExtentAndRunLength)
{
    struct Case { int extent; int tiles; SlideSteps expected; };
    const Case cases[] = {
        {50, 1, {21, 2, 8}},   {50, 2, {14, 3, 8}},   {50, 3, {10, 5, 0}},
        {100, 1, {22, 4, 12}}, {100, 2, {14, 7, 2}},  {100, 3, {11, 9, 1}},
        {200, 1, {24, 8, 8}},  {200, 2, {16, 12, 8}}, {200, 3, {12, 16, 8}},
        {256, 1, {25, 10, 6}}, {256, 2, {16, 16, 0}}, {256, 3, {12, 21, 4}},
    };
    for (const Case& c : cases) {
        const SlideSteps steps = slideSteps(c.extent, c.tiles, true);
        EXPECT_EQ(steps, c.expected) << c.extent << " px, " << c.tiles << " tiles";
        // The steps must add up to the whole extent, or a tile would stop short of its cell: 21 *
        // 2 + 8 = 50. The last step may be larger than the others.
        EXPECT_EQ(steps.count * steps.size + steps.last, c.extent);
        // The floating-point rule of the original gives the same count.
        EXPECT_EQ(steps.count, static_cast<int>((c.extent / 50.0 + 20) / ((c.tiles - 1) / 2.0 + 1)));
    }
    // With the flag false the slide is one jump of the full extent, whatever the number of tiles.
    EXPECT_EQ(slideSteps(50, 1, false), (SlideSteps{1, 50, 0}));
    EXPECT_EQ(slideSteps(75, 3, false), (SlideSteps{1, 75, 0}));
}

TEST(Board, ArrowsTakeTheTileOnTheFarSideOfTheEmptyCell)
{
    // Expected where the source cell would lie off the board: with the gap at row 1, column 4,
    // Left would need column 5.
    constexpr std::optional<Cell> none;
    struct Case { Cell empty; Arrow arrow; std::optional<Cell> expected; };
    const Case cases[] = {
        {{4, 4}, Arrow::Left, none}, // bottom-right: nothing to the right or below
        {{4, 4}, Arrow::Up, none},
        {{4, 4}, Arrow::Right, Cell{4, 3}},
        {{4, 4}, Arrow::Down, Cell{3, 4}},
        {{1, 1}, Arrow::Left, Cell{1, 2}},
        {{1, 1}, Arrow::Up, Cell{2, 1}},
        {{1, 1}, Arrow::Right, none},
        {{1, 1}, Arrow::Down, none},
        {{2, 3}, Arrow::Left, Cell{2, 4}},
        {{2, 3}, Arrow::Right, Cell{2, 2}},
        {{2, 3}, Arrow::Up, Cell{3, 3}},
        {{2, 3}, Arrow::Down, Cell{1, 3}},
        {{1, 4}, Arrow::Left, none},
        {{1, 4}, Arrow::Down, none},
        {{4, 1}, Arrow::Right, none},
        {{4, 1}, Arrow::Up, none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arrowSource(c.empty, c.arrow), c.expected)
            << c.empty.row << "," << c.empty.col << " arrow " << static_cast<int>(c.arrow);
}
