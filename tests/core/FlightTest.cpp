/*
 * Checks the arithmetic of a flight: its random starting values, the bounce at the screen's edges
 * and the return to a target in nine ticks. Position, velocity and tick go in as arguments and the
 * next value comes back, so a test that spans several ticks feeds each result into the next call.
 * Chance comes in through a RandomSource, which lets fixed draws reach the exact ends of a range.
 */
#include "core/Flight.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

using namespace core;

namespace {
// A random source that hands out the given numbers in turn.
RandomSource sequence(std::vector<double> values)
{
    // The position sits behind a shared pointer so that copies of the source continue one sequence
    // instead of starting over. A draw beyond the given values makes at() throw, which fails the
    // test.
    auto at = std::make_shared<std::size_t>(0);
    return [values = std::move(values), at] { return values.at((*at)++); };
}
} // namespace

TEST(Flight, RandomDrawsCoverTheirRangesEvenly)
{
    EXPECT_EQ(flightVelocity(sequence({0.0, 0.9999999})), (Velocity{-20, 20}));
    // Zero is one of 41 equally likely speeds: its share runs from 20/41 up to just below 21/41,
    // and both ends must give 0.
    EXPECT_EQ(flightVelocity(sequence({20.0 / 41, 21.0 / 41 - 1e-9})), (Velocity{0, 0}));
    EXPECT_EQ(flightStartTile(sequence({0.0})), 1);
    EXPECT_EQ(flightStartTile(sequence({0.9999999})), 15);
    EXPECT_EQ(flightColour(sequence({0.0})), -28);
    // The range has over fifty million values, so 0.9999999 would stop about five short of the
    // last one.
    EXPECT_EQ(flightColour(sequence({0.99999999999})), 50331646);
}

TEST(Flight, BounceRule)
{
    const Extent screen{1024, 768};
    const Extent tile{50, 50};
    struct Case {
        const char* what;
        Pos at;
        Velocity v;
        FlightStep expected;
    };
    const Case cases[] = {
        {"still", {300, 200}, {0, 0}, {{300, 200}, {0, 0}}},
        {"free flight", {300, 200}, {-7, 13}, {{293, 213}, {-7, 13}}},
        {"left edge turns and moves the same tick", {5, 200}, {-20, 0}, {{25, 200}, {20, 0}}},
        {"landing exactly on the left edge", {20, 200}, {-20, 3}, {{0, 203}, {-20, 3}}},
        {"top edge", {300, 4}, {2, -5}, {{302, 9}, {2, 5}}},
        {"right edge", {970, 200}, {5, 1}, {{965, 201}, {-5, 1}}},
        {"touching the right edge is inside", {964, 700}, {10, 18}, {{974, 718}, {10, 18}}},
        {"bottom edge", {10, 710}, {1, 9}, {{11, 701}, {1, -9}}},
        {"corner", {2, 2}, {-3, -3}, {{5, 5}, {3, 3}}},
    };
    // A step that would leave the screen reverses that axis and moves at once with the new sign:
    // from 970, 970 + 5 + 50 = 1025 exceeds 1024, so x becomes 965.
    for (const Case& c : cases)
        EXPECT_EQ(bounce(c.at, tile, c.v, screen), c.expected) << c.what;
}

TEST(Flight, AWindowBeyondTheBottomOrRightEdgeShakesInPlace)
{
    const Extent screen{1024, 768};
    // Wider and taller than the room it has left: every step leaves the screen.
    FlightStep s{{1000, 740}, {6, -4}};
    std::vector<Pos> seen;
    for (int tick = 0; tick < 6; ++tick) {
        s = bounce(s.at, {50, 50}, s.velocity, screen);
        seen.push_back(s.at);
    }
    // Both axes turn on each tick: 1000 + 6 + 50 and 994 - 6 + 50 both exceed 1024, so x only
    // swaps between 994 and 1000.
    EXPECT_EQ(seen, (std::vector<Pos>{{994, 744}, {1000, 740}, {994, 744}, {1000, 740}, {994, 744}, {1000, 740}}));
}

TEST(Flight, ReturnReachesTheTargetAtTheNinthTickFromAnyStart)
{
    std::mt19937 engine(7);
    std::uniform_int_distribution<int> coordinate(-3000, 3000);
    for (int trial = 0; trial < 2000; ++trial) {
        const int target = coordinate(engine);
        int at = coordinate(engine);
        int previousGap = std::abs(at - target);
        for (int tick = 1; tick <= 8; ++tick) {
            at = returnCoordinate(at, target, tick);
            const int gap = std::abs(at - target);
            // An equal gap is allowed because a short distance can be cut to no move at all.
            ASSERT_LE(gap, previousGap) << "never moves away, trial " << trial;
            previousGap = gap;
        }
        // The last tick has to cover whatever the rounding of the first eight left over.
        ASSERT_EQ(returnCoordinate(at, target, 9), target) << "trial " << trial;
    }
    // The first tick goes a ninth of the way, cut toward zero.
    EXPECT_EQ(returnCoordinate(100, 10, 1), 90);
    EXPECT_EQ(returnCoordinate(10, 100, 1), 20);
    EXPECT_EQ(returnCoordinate(-8, 0, 1), -8);
}

TEST(Flight, ReturnColourEndsOnTheNumberFontsColour)
{
    // Read as a signed number this is negative, so subtracting a small positive colour wraps round
    // to a large positive distance.
    const std::uint32_t windowText = 0x80000008;
    struct Case {
        std::uint32_t number;
        int tick;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {windowText, 1, windowText},      // the default number font: its colour from the start
        {0x000000FF, 9, 0x000000FF},      // any colour at the last move
        {0x00FF0000, 9, 0x00FF0000},
        {0x80000012, 9, 0x80000012},
        // Wrap-around: 0x80000008 - 0xFF = 0x7FFFFF09, a ninth of it is 238 609 266.
        {0x000000FF, 1, 0x80000008u - 238609266u},
        // A negative distance: 0x80000008 - 0x80000010 = -8, an eighth at tick 2 is -1.
        {0x80000010, 2, 0x80000009},
    };
    for (const Case& c : cases)
        EXPECT_EQ(returnColour(windowText, c.number, c.tick), c.expected) << std::hex << c.number << " tick " << c.tick;
}
