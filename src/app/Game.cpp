// Games: the shuffle that starts one, and the menu item that starts and ends it.
#include "app/Chasi.h"
#include "app/Form1.h"
#include "app/Windows.h"
#include "desktop/Screen.h"
#include "platform/System.h"
#include "records/ShortestSearch.h"

#include <QCoreApplication>

namespace app {

// Starts and ends games by moving the tile panels directly, with GameRunning deciding which of the
// two NewClick does. Shuffle mixes by legal slides from the current position, so a solvable board
// stays solvable. Ending a game puts the tiles back home.
void TForm1::ArrangeSolved()
{
    for (int n = 1; n <= core::kTileCount; ++n) {
        const core::Pos home = core::homeOrigin(n, cellSize());
        TilePanels[n]->move(home.left, home.top);
    }
}

void TForm1::Shuffle()
{
    platform::Random::Randomize();
    const core::RandomSource random = platform::Random::source();
    const int parity = core::shuffleParity(random);
    for (int pass = 1; pass <= 100; ++pass) {
        // Read again on each pass, because the previous slide moved both the tiles and the empty
        // cell that the next target is chosen from.
        const core::CellGrid grid = RebuildCellGrid();
        const core::Cell target = core::shuffleTarget(pass, parity, {EmptyRow, EmptyCol}, random);
        ClickRow = static_cast<std::uint8_t>(target.row);
        ClickCol = static_cast<std::uint8_t>(target.col);
        const core::Run run = core::slideRun(grid, {EmptyRow, EmptyCol}, target);
        const bool horizontal = run.axis == core::Axis::Horizontal;
        const int extent = horizontal ? TileWidth : TileHeight;
        auto shift = [&](int distance, bool repaint) {
            const int d = run.direction * distance;
            for (int i = 0; i < run.length; ++i)
                shiftTile(run.tiles[i], horizontal ? d : 0, horizontal ? 0 : d, repaint);
        };
        // Two visible half steps; an odd extent's last pixel goes without a repaint.
        for (int half = 0; half < 2; ++half) {
            // An extent of 51 moves 25 + 25 and then 1; without that remainder the tiles would
            // drift off their cells over the passes.
            shift(extent / 2, true);
            platform::Screen::sync();
        }
        shift(extent - 2 * (extent / 2), false);
        repaint();
    }
    platform::Screen::sync();
}

void TForm1::ArrangePosition(const core::solver::Position& position)
{
    for (int cell = 0; cell < core::solver::kCells; ++cell) {
        // Tile 0 is the empty cell and has no panel to move.
        if (const int tile = position[cell]) {
            // Cells run from 0 in reading order: cell 6 becomes row 2, column 3.
            const core::Pos origin = core::cellOrigin({cell / 4 + 1, cell % 4 + 1}, cellSize());
            TilePanels[tile]->move(origin.left, origin.top);
        }
    }
    repaint();
    Check();
    boardChangedForScreenReaders();
}

void TForm1::NewClick(platform::MenuItem*)
{
    // The result is ignored: unlike a click on a tile, this command goes on after ending a replay.
    stopReplay();
    if (GameRunning) {
        Chasi->hide();
        ArrangeSolved();
        GameRunning = false;
        Shortest->gameEnded();
        New->Caption = QCoreApplication::translate("Form1", "Новая игра");
    } else {
        Shuffle();
        GameRunning = true;
        // Follows the shuffle, since the start to be searched exists only once the tiles have
        // settled.
        searchShortestOfThisStart();
        New->Caption = QCoreApplication::translate("Form1", "Закончить игру");
        Level = core::gameLevel(Style, PictShowNum, PictShowPart);
        // Showing the clock resets its time and move count, so coming last keeps the shuffle out
        // of the player's time.
        Chasi->show();
    }
    boardChangedForScreenReaders();
}

} // namespace app
