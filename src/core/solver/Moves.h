#pragma once
// The game's move on plain cells: a click on a cell in the empty cell's row or column
// slides every tile between them one cell towards the empty one. Written for any width
// and height so that a small board can check the rules against breadth-first counts.
#include <cstdint>
#include <span>
#include <vector>

namespace core::solver {

// The cells a click may name with the empty cell at `empty`: the rest of its row, then
// the rest of its column, cells in reading order of a width × height board.
std::vector<int> clicksFrom(int empty, int width, int height);

// The click on `cell` with the empty cell at `empty` (a cell of clicksFrom).
void slide(std::span<std::uint8_t> cells, int width, int empty, int cell);

} // namespace core::solver
