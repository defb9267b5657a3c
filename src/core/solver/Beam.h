#pragma once
// A quick solution that need not be the shortest: a beam search keeping, move after
// move, the few hundred positions that look closest. It gives the search an upper bound
// within milliseconds, so a stopped search still hands back a real solution, and a
// search whose lower bound meets it is done a round early.
#include "core/solver/SearchNodes.h"

#include <optional>
#include <unordered_set>
#include <vector>

namespace core::solver {

template <class Node>
std::optional<std::vector<int>> beamSolution(const Node& root, int width = 384, int maxDepth = 120)
{
    struct Entry {
        Node node;
        int lastVertical = -1;
        int step = -1; // its move in `steps`
    };
    struct Step {
        int parent = -1; // the step before, -1 at the start
        int click = 0;
    };
    if (root.solved())
        return std::vector<int>{};
    std::vector<Step> steps; // every kept move of every layer: the way back from any entry
    std::vector<Entry> layer{Entry{root}};
    std::unordered_set<std::uint64_t> kept{root.key()}; // a position kept once is not kept again
    for (int depth = 0; depth < maxDepth; ++depth) {
        std::vector<Entry> next;
        std::vector<Step> made;
        for (const Entry& from : layer) {
            const FastMoves& list = fastMoves()[from.node.empty()];
            for (int m = 0; m < list.count; ++m) {
                const FastMove& move = list.moves[m];
                if (move.vertical == from.lastVertical)
                    continue;
                Entry e;
                from.node.child(move, e.node, 1 << 20);
                if (kept.count(e.node.key()))
                    continue;
                e.lastVertical = move.vertical;
                e.step = static_cast<int>(made.size());
                made.push_back({from.step, move.cell});
                next.push_back(e);
            }
        }
        // The closest first; of a position reached twice in this layer, one.
        std::sort(next.begin(), next.end(), [](const Entry& a, const Entry& b) {
            return a.node.h() != b.node.h() ? a.node.h() < b.node.h() : a.node.key() < b.node.key();
        });
        next.erase(std::unique(next.begin(), next.end(),
                               [](const Entry& a, const Entry& b) { return a.node.key() == b.node.key(); }),
                   next.end());
        if (static_cast<int>(next.size()) > width)
            next.resize(width);
        for (Entry& e : next) {
            kept.insert(e.node.key());
            steps.push_back(made[e.step]);
            e.step = static_cast<int>(steps.size()) - 1;
        }
        for (const Entry& e : next)
            if (e.node.solved()) {
                std::vector<int> clicks;
                for (int s = e.step; s >= 0; s = steps[s].parent)
                    clicks.push_back(steps[s].click);
                return std::vector<int>(clicks.rbegin(), clicks.rend());
            }
        layer = std::move(next);
    }
    return std::nullopt;
}

} // namespace core::solver
