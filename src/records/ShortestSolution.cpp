// The shortest solution of each game: its start searched from the moment the shuffle
// ends, told in its window, and shown on the board once the game is over.
#include "app/Form1.h"
#include "app/Windows.h"
#include "records/Reshenie.h"
#include "records/ShortestSearch.h"

namespace app {

void TForm1::searchShortestOfThisStart()
{
    const std::optional<core::solver::Position> start = core::solver::positionOf(tilePositions(), cellSize());
    if (!start || !core::solver::solvable(*start)) {
        Shortest->gameEnded();
        return;
    }
    if (!Shortest->OnChange)
        Shortest->OnChange = [] {
            if (Reshenie)
                Reshenie->FillTexts();
        };
    Shortest->gameStarted(*start);
}

void TForm1::KratchClick(platform::MenuItem*)
{
    ensureReshenie();
    Reshenie->ShowBesideBoard();
}

void TForm1::ShowShortestAfterWin()
{
    if (GameRunning || !Shortest->last().playerMoves)
        return;
    ensureReshenie();
    Reshenie->ShowAfterWin();
}

void TForm1::ReplayMove(int cell)
{
    const core::CellGrid grid = RebuildCellGrid();
    const core::Run run = core::slideRun(grid, {EmptyRow, EmptyCol}, {cell / 4 + 1, cell % 4 + 1});
    if (run.axis == core::Axis::None)
        return;
    SlideRun(run);
    Check();
}

bool TForm1::stopReplay()
{
    if (!Reshenie || !Reshenie->Replaying())
        return false;
    Reshenie->StopReplay();
    return true;
}

} // namespace app
