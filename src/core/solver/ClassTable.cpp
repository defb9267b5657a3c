/*
 * Builds and reads a table of the fewest moves that bring a position home when tiles of one class
 * count as alike. The constructor sizes the table from the layout, build fills it breadth-first
 * from the solved picture, and distance and estimate read it afterwards. An entry is two bits, the
 * distance modulo 3 or a mark for unseen, so distance recovers the full number by walking to the
 * goal. A build can be stopped partway; complete tells whether every entry was reached.
 */
#include "core/solver/ClassTable.h"

#include "core/solver/FastMoves.h"

#include <algorithm>
#include <memory>

namespace core::solver {

namespace {

std::uint64_t choose(int n, int k)
{
    // After step i, r is C(n - k + i, i), so each division is exact: choose(4, 2) goes 1, 3, 6.
    // With n = k - 1 the first factor is 0, as the colex ranks need.
    std::uint64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return r;
}

std::unique_ptr<BitTables> makeBitTables()
{
    auto t = std::make_unique<BitTables>();
    for (unsigned mask = 0; mask < 256; ++mask) {
        t->count[mask] = static_cast<std::uint8_t>(__builtin_popcount(mask));
        for (unsigned bits = 0; bits < 256; ++bits) {
            unsigned gathered = 0, scattered = 0;
            int k = 0;
            for (int i = 0; i < 8; ++i)
                if (mask & (1u << i)) {
                    // gather packs the bits under the mask towards bit 0 and scatter undoes it:
                    // with mask 1010, bits 1000 gather to 10, and 10 scatters back to 1000.
                    gathered |= ((bits >> i) & 1u) << k;
                    scattered |= ((bits >> k) & 1u) << i;
                    ++k;
                }
            t->gather[mask][bits] = static_cast<std::uint8_t>(gathered);
            t->scatter[mask][bits] = static_cast<std::uint8_t>(scattered);
        }
    }
    // Colex rank: the set {b1 < b2 < ... < bk} comes after C(b1, 1) + ... + C(bk, k) others.
    for (unsigned set = 0; set < (1u << 16); ++set) {
        // {0, 1} ranks 0, {0, 2} ranks C(0, 1) + C(2, 2) = 1 and {1, 2} ranks 2: sets of one size
        // are numbered without gaps, so a rank can index an array.
        std::uint64_t rank = 0;
        int k = 0;
        for (int b = 0; b < 16; ++b)
            if (set & (1u << b))
                rank += choose(b, ++k);
        t->colex[set] = static_cast<std::uint16_t>(rank);
    }
    return t;
}

// The entries of a byte (four of them) equal to each value, as four bits.
struct ByteMatches {
    // For the byte 11100100, whose entries from the low end are 0, 1, 2 and 3, of[byte][3] is
    // 1000.
    std::array<std::array<std::uint8_t, 4>, 256> of{};
    ByteMatches()
    {
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 4; ++i)
                of[b][(b >> (2 * i)) & 3] |= static_cast<std::uint8_t>(1u << i);
    }
};

const ByteMatches& byteMatches()
{
    static const ByteMatches matches;
    return matches;
}

} // namespace

const BitTables& bitTables()
{
    static const std::unique_ptr<BitTables> tables = makeBitTables();
    return *tables;
}

int ClassLayout::classes() const
{
    return *std::max_element(classOf.begin() + 1, classOf.end()) + 1;
}

bool ClassLayout::valid() const
{
    if (classOf[0] != 0)
        return false;
    const int k = classes();
    // Three sets of cells are kept and the last class takes the cells left over, so four classes
    // are the most.
    if (k > 4)
        return false;
    for (int c = 0; c < k; ++c)
        if (std::find(classOf.begin() + 1, classOf.end(), c) == classOf.end())
            return false;
    return true;
}

