// IDA* in the game's measure. Two moves in a row on the same axis are never tried: on a
// 4 × 4 board they always add up to one click or none, so a shortest solution never has
// them. The bound rises to the smallest estimate that went over it, one move at a time
// at least: a click changes the distance by one, so bounds do not come in steps of two.
#include "core/solver/ClassTable.h"
#include "core/solver/FastMoves.h"

#include <algorithm>
#include <climits>

namespace core::solver {

namespace {

std::uint64_t packedOf(const Position& p)
{
    std::uint64_t packed = 0;
    for (int i = 0; i < kCells; ++i)
        packed |= std::uint64_t{p[i]} << (4 * i);
    return packed;
}

int emptyOf(const Position& p)
{
    return static_cast<int>(std::find(p.begin(), p.end(), 0) - p.begin());
}

const std::uint64_t kSolvedPacked = packedOf(solvedPosition());

// The exact distance of a neighbour from the parent's and the neighbour's remainder.
inline int nextDistance(int parent, int remainder)
{
    static constexpr int kStep[3][3] = {{0, 1, -1}, {-1, 0, 1}, {1, -1, 0}}; // [parent % 3][remainder]
    return parent + kStep[parent % 3][remainder];
}

// A node with a class table: the picture's exact distance kept for the board and for its
// transposition, each read from the table's remainder one move at a time.
struct ClassNode {
    const ClassTable* table = nullptr;
    std::uint64_t packed = 0;
    ClassCells cells{}, cellsT{};
    std::uint8_t emptyCell = 0, emptyT = 0;
    int hBoard = 0, hTransposed = 0;

    static ClassNode root(const ClassTable& table, const Position& p)
    {
        ClassNode n;
        n.table = &table;
        n.packed = packedOf(p);
        const Position t = transposed(p);
        n.cells = table.cellsOf(p);
        n.cellsT = table.cellsOf(t);
        n.emptyCell = static_cast<std::uint8_t>(emptyOf(p));
        n.emptyT = static_cast<std::uint8_t>(emptyOf(t));
        n.hBoard = table.distance(n.emptyCell, n.cells);
        n.hTransposed = table.distance(n.emptyT, n.cellsT);
        return n;
    }
    int empty() const { return emptyCell; }
    int h() const { return std::max(hBoard, hTransposed); }
    bool solved() const { return packed == kSolvedPacked; }

    // The child's estimate, or a number above `limit` as soon as one table shows it.
    int child(const FastMove& m, ClassNode& c, int limit) const
    {
        c.table = table;
        c.cells = {moved(cells[0], m), moved(cells[1], m), moved(cells[2], m)};
        c.emptyCell = m.cell;
        c.hBoard = nextDistance(hBoard, table->entry(table->indexOf(m.cell, c.cells)));
        if (c.hBoard > limit)
            return c.hBoard;
        const FastMove& t = fastMoves()[emptyT].moves[m.transposed];
        c.cellsT = {moved(cellsT[0], t), moved(cellsT[1], t), moved(cellsT[2], t)};
        c.emptyT = t.cell;
        c.hTransposed = nextDistance(hTransposed, table->entry(table->indexOf(t.cell, c.cellsT)));
        c.packed = moved(packed, m);
        return c.h();
    }
};

// A node with any other table: its estimate asked for each position.
struct EstimateNode {
    const PatternTable* table = nullptr;
    Position position{};
    int emptyCell = 0;
    int estimate = 0;

    static EstimateNode root(const PatternTable& table, const Position& p)
    {
        return {&table, p, emptyOf(p), table.estimate(p)};
    }
    int empty() const { return emptyCell; }
    int h() const { return estimate; }
    bool solved() const { return position == solvedPosition(); }
    int child(const FastMove& m, EstimateNode& c, int) const
    {
        c = *this;
        c.position[emptyCell] = position[m.cell];
        for (int cell = m.cell; cell != emptyCell; cell += m.step)
            c.position[cell + m.step] = position[cell];
        c.position[m.cell] = 0;
        c.emptyCell = m.cell;
        c.estimate = table->estimate(c.position);
        return c.estimate;
    }
};

template <class Node>
class Ida {
public:
    explicit Ida(const std::function<bool()>& stop) : stop_(stop) {}

    Result run(const Node& root, const std::function<void(const Bounds&)>& progress)
    {
        Result result;
        int bound = root.h();
        if (progress)
            progress({bound, std::nullopt});
        for (;;) {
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
            if (stopped_ || next_ == INT_MAX) {
                result.bounds = {bound, std::nullopt};
                return result;
            }
            bound = next_;
            if (progress)
                progress({bound, std::nullopt});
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
