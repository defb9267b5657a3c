/*
 * Works out once, for each empty cell, the masks and shifts that apply a click without looping
 * over tiles.
 */
#include "core/solver/FastMoves.h"

#include "core/solver/Moves.h"

namespace core::solver {

namespace {

std::array<FastMoves, 16> makeMoves()
{
    std::array<FastMoves, 16> all{};
    for (int empty = 0; empty < 16; ++empty) {
        FastMoves& list = all[empty];
        for (const int cell : clicksFrom(empty, 4, 4)) {
            FastMove& m = list.moves[list.count++];
            m.cell = static_cast<std::uint8_t>(cell);
            m.vertical = cell / 4 != empty / 4;
            const int toward = m.vertical ? (empty > cell ? 4 : -4) : (empty > cell ? 1 : -1);
            m.step = static_cast<std::int8_t>(toward);
            // The run includes the clicked cell but not the empty one: empty 5 and cell 7 give
            // step -1 and cells 7 and 6, so the shift fills 5 and vacates 7.
            for (int c = cell; c != empty; c += toward) {
                m.run |= static_cast<std::uint16_t>(1u << c);
                m.runTiles |= std::uint64_t{0xF} << (4 * c);
            }
        }
    }
    // Needs every list filled first, as the mirrored one may come later: empty 1, cell 3 mirrors
    // to empty 4, cell 12, index 5 there.
    for (int empty = 0; empty < 16; ++empty)
        for (int i = 0; i < all[empty].count; ++i) {
            FastMove& m = all[empty].moves[i];
            const FastMoves& there = all[transposedCell(empty)];
            for (int j = 0; j < there.count; ++j)
                if (there.moves[j].cell == transposedCell(m.cell))
                    m.transposed = static_cast<std::uint8_t>(j);
        }
    return all;
}

} // namespace

const std::array<FastMoves, 16>& fastMoves()
{
    // Built on the first call; the reference stays valid afterwards.
    static const std::array<FastMoves, 16> all = makeMoves();
    return all;
}

} // namespace core::solver