ClassTable::ClassTable(const ClassLayout& layout) : layout_(layout), bits_(bitTables())
{
    stages_ = layout.classes() - 1;
    int left = kCells - 1;
    size_ = kCells;
    for (int s = 0; s < stages_; ++s) {
        const int k = static_cast<int>(std::count(layout.classOf.begin() + 1, layout.classOf.end(), s));
        stageSize_[s] = choose(left, k);
        size_ *= stageSize_[s];
        unrank_[s].resize(stageSize_[s]);
        // These sets count only the cells still free, numbered from 0, not the board's own cells;
        // cellsAt spreads them back over the board.
        for (unsigned set = 0; set < (1u << left); ++set)
            if (__builtin_popcount(set) == k)
                unrank_[s][bits_.colex[set]] = static_cast<std::uint16_t>(set);
        left -= k;
    }
    goal_ = indexOf(kCells - 1, cellsOf(solvedPosition()));
    // Rounded up to whole bytes; spare entries at the end keep the value 3 for good, so loops over
    // bytes must not take them for positions.
    data_.assign((size_ + 3) / 4, 0xFF);
}

std::uint64_t ClassTable::sizeOf(const ClassLayout& layout)
{
    // The constructor's product without its allocations: classes of 7 and 8 tiles give 16 * C(15,
    // 7) = 102,960 entries, or 25,740 bytes.
    std::uint64_t size = kCells;
    int left = kCells - 1;
    for (int s = 0; s + 1 < layout.classes(); ++s) {
        const int k = static_cast<int>(std::count(layout.classOf.begin() + 1, layout.classOf.end(), s));
        size *= choose(left, k);
        left -= k;
    }
    return size;
}

ClassCells ClassTable::cellsOf(const Position& position) const
{
    ClassCells cells{};
    for (int i = 0; i < kCells; ++i) {
        const int tile = position[i];
        if (tile != 0 && layout_.classOf[tile] < stages_)
            cells[layout_.classOf[tile]] |= static_cast<std::uint16_t>(1u << i);
    }
    return cells;
}

void ClassTable::cellsAt(std::uint64_t index, int& empty, ClassCells& cells) const
{
    std::array<std::uint64_t, 3> rank{};
    // The empty cell is the index's highest digit and the last stage its lowest, so ranks come off
    // in reverse. The sets are then placed in forward order, since each is numbered among the
    // cells the earlier ones left.
    for (int s = stages_ - 1; s >= 0; --s) {
        rank[s] = index % stageSize_[s];
        index /= stageSize_[s];
    }
    empty = static_cast<int>(index);
    unsigned remaining = 0xFFFFu & ~(1u << empty);
    cells = {};
    for (int s = 0; s < stages_; ++s) {
        cells[s] = static_cast<std::uint16_t>(bits_.scatter16(unrank_[s][rank[s]], remaining));
        remaining &= ~static_cast<unsigned>(cells[s]);
    }
}

