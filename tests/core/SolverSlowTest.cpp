// The full table, which takes a quarter of a minute to build and 38 MB: held to the
// breadth-first distances, its bytes read back, and its answers against the small table's.
#include "SolverFixture.h"

#include "core/Game.h"
#include "core/solver/ClassTable.h"
#include "core/solver/Solver.h"

#include <gtest/gtest.h>

#include <random>

using namespace core::solver;
using solver_test::distancesTo10;
using solver_test::replaysToSolved;
using solver_test::unpacked;

namespace {

const PatternTable& fullTable()
{
    // Built on first use and shared by the tests of this process, as the build is too slow to
    // repeat. The empty argument passes no stop condition.
    static const std::unique_ptr<PatternTable> table = buildFullTable({});
    return *table;
}

// A start as the game shuffles it, cut short after `passes` slides so that the small
// table solves it in a second or so.
Position shuffled(std::mt19937_64& engine, int passes)
{
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // The source holds references to the local distribution and the caller's engine, so it must
    // not outlive this call. Drawing advances the engine, which makes successive calls give
    // different starts.
    const core::RandomSource random = [&] { return uniform(engine); };
    Position p = solvedPosition();
    core::Cell empty{4, 4};
    const int parity = core::shuffleParity(random);
    for (int pass = 1; pass <= passes; ++pass) {
        const core::Cell target = core::shuffleTarget(pass, parity, empty, random);
        // Cells of the game count rows and columns from 1, the solver's from 0: {4, 4} becomes 15
        // and {2, 3} becomes 6.
        p = click(p, (target.row - 1) * 4 + (target.col - 1));
        // The clicked cell is the one left empty. The next target is chosen from it, so this has
        // to stay in step with p.
        empty = target;
    }
    return p;
}

} // namespace

TEST(SolverFullTable, CompleteAndNeverAboveTheDistance)
{
    // The cast to a reference throws if the full table is of another kind, which fails the test as
    // well.
    ASSERT_TRUE(dynamic_cast<const ClassTable&>(fullTable()).complete());
    // The estimate serves as a lower bound. One above the true distance could make the search pass
    // over a shortest answer.
    for (const auto& [key, distance] : distancesTo10().of)
        ASSERT_LE(fullTable().estimate(unpacked(key)), distance) << "at distance " << distance;
}

TEST(SolverFullTable, SolvesPositionsAtDistanceTen)
{
    const auto& level = distancesTo10().atDepth[10];
    for (std::size_t i = 0; i < level.size(); i += 7) {
        const Result r = solve(unpacked(level[i]), fullTable());
        // Equal lower and upper bounds mean the length is proven, not merely found.
        ASSERT_EQ(r.bounds, (Bounds{10, 10}));
        ASSERT_TRUE(replaysToSolved(unpacked(level[i]), r.clicks, 10));
    }
}

TEST(SolverFullTable, BytesReadBackAsWritten)
{
    const std::vector<std::uint8_t> bytes = serialize(fullTable());
    const auto back = deserialize(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(serialize(*back), bytes);
}

TEST(SolverFullTable, FarStartsSolvedInFull)
{
    struct Case {
        Position start;
        int moves;
    };
    // Lengths count clicks, not tiles shifted. The third start is also farStart() in the search
    // tests, and its 36 backs their kFarStartMoves.
    const Case cases[] = {
        {{8, 0, 6, 5, 12, 11, 14, 13, 7, 3, 10, 4, 15, 9, 1, 2}, 40},
        {{0, 11, 9, 13, 12, 15, 10, 14, 3, 7, 6, 2, 4, 8, 5, 1}, 39},
        {{15, 11, 14, 12, 8, 10, 13, 9, 7, 6, 5, 4, 0, 3, 1, 2}, 36},
        {{0, 12, 9, 13, 15, 11, 10, 14, 3, 7, 2, 5, 4, 8, 6, 1}, 37},
        {{0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 30},
    };
    for (const Case& c : cases) {
        const Result r = solve(c.start, fullTable());
        EXPECT_EQ(r.bounds, (Bounds{c.moves, c.moves}));
        EXPECT_TRUE(replaysToSolved(c.start, r.clicks, c.moves));
    }
}

TEST(SolverFullTable, ShuffledStartsGetTheSmallTablesLengths)
{
    const std::unique_ptr<PatternTable> small = buildSmallTable();
    // The seed fixes the engine's numbers, but the standard leaves the distribution's method open,
    // so starts may differ between libraries. That is why the two tables are compared with each
    // other and no lengths are written down.
    std::mt19937_64 engine(7);
    for (int i = 0; i < 12; ++i) {
        // Each slide can be undone by one click, so no start is more than 24 clicks from solved.
        const Position p = shuffled(engine, 24);
        const Result full = solve(p, fullTable());
        ASSERT_TRUE(full.bounds.proven());
        EXPECT_TRUE(replaysToSolved(p, full.clicks, full.bounds.lower));
        EXPECT_LE(fullTable().estimate(p), full.bounds.lower);
        EXPECT_EQ(solve(p, *small).bounds, full.bounds) << "start " << i;
    }
}
