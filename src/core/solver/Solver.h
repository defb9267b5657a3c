#pragma once
// The shortest solution of a position, in the game's own measure of a move: one click
// slides a run of 1 to 3 tiles along a row or a column towards the empty cell, and counts
// one move, as the clock window counts them. Plain numbers only: no Qt, no I/O, no clock.
#include "core/Board.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace core::solver {

constexpr int kCells = 16;

// The tile on each cell in reading order (row by row from the top left), 0 on the empty
// cell. Cell index i is row i / 4 + 1, column i % 4 + 1 of core::Cell.
using Position = std::array<std::uint8_t, kCells>;

Position solvedPosition();

// The board's tiles read into a position; nullopt when two tiles share a cell or a tile
// lies off the board.
std::optional<Position> positionOf(const TilePositions& tiles, CellSize size);

// A position reachable from the solved one by the game's moves.
bool solvable(const Position& position);

// The click on cell `cell` (0..15): it must lie in the empty cell's row or column and
// not be the empty cell; the run between them slides one cell towards the empty one.
Position click(const Position& position, int cell);

// What a search has proven: no solution is shorter than `lower`, and one of `upper`
// moves is known when it is set.
struct Bounds {
    int lower = 0;
    std::optional<int> upper;
    bool proven() const { return upper && *upper == lower; }
    bool operator==(const Bounds&) const = default;
};

struct Result {
    Bounds bounds;
    std::vector<int> clicks; // the cells clicked in order, a solution of *bounds.upper moves
};

// The heuristic: a lower bound of the distance to solved, never above it.
class PatternTable {
public:
    virtual ~PatternTable() = default;
    virtual int estimate(const Position& position) const = 0;
};

// A table that builds in well under a second; it serves until the full one is there.
std::unique_ptr<PatternTable> buildSmallTable();

// The full table, by breadth-first search in the game's measure. `stop` is polled often;
// returns nullptr when it answered true before the table was complete.
std::unique_ptr<PatternTable> buildFullTable(const std::function<bool()>& stop);

// The full table as bytes with its version and checksum, and back: nullptr for bytes that
// are damaged, truncated or of another version, never a table that was not written so.
std::vector<std::uint8_t> serialize(const PatternTable& full);
std::unique_ptr<PatternTable> deserialize(std::span<const std::uint8_t> bytes);

// IDA* from `start` (which must be solvable: another gives an empty result at once). `progress` is told each bound once it is
// proven (lower raised); `stop` is polled often and ends the search, which then returns
// what it has proven so far. With no stop, it returns a proven result.
Result solve(const Position& start, const PatternTable& table, const std::function<bool()>& stop = {},
             const std::function<void(const Bounds&)>& progress = {});

} // namespace core::solver
