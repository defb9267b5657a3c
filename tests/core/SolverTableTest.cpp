// A table's bytes: read back as written, and refused whenever they are not.
#include "core/solver/ClassTable.h"
#include "core/solver/Moves.h"
#include "core/solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace core::solver;

namespace {

// A layout of a few thousand pictures: three classes of 1, 1 and 13 tiles.
ClassLayout tinyLayout()
{
    ClassLayout layout;
    // The index is the tile number and 0 stands for no tile. Everything goes to the last class
    // first, then the exceptions are set: tile 1 alone in class 0, tile 6 alone in class 1.
    layout.classOf.fill(2);
    layout.classOf[0] = 0;
    layout.classOf[1] = 0;
    layout.classOf[6] = 1;
    return layout;
}

// Four classes of 1, 1, 1 and 12 tiles: every stage of the ranking at work.
ClassLayout fourClassLayout()
{
    ClassLayout layout;
    // With tile 11 in a class of its own there are 16 × 15 × 14 × 13 = 43680 pictures, still few
    // enough to enumerate in a map.
    layout.classOf.fill(3);
    layout.classOf[0] = 0;
    layout.classOf[1] = 0;
    layout.classOf[6] = 1;
    layout.classOf[11] = 2;
    return layout;
}

// The pictures' distances by a breadth-first search of its own: cells hold class + 1,
// 0 for the empty cell, moved by the plain moves.
std::map<std::vector<std::uint8_t>, int> pictureDistances(const ClassLayout& layout)
{
    std::vector<std::uint8_t> solved(kCells);
    // The added 1 keeps class 0 apart from the empty cell's 0. In the tiny layout cell 0 holds 1,
    // cell 5 holds 2, the other tiles 3, and the last cell stays 0.
    for (int i = 0; i + 1 < kCells; ++i)
        solved[i] = static_cast<std::uint8_t>(layout.classOf[i + 1] + 1);
    std::map<std::vector<std::uint8_t>, int> distance{{solved, 0}};
    std::vector<std::vector<std::uint8_t>> frontier{solved};
    for (int d = 1; !frontier.empty(); ++d) {
        std::vector<std::vector<std::uint8_t>> next;
        for (const auto& p : frontier) {
            const int empty = static_cast<int>(std::find(p.begin(), p.end(), 0) - p.begin());
            for (const int cell : clicksFrom(empty, 4, 4)) {
                auto q = p;
                slide(q, 4, empty, cell);
                // The first insertion wins. As d grows by one per frontier, that is the shortest
                // distance, and later paths to the same picture change nothing.
                if (distance.emplace(q, d).second)
                    next.push_back(std::move(q));
            }
        }
        frontier = std::move(next);
    }
    return distance;
}

std::vector<std::uint8_t> smallBytes()
{
    // The table is built and serialized once; callers get a copy they may alter.
    static const std::vector<std::uint8_t> bytes = serialize(*buildSmallTable());
    return bytes;
}

} // namespace

TEST(SolverTable, DistancesMatchAPlainBreadthFirstSearch)
{
    for (const ClassLayout& layout : {tinyLayout(), fourClassLayout()}) {
        ClassTable table(layout);
        ASSERT_TRUE(table.build({}));
        const auto expected = pictureDistances(layout);
        // Every picture is reachable here although half of all boards are not: exchanging two
        // tiles of the same class flips the parity and leaves the picture as it was. So the search
        // must find exactly as many pictures as the table has entries.
        ASSERT_EQ(expected.size(), table.size());
        // The last class is not passed to the table, since it fills whatever cells the others and
        // the empty one leave.
        const int explicitClasses = layout.classes() - 1;
        for (const auto& [picture, distance] : expected) {
            // One mask per explicit class, with bit i set for cell i. The solved tiny picture
            // gives 1 for class 0 (cell 0), 32 for class 1 (cell 5) and 15 as the empty cell;
            // pictures holding 3 are skipped.
            ClassCells cells{};
            int empty = 0;
            for (int i = 0; i < kCells; ++i) {
                if (picture[i] == 0)
                    empty = i;
                else if (picture[i] <= explicitClasses)
                    cells[picture[i] - 1] |= static_cast<std::uint16_t>(1u << i);
            }
            ASSERT_EQ(table.distance(empty, cells), distance);
        }
    }
}

TEST(SolverTable, RoundTripKeepsEveryEntry)
{
    ClassTable tiny(tinyLayout());
    // 16 places for the empty cell, 15 for tile 1 and 14 for tile 6 make 3360. The 13 remaining
    // tiles look alike and add no factor.
    ASSERT_EQ(tiny.size(), 16u * 15 * 14);
    ASSERT_TRUE(tiny.build({}));
    ASSERT_TRUE(tiny.complete());
    const auto back = readTable(serialize(tiny));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->layout(), tinyLayout());
    // Both ends are given for both ranges, so a difference in length fails too.
    EXPECT_TRUE(std::equal(back->bytes().begin(), back->bytes().end(), tiny.bytes().begin(), tiny.bytes().end()));

    const auto small = readTable(smallBytes());
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(serialize(*small), smallBytes());
}

TEST(SolverTable, OnlyTheFullLayoutIsTakenForTheFullTable)
{
    // Shows that the bytes are sound, so the refusal below can come only from their layout.
    ASSERT_NE(readTable(smallBytes()), nullptr);
    EXPECT_EQ(deserialize(smallBytes()), nullptr);
}

TEST(SolverTable, DamagedTruncatedOrForeignBytesAreRefused)
{
    const std::vector<std::uint8_t> good = smallBytes();
    auto flipped = [&](std::size_t at) {
        auto b = good;
        // Flipping a bit always changes the byte, whatever it held, so the case cannot turn into
        // the good bytes by chance.
        b[at] ^= 0x10;
        return b;
    };
    auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + size); };
    auto grown = good;
    grown.push_back(0);
    auto otherVersion = good;
    // This must differ from what serialize writes at that place. If the format ever came to hold 2
    // there, the bytes would equal the good ones and the case would fail.
    otherVersion[8] = 2;
    const std::vector<std::vector<std::uint8_t>> bad{
        flipped(0),                  // the magic
        flipped(good.size() / 2),    // an entry
        flipped(good.size() - 1),    // the checksum
        flipped(14),                 // the layout
        otherVersion,
        cut(good.size() - 1),
        cut(30),
        cut(0),
        grown,
    };
    // The number printed on failure is the place in the list above, counted from 0: case 4 is the
    // other version.
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_EQ(readTable(bad[i]), nullptr) << "case " << i;
}

TEST(SolverTable, UnfinishedTableIsRefusedEvenWithItsChecksum)
{
    ClassTable unbuilt(tinyLayout()); // every entry still unseen
    EXPECT_FALSE(unbuilt.complete());
    // Nothing was altered after serializing, so the refusal has to come from the unseen entries
    // and not from damage.
    EXPECT_EQ(readTable(serialize(unbuilt)), nullptr);
}

TEST(SolverTable, BuildStopsWhenAsked)
{
    int asked = 0;
    // The answers are false, false, true: the build gives up at the third poll and returns no
    // table.
    EXPECT_EQ(buildFullTable([&] { return ++asked > 2; }), nullptr);
    // An exact count, so polling on after a stop would fail as well.
    EXPECT_EQ(asked, 3);
}

TEST(SolverTable, OnlyOwnTablesAreWritten)
{
    // A valid table for the search, but not one with entries to write; serialize answers with no
    // bytes instead of failing.
    struct Zero final : PatternTable {
        int estimate(const Position&) const override { return 0; }
    };
    EXPECT_TRUE(serialize(Zero()).empty());
}