bool ClassTable::build(const std::function<bool()>& stop)
{
    std::fill(data_.begin(), data_.end(), std::uint8_t{0xFF});
    set(goal_, 0);
    const auto& moves = fastMoves();
    const auto& matches = byteMatches();
    std::uint64_t seen = 1;
    std::uint64_t frontier = 1;
    for (int depth = 0; seen < size_ && frontier > 0; ++depth) {
        const int now = depth % 3;
        const int next = (depth + 1) % 3;
        // Early on, the few positions just reached are expanded (those of depth - 3,
        // depth - 6... share the remainder, but all their neighbours are long seen). Once
        // most are seen, each unseen one looks for a neighbour at `depth` instead: its
        // neighbours are at `depth` or further, so the remainder names them exactly.
        const bool backward = size_ - seen < 2 * frontier;
        const int wanted = backward ? kUnseen : now;
        std::uint64_t added = 0;
        for (std::uint64_t byte = 0; byte < data_.size(); ++byte) {
            // Asked once every 65,536 bytes, including at the start of each pass. A stop leaves
            // the table partly filled, and a later build starts afresh.
            if ((byte & 0xFFFF) == 0 && stop && stop())
                return false;
            unsigned hits = matches.of[data_[byte]][wanted];
            while (hits) {
                const int i = __builtin_ctz(hits);
                hits &= hits - 1;
                const std::uint64_t index = byte * 4 + static_cast<std::uint64_t>(i);
                if (index >= size_)
                    break;
                int empty = 0;
                ClassCells cells;
                cellsAt(index, empty, cells);
                const FastMoves& list = moves[empty];
                for (int m = 0; m < list.count; ++m) {
                    const FastMove& move = list.moves[m];
                    const ClassCells after{moved(cells[0], move), moved(cells[1], move), moved(cells[2], move)};
                    const std::uint64_t child = indexOf(move.cell, after);
                    if (!backward) {
                        // New entries get `next`, which differs from `now`, so nothing reached in
                        // this pass is expanded in it.
                        if (entry(child) == kUnseen) {
                            set(child, next);
                            ++added;
                        }
                    } else if (entry(child) == now) {
                        set(index, next);
                        ++added;
                        // One neighbour settles the distance; going on could count this entry
                        // twice in `added`.
                        break;
                    }
                }
            }
        }
        seen += added;
        frontier = added;
    }
    return true;
}

bool ClassTable::complete() const
{
    if (entry(goal_) != 0)
        return false;
    const auto& matches = byteMatches();
    const std::uint64_t whole = size_ / 4;
    for (std::uint64_t byte = 0; byte < whole; ++byte)
        if (matches.of[data_[byte]][kUnseen])
            return false;
    // The last partial byte is checked entry by entry, because its spare entries would look
    // unseen.
    for (std::uint64_t index = whole * 4; index < size_; ++index)
        if (entry(index) == kUnseen)
            return false;
    return true;
}

int ClassTable::distance(int empty, ClassCells cells) const
{
    // A picture at distance d > 0 has a neighbour at d - 1, and no neighbour but those
    // shares d - 1's remainder: following them counts d.
    std::uint64_t index = indexOf(empty, cells);
    int value = entry(index);
    int d = 0;
    const auto& moves = fastMoves();
    while (index != goal_ && value != kUnseen && d < 255) {
        // From distance 4, remainder 1, the walk looks for 0, 2, 1 and 0 in turn. Remainder 0
        // alone cannot end it, as distance 3 has it too; only goal_ does. An unseen entry returns
        // 0 without a step.
        const int want = (value + 2) % 3;
        const FastMoves& list = moves[empty];
        bool found = false;
        for (int m = 0; m < list.count && !found; ++m) {
            const FastMove& move = list.moves[m];
            const ClassCells after{moved(cells[0], move), moved(cells[1], move), moved(cells[2], move)};
            const std::uint64_t child = indexOf(move.cell, after);
            if (entry(child) == want) {
                found = true;
                index = child;
                empty = move.cell;
                cells = after;
                value = want;
            }
        }
        if (!found)
            break;
        ++d;
    }
    return d;
}

int ClassTable::estimate(const Position& position) const
{
    const auto emptyOf = [](const Position& p) {
        return static_cast<int>(std::find(p.begin(), p.end(), 0) - p.begin());
    };
    const Position other = transposed(position);
    // In a complete table neither distance exceeds the moves the position really needs, since
    // solving all the tiles also solves their classes. The larger of the two is therefore the
    // tighter lower bound, and one table serves both views.
    return std::max(distance(emptyOf(position), cellsOf(position)), distance(emptyOf(other), cellsOf(other)));
}

Position transposed(const Position& position)
{
    Position t{};
    // Each tile is renamed as well as moved. estimate searches the result for 0, so the empty cell
    // must still be 0 after renaming.
    for (int i = 0; i < kCells; ++i)
        t[transposedCell(i)] = static_cast<std::uint8_t>(transposedTile(position[i]));
    return t;
}

} // namespace core::solver
