#include "core/solver/Moves.h"

namespace core::solver {

std::vector<int> clicksFrom(int empty, int width, int height)
{
    std::vector<int> clicks;
    const int row = empty / width;
    const int col = empty % width;
    for (int c = 0; c < width; ++c)
        if (c != col)
            clicks.push_back(row * width + c);
    for (int r = 0; r < height; ++r)
        if (r != row)
            clicks.push_back(r * width + col);
    return clicks;
}

void slide(std::span<std::uint8_t> cells, int width, int empty, int cell)
{
    // The empty cell walks to the clicked one, each tile on the way stepping into it.
    const bool sameRow = empty / width == cell / width;
    const int step = sameRow ? (cell > empty ? 1 : -1) : (cell > empty ? width : -width);
    for (int e = empty; e != cell; e += step) {
        cells[e] = cells[e + step];
        cells[e + step] = 0;
    }
}

} // namespace core::solver
