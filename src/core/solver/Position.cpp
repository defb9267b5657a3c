// The position as the board shows it, and the rules of which positions can be played.
#include "core/solver/Moves.h"
#include "core/solver/Solver.h"

#include <algorithm>
#include <cstdlib>

namespace core::solver {

Position solvedPosition()
{
    Position p{};
    for (int i = 0; i < kCells - 1; ++i)
        p[i] = static_cast<std::uint8_t>(i + 1);
    return p;
}

std::optional<Position> positionOf(const TilePositions& tiles, CellSize size)
{
    Position p{};
    std::uint32_t taken = 0;
    for (int n = 1; n <= kTileCount; ++n) {
        const Pos at = tiles[n - 1];
        // Integer division would put a pixel just left of or above the board on it.
        if (at.left < 0 || at.top < 0 || size.width <= 0 || size.height <= 0)
            return std::nullopt;
        const Cell c = cellOf(at, size);
        if (c.row < 1 || c.row > 4 || c.col < 1 || c.col > 4)
            return std::nullopt;
        const int cell = (c.row - 1) * 4 + (c.col - 1);
        if (taken & (1u << cell))
            return std::nullopt;
        taken |= 1u << cell;
        p[cell] = static_cast<std::uint8_t>(n);
    }
    return p;
}

bool solvable(const Position& position)
{
    std::uint32_t seen = 0;
    for (const std::uint8_t t : position) {
        if (t >= kCells || (seen & (1u << t)))
            return false;
        seen |= 1u << t;
    }
    // Every move is a chain of single-tile slides, each a transposition with the empty
    // cell: the permutation's parity follows the empty cell's distance from its home.
    int cycles = 0;
    std::uint32_t visited = 0;
    auto home = [&](int cell) { return position[cell] == 0 ? kCells - 1 : position[cell] - 1; };
    for (int i = 0; i < kCells; ++i) {
        if (visited & (1u << i))
            continue;
        ++cycles;
        for (int j = i; !(visited & (1u << j)); j = home(j))
            visited |= 1u << j;
    }
    const int empty = static_cast<int>(std::find(position.begin(), position.end(), 0) - position.begin());
    const int distance = std::abs(empty / 4 - 3) + std::abs(empty % 4 - 3);
    return (kCells - cycles) % 2 == distance % 2;
}

Position click(const Position& position, int cell)
{
    const int empty = static_cast<int>(std::find(position.begin(), position.end(), 0) - position.begin());
    if (cell < 0 || cell >= kCells || cell == empty || empty == kCells)
        return position;
    if (cell / 4 != empty / 4 && cell % 4 != empty % 4)
        return position;
    Position next = position;
    slide(next, 4, empty, cell);
    return next;
}

} // namespace core::solver
