// The search held to breadth-first distances, its answers replayed, and its stop.
#include "SolverFixture.h"

#include "core/solver/Solver.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace core::solver;
using solver_test::distancesTo10;
using solver_test::replaysToSolved;
using solver_test::unpacked;

namespace {

const PatternTable& smallTable()
{
    static const std::unique_ptr<PatternTable> table = buildSmallTable();
    return *table;
}

// A table of another kind: the moves each row and column needs, a third of their
// Manhattan distance rounded up (one move shifts at most three tiles one cell each).
class ThirdOfManhattan final : public PatternTable {
public:
    int estimate(const Position& p) const override
    {
        int sum = 0;
        for (int i = 0; i < kCells; ++i)
            if (p[i] != 0)
                sum += std::abs(i / 4 - (p[i] - 1) / 4) + std::abs(i % 4 - (p[i] - 1) % 4);
        return (sum + 2) / 3;
    }
};

// A start 36 moves from solved (as the full table proves): the small table takes
// seconds over it.
constexpr int kFarStartMoves = 36;
Position farStart()
{
    return {15, 11, 14, 12, 8, 10, 13, 9, 7, 6, 5, 4, 0, 3, 1, 2};
}

} // namespace

TEST(SolverSearch, SmallTableNeverAboveTheDistance)
{
    const auto& d = distancesTo10();
    for (const auto& [key, distance] : d.of) {
        const int h = smallTable().estimate(unpacked(key));
        ASSERT_LE(h, distance) << "at distance " << distance;
    }
    EXPECT_EQ(smallTable().estimate(solvedPosition()), 0);
}

TEST(SolverSearch, SolvesSampledPositionsInTheirDistance)
{
    const auto& d = distancesTo10();
    for (int depth = 0; depth <= 10; ++depth) {
        const auto& level = d.atDepth[depth];
        const std::size_t stride = level.size() / 200 + 1;
        for (std::size_t i = 0; i < level.size(); i += stride) {
            const Position p = unpacked(level[i]);
            const Result r = solve(p, smallTable());
            ASSERT_TRUE(r.bounds.proven());
            ASSERT_EQ(r.bounds.lower, depth);
            ASSERT_TRUE(replaysToSolved(p, r.clicks, depth));
        }
    }
}

TEST(SolverSearch, AnyTableKindGivesTheSameLengths)
{
    const auto& level = distancesTo10().atDepth[8];
    const ThirdOfManhattan manhattan;
    for (std::size_t i = 0; i < level.size(); i += level.size() / 20) {
        const Position p = unpacked(level[i]);
        const Result r = solve(p, manhattan);
        ASSERT_EQ(r.bounds, (Bounds{8, 8}));
        EXPECT_TRUE(replaysToSolved(p, r.clicks, 8));
    }
}

TEST(SolverSearch, ProgressTellsEachBoundOnce)
{
    const Position p = unpacked(distancesTo10().atDepth[10][7]);
    std::vector<Bounds> told;
    const Result r = solve(p, ThirdOfManhattan(), {}, [&](const Bounds& b) { told.push_back(b); });
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), (Bounds{10, 10}));
    EXPECT_EQ(r.bounds, told.back());
    for (std::size_t i = 1; i + 1 < told.size(); ++i)
        EXPECT_GT(told[i].lower, told[i - 1].lower);
}

TEST(SolverSearch, StopEndsTheSearchWithSoundBounds)
{
    // Stopped at once, then after a few polls: what comes back never claims too much.
    ASSERT_TRUE(solvable(farStart()));
    for (const int polls : {1, 3, 20}) {
        int asked = 0;
        const Result r = solve(farStart(), smallTable(), [&] { return ++asked >= polls; });
        EXPECT_GE(asked, polls);
        EXPECT_FALSE(r.bounds.proven());
        EXPECT_GE(r.bounds.lower, smallTable().estimate(farStart()));
        EXPECT_LE(r.bounds.lower, kFarStartMoves);
        if (r.bounds.upper) {
            EXPECT_TRUE(replaysToSolved(farStart(), r.clicks, *r.bounds.upper));
        }
    }
}

TEST(SolverSearch, UnsolvableStartEndsAtOnce)
{
    Position swapped = solvedPosition();
    std::swap(swapped[0], swapped[1]);
    const Result r = solve(swapped, smallTable());
    EXPECT_FALSE(r.bounds.upper);
    EXPECT_TRUE(r.clicks.empty());
}

TEST(SolverSearch, SolvedStartNeedsNoClick)
{
    const Result r = solve(solvedPosition(), smallTable(), [] { return true; });
    EXPECT_EQ(r.bounds, (Bounds{0, 0}));
    EXPECT_TRUE(r.clicks.empty());
}
