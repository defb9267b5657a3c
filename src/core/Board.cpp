/*
 * Geometry and move rules of the 4 by 4 board, free of any widget. The tiles' pixel positions are
 * the state: the grid and the empty cell are derived from them by division by the cell size. A
 * move is then a run of tiles between the clicked and the empty cell, split into animation steps.
 * Rows and columns count from 1.
 */
#include "core/Board.h"

namespace core {

// Integer division takes the cell holding the tile's top left corner: at width 50, left 120 gives
// column 3.
Cell cellOf(Pos p, CellSize size)
{
    return {p.top / size.height + 1, p.left / size.width + 1};
}

Pos cellOrigin(Cell c, CellSize size)
{
    return {(c.col - 1) * size.width + kBoardInset, (c.row - 1) * size.height + kBoardInset};
}

// Tile 7 gives row 6 / 4 + 1 = 2 and column 6 % 4 + 1 = 3.
Cell homeCell(int tile)
{
    return {(tile - 1) / 4 + 1, (tile - 1) % 4 + 1};
}

Pos homeOrigin(int tile, CellSize size)
{
    return cellOrigin(homeCell(tile), size);
}

// Exact to the pixel, so slides must end precisely on a cell origin.
bool inPlace(int tile, Pos p, CellSize size)
{
    return p == homeOrigin(tile, size);
}

TilePositions solvedPositions(CellSize size)
{
    TilePositions tiles;
    for (int n = 1; n <= kTileCount; ++n)
        tiles[n - 1] = homeOrigin(n, size);
    return tiles;
}

// Tiles outside the board are skipped, and of two tiles on one cell the higher number stays.
GridScan rebuildCellGrid(const TilePositions& tiles, CellSize size)
{
    GridScan scan;
    for (int n = 1; n <= kTileCount; ++n) {
        const Cell c = cellOf(tiles[n - 1], size);
        if (c.row >= 1 && c.row <= 4 && c.col >= 1 && c.col <= 4)
            scan.grid.set(c.col, c.row, static_cast<std::uint8_t>(n));
    }
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= 4; ++row)
            if (scan.grid.at(col, row) == 0)
                scan.empty = {row, col};
    return scan;
}

Axis slideAxis(Cell empty, Cell click)
{
    if (empty.row == click.row)
        return Axis::Horizontal;
    if (empty.col == click.col)
        return Axis::Vertical;
    return Axis::None;
}

// With the empty cell in column 4 and a click in column 2, the run is columns 2 and 3, direction
// 1. A click on the empty cell itself gives a run of length 0.
Run slideRun(const CellGrid& grid, Cell empty, Cell click)
{
    Run run;
    run.axis = slideAxis(empty, click);
    if (run.axis == Axis::None)
        return run;
    const bool horizontal = run.axis == Axis::Horizontal;
    const int emptyIndex = horizontal ? empty.col : empty.row;
    const int clickIndex = horizontal ? click.col : click.row;
    int first = 0;
    int last = 0;
    if (emptyIndex > clickIndex) {
        first = clickIndex;
        last = emptyIndex - 1;
        run.direction = 1;
    } else {
        first = emptyIndex + 1;
        last = clickIndex;
        run.direction = -1;
    }
    for (int i = first; i <= last && run.length < 3; ++i)
        run.tiles[run.length++] = horizontal ? grid.at(i, empty.row) : grid.at(empty.col, i);
    return run;
}

SlideSteps slideSteps(int extent, int runLength, bool slowly)
{
    SlideSteps steps;
    const int k = runLength - 1;
    // Longer runs take fewer, larger steps: one more step per 50, 75 or 100 pixels.
    steps.count = slowly ? (extent + 1000) / (25 * (k + 2)) : 1;
    if (steps.count < 1)
        steps.count = 1;
    // Extent 50, one tile, slowly: 1050 / 50 = 21 steps of 2, and the last 8 pixels are left over.
    steps.size = extent / steps.count;
    steps.last = extent - steps.count * steps.size;
    return steps;
}

// The arrow names the way the tile travels, so Left takes the tile to the right of the empty cell.
std::optional<Cell> arrowSource(Cell empty, Arrow arrow)
{
    Cell source = empty;
    switch (arrow) {
    case Arrow::Left: ++source.col; break;
    case Arrow::Right: --source.col; break;
    case Arrow::Up: ++source.row; break;
    case Arrow::Down: --source.row; break;
    }
    if (source.row < 1 || source.row > 4 || source.col < 1 || source.col > 4)
        return std::nullopt;
    return source;
}

} // namespace core
