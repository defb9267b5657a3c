// A table's bytes: read back as written, and refused whenever they are not.
#include "core/solver/ClassTable.h"
#include "core/solver/Solver.h"

#include <gtest/gtest.h>

using namespace core::solver;

namespace {

// A layout of a few thousand pictures: three classes of 1, 1 and 13 tiles.
ClassLayout tinyLayout()
{
    ClassLayout layout;
    layout.classOf.fill(2);
    layout.classOf[0] = 0;
    layout.classOf[1] = 0;
    layout.classOf[6] = 1;
    return layout;
}

std::vector<std::uint8_t> smallBytes()
{
    static const std::vector<std::uint8_t> bytes = serialize(*buildSmallTable());
    return bytes;
}

} // namespace

TEST(SolverTable, RoundTripKeepsEveryEntry)
{
    ClassTable tiny(tinyLayout());
    ASSERT_EQ(tiny.size(), 16u * 15 * 14);
    ASSERT_TRUE(tiny.build({}));
    ASSERT_TRUE(tiny.complete());
    const auto read = deserialize(serialize(tiny));
    ASSERT_NE(read, nullptr);
    const auto& back = dynamic_cast<const ClassTable&>(*read);
    EXPECT_EQ(back.layout(), tinyLayout());
    EXPECT_TRUE(std::equal(back.bytes().begin(), back.bytes().end(), tiny.bytes().begin(), tiny.bytes().end()));

    const auto small = deserialize(smallBytes());
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(serialize(*small), smallBytes());
}

TEST(SolverTable, DamagedTruncatedOrForeignBytesAreRefused)
{
    const std::vector<std::uint8_t> good = smallBytes();
    auto flipped = [&](std::size_t at) {
        auto b = good;
        b[at] ^= 0x10;
        return b;
    };
    auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + size); };
    auto grown = good;
    grown.push_back(0);
    auto otherVersion = good;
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
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_EQ(deserialize(bad[i]), nullptr) << "case " << i;
}

TEST(SolverTable, UnfinishedTableIsRefusedEvenWithItsChecksum)
{
    ClassTable unbuilt(tinyLayout()); // every entry still unseen
    EXPECT_FALSE(unbuilt.complete());
    EXPECT_EQ(deserialize(serialize(unbuilt)), nullptr);
}

TEST(SolverTable, BuildStopsWhenAsked)
{
    int asked = 0;
    EXPECT_EQ(buildFullTable([&] { return ++asked > 2; }), nullptr);
    EXPECT_EQ(asked, 3);
}

TEST(SolverTable, OnlyOwnTablesAreWritten)
{
    struct Zero final : PatternTable {
        int estimate(const Position&) const override { return 0; }
    };
    EXPECT_TRUE(serialize(Zero()).empty());
}
