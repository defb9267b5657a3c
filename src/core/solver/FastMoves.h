#pragma once
// The 4 × 4 board's moves as bit operations, for the search and the table's build: a set
// of cells is 16 bits (bit i for cell i in reading order), a whole position 64 bits (cell
// i's tile in bits 4i..4i+3).
#include <array>
#include <cstdint>

namespace core::solver {

struct FastMove {
    std::uint8_t cell = 0;     // the clicked cell: the empty one after the move
    std::uint8_t vertical = 0; // 1 when it lies in the empty cell's column
    std::int8_t step = 0;      // how far the run's tiles go in cell indices: ±1 or ±4
    std::uint8_t transposed = 0; // the same move on the transposed board, by its index there
    std::uint16_t run = 0;     // the cells of the tiles that slide
    std::uint64_t runTiles = 0; // the same cells' four bits each in a packed position
};

struct FastMoves {
    std::array<FastMove, 6> moves;
    int count = 0;
};

// The moves with the empty cell at each cell: its row's three first, then its column's.
const std::array<FastMoves, 16>& fastMoves();

// The transposition: cell (row, col) to (col, row), and the tile whose home is there.
constexpr int transposedCell(int cell) { return (cell % 4) * 4 + cell / 4; }
constexpr int transposedTile(int tile) { return tile == 0 ? 0 : transposedCell(tile - 1) + 1; }

inline std::uint16_t moved(std::uint16_t cells, const FastMove& m)
{
    const unsigned inRun = cells & m.run;
    const unsigned shifted = m.step > 0 ? inRun << m.step : inRun >> -m.step;
    return static_cast<std::uint16_t>((cells & ~m.run) | shifted);
}

inline std::uint64_t moved(std::uint64_t packed, const FastMove& m)
{
    const std::uint64_t inRun = packed & m.runTiles;
    const std::uint64_t shifted = m.step > 0 ? inRun << (4 * m.step) : inRun >> (-4 * m.step);
    return (packed & ~m.runTiles) | shifted;
}

} // namespace core::solver
