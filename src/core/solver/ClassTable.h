#pragma once
// A pattern table over a relabelling of the tiles into a few classes: a position is seen
// only as which class stands on each cell and where the empty cell is. The distance of
// that picture to the solved one, by breadth-first search with the game's own moves, is a
// lower bound of the real distance, whatever the classes: every real solution is also a
// solution of the picture. One table is one search, so a move that shifts tiles of three
// classes at once is still counted once (tables of separate tile groups added together
// would count it up to three times and overestimate).
//
// Each entry keeps the distance mod 3 in two bits (3 while unseen). A neighbour's distance
// differs by at most one, so a search that knows the exact distance of a position reads
// each neighbour's exact distance from the remainder.
#include "core/solver/Solver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace core::solver {

struct ClassLayout {
    // The class of tile n at index n (1..15), counted from 0 up with none skipped; index 0
    // (the empty cell, always told apart exactly) is unused and 0.
    std::array<std::uint8_t, kCells> classOf{};

    int classes() const;
    bool valid() const; // 1 to 4 classes, none empty
    bool operator==(const ClassLayout&) const = default;
};

// The cells of each class but the last (whose cells are the rest), bit i for cell i.
using ClassCells = std::array<std::uint16_t, 3>;

// Bit gathering and the rank of a set of bits, by tables: portable and as fast as the
// processor's own instructions for 16 bits.
struct BitTables {
    std::uint8_t gather[256][256]; // [mask][bits]: the bits of `bits` under `mask`, packed low
    std::uint8_t scatter[256][256]; // [mask][bits]: the low bits spread onto `mask`'s places
    std::uint8_t count[256];
    std::uint16_t colex[1 << 16]; // the rank of a set among the sets of its size, smallest first

    unsigned gather16(unsigned bits, unsigned mask) const
    {
        return gather[mask & 255][bits & 255] | gather[mask >> 8][(bits >> 8) & 255] << count[mask & 255];
    }
    unsigned scatter16(unsigned bits, unsigned mask) const
    {
        const unsigned low = count[mask & 255];
        return scatter[mask & 255][bits & ((1u << low) - 1)] | scatter[mask >> 8][(bits >> low) & 255] << 8;
    }
};
const BitTables& bitTables();

class ClassTable final : public PatternTable {
public:
    static constexpr int kUnseen = 3;

    // All entries unseen; the layout must be valid.
    explicit ClassTable(const ClassLayout& layout);
    static std::uint64_t sizeOf(const ClassLayout& layout);

    const ClassLayout& layout() const { return layout_; }
    std::uint64_t size() const { return size_; }
    std::span<const std::uint8_t> bytes() const { return data_; }
    std::span<std::uint8_t> bytes() { return data_; }

    // Breadth-first search from the solved picture; false when `stop` ended it early.
    bool build(const std::function<bool()>& stop);
    // Every entry seen and the solved picture at 0: a table a search can rely on.
    bool complete() const;

    ClassCells cellsOf(const Position& position) const;
    std::uint64_t indexOf(int empty, const ClassCells& cells) const
    {
        unsigned remaining = 0xFFFFu & ~(1u << empty);
        std::uint64_t index = static_cast<std::uint64_t>(empty);
        for (int s = 0; s < stages_; ++s) {
            index = index * stageSize_[s] + bits_.colex[bits_.gather16(cells[s], remaining)];
            remaining &= ~static_cast<unsigned>(cells[s]);
        }
        return index;
    }
    int entry(std::uint64_t index) const { return (data_[index >> 2] >> (2 * (index & 3))) & 3; }

    // The exact distance of a picture, by walking down the table to the solved one.
    int distance(int empty, ClassCells cells) const;
    // The larger of the distances of the position and of its transposition.
    int estimate(const Position& position) const override;

private:
    void set(std::uint64_t index, int value)
    {
        std::uint8_t& byte = data_[index >> 2];
        const int shift = static_cast<int>(2 * (index & 3));
        byte = static_cast<std::uint8_t>((byte & ~(3 << shift)) | (value << shift));
    }
    void cellsAt(std::uint64_t index, int& empty, ClassCells& cells) const;

    ClassLayout layout_;
    const BitTables& bits_;
    int stages_ = 0;
    std::array<std::uint64_t, 3> stageSize_{};
    std::array<std::vector<std::uint16_t>, 3> unrank_; // a stage's rank to its packed cells
    std::uint64_t size_ = 0;
    std::uint64_t goal_ = 0;
    std::vector<std::uint8_t> data_;
};

// A table of any layout from the bytes serialize() wrote, or nullptr for bytes that are
// damaged, truncated or of another version; deserialize() takes the full layout's alone.
std::unique_ptr<ClassTable> readTable(std::span<const std::uint8_t> bytes);

// The transposed position: cell (row, col) gets the tile of (col, row), renumbered so
// that the solved position stays solved.
Position transposed(const Position& position);

} // namespace core::solver
