/*
 * Checks the rules of a game that need no window: its level, when hints show and how the shuffle
 * picks its next slide. Tables cover the first two case by case. The shuffle is tested once with a
 * seeded generator over many passes, for what must hold on any draw, and once with chosen draws,
 * for the exact result.
 */
#include "core/Game.h"

#include <gtest/gtest.h>
#include <random>

using namespace core;

TEST(Game, LevelRule)
{
    struct Case { int style, num, part, level; };
    const Case cases[] = {
        {StyleStandard, 4, 0, 1}, {StyleStandard, 1, 2, 1},
        {StylePicture, 4, 0, 3},  {StyleDesktop, 4, 0, 3},
        {StylePicture, 4, 1, 2},  {StyleDesktop, 4, 3, 2},
        {StylePicture, 0, 0, 1},  {StyleDesktop, 0, 3, 1},
        {StylePicture, 1, 0, 2},  {StylePicture, 7, 0, 2},
    };
    // The standard style is level 1 whatever the other numbers are. In the other two styles num 0
    // gives 1, num 4 with part 0 gives 3, and the remaining rows give 2.
    for (const Case& c : cases)
        EXPECT_EQ(gameLevel(c.style, c.num, c.part), c.level) << c.style << " " << c.num << " " << c.part;
}

TEST(Game, HintVisibilityOverEveryModeAndState)
{
    // For each mode: in place & hovered, in place only, hovered only, neither.
    struct Case { int mode; bool shown[4]; };
    const Case cases[] = {
        {0, {true, true, true, true}},
        {1, {true, false, true, false}},
        {2, {true, true, false, false}},
        {3, {true, true, true, false}},
        {4, {false, false, false, false}},
        {5, {false, false, false, false}},
        {-1, {false, false, false, false}},
        {1000, {false, false, false, false}},
    };
    // The four calls must keep the order of the shown columns. Modes outside 0 to 3 hide the hint
    // in every state.
    for (const Case& c : cases) {
        EXPECT_EQ(hintShown(c.mode, true, true), c.shown[0]) << c.mode;
        EXPECT_EQ(hintShown(c.mode, true, false), c.shown[1]) << c.mode;
        EXPECT_EQ(hintShown(c.mode, false, true), c.shown[2]) << c.mode;
        EXPECT_EQ(hintShown(c.mode, false, false), c.shown[3]) << c.mode;
    }
}

TEST(Game, ShuffleTargetsAlternateAxesAndNeverHitTheEmptyCell)
{
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const RandomSource random = [&] { return uniform(engine); };
    // Parity decides which axis goes first: pass 1 is vertical with parity 0 and horizontal with
    // parity 1.
    for (int parity : {0, 1}) {
        Cell empty{4, 4};
        for (int pass = 1; pass <= 100; ++pass) {
            const Cell target = shuffleTarget(pass, parity, empty, random);
            // A target equal to the empty cell would be a pass in which nothing slides.
            EXPECT_NE(target, empty);
            const bool vertical = (parity + pass) % 2 == 1;
            if (vertical)
                EXPECT_EQ(target.col, empty.col);
            else
                EXPECT_EQ(target.row, empty.row);
            EXPECT_GE(target.row, 1);
            EXPECT_LE(target.row, 4);
            EXPECT_GE(target.col, 1);
            EXPECT_LE(target.col, 4);
            empty = target; // the slide leaves the empty cell where the target was
        }
    }
}

TEST(Game, ShuffleDrawsAgainUntilTheTargetDiffers)
{
    // 0.99 -> row 4 (the empty row), 0.0 -> row 1.
    std::vector<double> draws{0.99, 0.99, 0.0};
    size_t next = 0;
    const RandomSource random = [&] { return draws[next++]; };
    EXPECT_EQ(shuffleTarget(1, 0, {4, 4}, random), (Cell{1, 4})); // parity 0, pass 1: vertical
    // Exactly three draws: the two that land on the empty row are thrown away, and the third is
    // taken.
    EXPECT_EQ(next, 3u);
    EXPECT_EQ(shuffleParity([] { return 0.49; }), 0);
    EXPECT_EQ(shuffleParity([] { return 0.5; }), 1);
}
