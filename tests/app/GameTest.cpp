// Starting, scrambling and ending a game.
#include "GameFixture.h"

#include <set>

using Game = GameFixture;

namespace {

bool everyTileOnACellOrigin(const core::TilePositions& tiles, core::CellSize size)
{
    std::set<std::pair<int, int>> cells;
    for (const core::Pos& p : tiles) {
        const core::Cell c = core::cellOf(p, size);
        if (core::cellOrigin(c, size) != p || c.row < 1 || c.row > 4 || c.col < 1 || c.col > 4)
            return false;
        cells.insert({c.row, c.col});
    }
    return cells.size() == 15;
}

} // namespace

TEST_F(Game, NewGameScramblesShowsTheClockAndEndGameRestoresTheOrder)
{
    form->NewClick(form->New);
    EXPECT_TRUE(app::GameRunning);
    EXPECT_EQ(form->New->Caption, QStringLiteral("Закончить игру"));
    EXPECT_TRUE(chasi->isVisible());
    EXPECT_EQ(form->Level, 1);
    EXPECT_NE(positions(), core::solvedPositions({50, 50}));
    EXPECT_TRUE(everyTileOnACellOrigin(positions(), {50, 50}));
    EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("0")); // the shuffle counts no moves
    EXPECT_TRUE(beeps().empty());

    form->Check();
    EXPECT_FALSE(form->Solved);
    form->NewClick(form->New);
    EXPECT_FALSE(app::GameRunning);
    EXPECT_EQ(form->New->Caption, QStringLiteral("Новая игра"));
    EXPECT_FALSE(chasi->isVisible());
    EXPECT_FALSE(chasi->Timer1->Enabled());
    EXPECT_EQ(positions(), core::solvedPositions({50, 50}));
    EXPECT_FALSE(form->Solved); // brought up to date only by the next check
    form->Check();
    EXPECT_TRUE(form->Solved);
}

TEST_F(Game, TheShuffleReplaysExactlyFromTheSameRandomSource)
{
    auto shuffleWithSeed = [&](unsigned seed) {
        std::mt19937 engine(seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        platform::Random::setSourceForTests([&] { return uniform(engine); });
        form->ArrangeSolved();
        form->Shuffle();
        return positions();
    };
    const auto first = shuffleWithSeed(99);
    EXPECT_EQ(shuffleWithSeed(99), first);
    EXPECT_NE(shuffleWithSeed(100), first);
}

TEST_F(Game, ShuffleStartsFromTheCurrentArrangement)
{
    // Parity 0 (first slide vertical), then targets cycling through rows or columns 1..4.
    auto shuffleScripted = [&] {
        int next = 0;
        platform::Random::setSourceForTests([&next] {
            const double draws[] = {0.0, 0.3, 0.6, 0.9};
            return next++ == 0 ? 0.1 : draws[(next - 2) % 4];
        });
        form->Shuffle();
        return positions();
    };
    const auto fromSolved = shuffleScripted();
    form->ArrangeSolved();
    clickTile(15); // the empty cell is now at row 4, column 3
    const auto fromMoved = shuffleScripted();
    EXPECT_NE(fromMoved, fromSolved);
    EXPECT_TRUE(everyTileOnACellOrigin(fromMoved, {50, 50}));
}

TEST_F(Game, OddCellExtentsEndEveryShufflePassOnACellOrigin)
{
    for (int n = 1; n <= 15; ++n)
        form->TilePanels[n]->resize(75, 75);
    form->TileWidth = 75;
    form->TileHeight = 75;
    form->setClientSize(4 * 75 + 8, 4 * 75 + 8);
    form->ArrangeSolved();
    form->Shuffle();
    EXPECT_TRUE(everyTileOnACellOrigin(positions(), {75, 75}));
}

TEST_F(Game, LevelIsFixedWhenTheGameStarts)
{
    // The hints of level 3 count only outside the standard style.
    form->PictShowNum = 4;
    form->PictShowPart = 0;
    form->NewClick(form->New);
    EXPECT_EQ(form->Level, 1);
    form->Style = core::StylePicture; // a change during the game keeps its level
    clickTile(1);
    EXPECT_EQ(form->Level, 1);
    form->NewClick(form->New); // end
    form->NewClick(form->New); // a new game takes the style and hints of now
    EXPECT_EQ(form->Level, 3);
}

TEST_F(Game, SolvingWithoutAGameIsNoWin)
{
    clickTile(15);
    clickTile(15);
    EXPECT_TRUE(form->Solved);
    EXPECT_EQ(chasi->Hod->caption(), QStringLiteral("2"));
    EXPECT_TRUE(beeps().empty());
}
