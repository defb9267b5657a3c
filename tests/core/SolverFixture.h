#pragma once
// Breadth-first distances from the solved 4 × 4 board in the game's measure, to a depth
// small enough to enumerate: the ground truth the search and its tables are held to.
#include "core/solver/Moves.h"
#include "core/solver/Solver.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace solver_test {

using core::solver::Position;

inline std::uint64_t packed(const Position& p)
{
    std::uint64_t key = 0;
    for (int i = 0; i < 16; ++i)
        key |= std::uint64_t{p[i]} << (4 * i);
    return key;
}

inline Position unpacked(std::uint64_t key)
{
    Position p{};
    for (int i = 0; i < 16; ++i)
        p[i] = static_cast<std::uint8_t>((key >> (4 * i)) & 0xF);
    return p;
}

struct Distances {
    std::unordered_map<std::uint64_t, int> of;
    std::vector<std::vector<std::uint64_t>> atDepth;
};

// Every position within `depth` moves of solved, by its distance.
inline const Distances& distancesTo10()
{
    static const Distances d = [] {
        Distances r;
        const Position solved = core::solver::solvedPosition();
        r.of[packed(solved)] = 0;
        r.atDepth.push_back({packed(solved)});
        for (int depth = 0; depth < 10; ++depth) {
            std::vector<std::uint64_t> next;
            for (const std::uint64_t key : r.atDepth[depth]) {
                const Position p = unpacked(key);
                int empty = 0;
                while (p[empty] != 0)
                    ++empty;
                for (const int cell : core::solver::clicksFrom(empty, 4, 4)) {
                    Position q = p;
                    core::solver::slide(q, 4, empty, cell);
                    if (r.of.emplace(packed(q), depth + 1).second)
                        next.push_back(packed(q));
                }
            }
            r.atDepth.push_back(std::move(next));
        }
        return r;
    }();
    return d;
}

// Replays the clicks: true when they reach solved in exactly `moves` clicks.
inline bool replaysToSolved(Position p, const std::vector<int>& clicks, int moves)
{
    for (const int cell : clicks) {
        const Position next = core::solver::click(p, cell);
        if (next == p)
            return false;
        p = next;
    }
    return p == core::solver::solvedPosition() && static_cast<int>(clicks.size()) == moves;
}

} // namespace solver_test
