#pragma once
// The board's geometry and moves on plain numbers. The tile positions are the only
// model of the board: every question about occupancy is answered from them.
#include <array>
#include <cstdint>
#include <optional>

namespace core {

constexpr int kTileCount = 15;
constexpr int kBoardInset = 2; // tiles lie two pixels inside the board's client area

struct Pos {
    int left = 0;
    int top = 0;
    bool operator==(const Pos&) const = default;
};

// Rows and columns count from 1, top to bottom and left to right.
struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

struct CellSize {
    int width = 50;
    int height = 50;
};

// Position of tile n (1..15), index n - 1.
using TilePositions = std::array<Pos, kTileCount>;

Cell cellOf(Pos p, CellSize size);
Pos cellOrigin(Cell c, CellSize size);
Cell homeCell(int tile);
Pos homeOrigin(int tile, CellSize size);
bool inPlace(int tile, Pos p, CellSize size);
TilePositions solvedPositions(CellSize size);

// Which tile stands on each cell, 0 for the empty one; addressed by column and row.
class CellGrid {
public:
    std::uint8_t at(int col, int row) const { return cells_[col - 1][row - 1]; }
    void set(int col, int row, std::uint8_t tile) { cells_[col - 1][row - 1] = tile; }

private:
    std::array<std::array<std::uint8_t, 4>, 4> cells_{};
};

struct GridScan {
    CellGrid grid;
    Cell empty; // the last cell without a tile, scanning column by column
};

GridScan rebuildCellGrid(const TilePositions& tiles, CellSize size);

enum class Axis { None, Horizontal, Vertical };

// A click on `click` with the empty cell at `empty` slides along this axis, or is no move.
Axis slideAxis(Cell empty, Cell click);

// The tiles between the clicked cell and the empty cell, lowest cell index first,
// and the direction they move in (+1 right/down, -1 left/up).
struct Run {
    Axis axis = Axis::None;
    std::array<int, 3> tiles{};
    int length = 0;
    int direction = 0;
};

Run slideRun(const CellGrid& grid, Cell empty, Cell click);

// A slide moves each tile of the run `count` times by `size`, then once by `last`,
// so that it travels exactly one cell extent.
struct SlideSteps {
    int count = 1;
    int size = 0;
    int last = 0;
    bool operator==(const SlideSteps&) const = default;
};

SlideSteps slideSteps(int extent, int runLength, bool slowly);

// An arrow key names the way a tile moves into the empty cell: Left takes the tile to
// the right of it, Up the one below, and so on.
enum class Arrow { Left, Right, Up, Down };

// The cell whose tile `arrow` slides into the empty cell, or none when the empty cell
// lies on the board's edge on that side.
std::optional<Cell> arrowSource(Cell empty, Arrow arrow);

} // namespace core
