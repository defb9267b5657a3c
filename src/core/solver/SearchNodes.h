#pragma once
// The nodes the searches walk: a position with its estimate, and how a move makes the next.
#include "core/solver/ClassTable.h"
#include "core/solver/FastMoves.h"

#include <algorithm>

namespace core::solver {

inline std::uint64_t packedOf(const Position& p)
{
    std::uint64_t packed = 0;
    for (int i = 0; i < kCells; ++i)
        packed |= std::uint64_t{p[i]} << (4 * i);
    return packed;
}

inline int emptyOf(const Position& p)
{
    return static_cast<int>(std::find(p.begin(), p.end(), 0) - p.begin());
}

inline const std::uint64_t kSolvedPacked = packedOf(solvedPosition());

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
    std::uint64_t key() const { return packed; }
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
    std::uint64_t key() const { return packedOf(position); }
    int h() const { return estimate; }
    bool solved() const { return position == solvedPosition(); }
    int child(const FastMove& m, EstimateNode& c, int) const
    {
        c = *this;
        for (int cell = m.cell; cell != emptyCell; cell += m.step)
            c.position[cell + m.step] = position[cell];
        c.position[m.cell] = 0;
        c.emptyCell = m.cell;
        c.estimate = table->estimate(c.position);
        return c.estimate;
    }
};

} // namespace core::solver
