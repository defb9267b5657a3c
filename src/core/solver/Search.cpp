// IDA* in the game's measure. Two moves in a row on the same axis are never tried: on a
// 4 × 4 board they always add up to one click or none, so a shortest solution never has
// them. The bound rises to the smallest estimate that went over it, one move at a time
// at least: a click changes the distance by one, so bounds do not come in steps of two.
#include "core/solver/Beam.h"
#include "core/solver/SearchNodes.h"

#include <algorithm>
#include <climits>

namespace core::solver {

namespace {

template <class Node>
class Ida {
public:
    explicit Ida(const std::function<bool()>& stop) : stop_(stop) {}

    Result run(const Node& root, const std::function<void(const Bounds&)>& progress)
    {
        Result result;
        if (auto quick = beamSolution(root)) {
            result.clicks = std::move(*quick);
            result.bounds.upper = static_cast<int>(result.clicks.size());
        }
        int bound = root.h();
        for (;;) {
            result.bounds.lower = bound;
            // The lower bound has met the quick solution: it is a shortest one.
            if (result.bounds.upper && bound >= *result.bounds.upper)
                result.bounds.lower = *result.bounds.upper;
            if (progress)
                progress(result.bounds);
            if (result.bounds.proven())
                return result;
            bound_ = bound;
            next_ = INT_MAX;
            path_.clear();
            if (dfs(root, 0, -1)) {
                const int length = static_cast<int>(path_.size());
                result.bounds = {length, length};
                result.clicks = path_;
                if (progress)
                    progress(result.bounds);
                return result;
            }
            if (stopped_ || next_ == INT_MAX)
                return result;
            bound = next_;
        }
    }

private:
    bool dfs(const Node& node, int g, int lastVertical)
    {
        if (node.solved())
            return true;
        if ((++nodes_ & 0xFFF) == 0 && stop_ && stop_()) {
            stopped_ = true;
            return false;
        }
        const FastMoves& list = fastMoves()[node.empty()];
        const int limit = bound_ - g - 1;
        for (int i = 0; i < list.count; ++i) {
            const FastMove& m = list.moves[i];
            if (m.vertical == lastVertical)
                continue;
            Node child;
            const int h = node.child(m, child, limit);
            if (h > limit) {
                next_ = std::min(next_, g + 1 + h);
                continue;
            }
            path_.push_back(m.cell);
            if (dfs(child, g + 1, m.vertical))
                return true;
            path_.pop_back();
            if (stopped_)
                return false;
        }
        return false;
    }

    const std::function<bool()>& stop_;
    std::vector<int> path_;
    int bound_ = 0;
    int next_ = INT_MAX;
    bool stopped_ = false;
    std::uint64_t nodes_ = 0;
};

} // namespace

Result solve(const Position& start, const PatternTable& table, const std::function<bool()>& stop,
             const std::function<void(const Bounds&)>& progress)
{
    // No search would ever end on a position the moves cannot solve.
    if (!solvable(start))
        return {};
    if (const auto* classes = dynamic_cast<const ClassTable*>(&table))
        return Ida<ClassNode>(stop).run(ClassNode::root(*classes, start), progress);
    return Ida<EstimateNode>(stop).run(EstimateNode::root(table, start), progress);
}

} // namespace core::solver
