#pragma once
// The shortest-solution window: for the last game, the shortest number of moves from
// its start (or what the search has proven so far) beside the player's own, and the
// shortest solution shown on the board once the game is over.
#include "core/solver/Solver.h"
#include "forms/ReshenieLayout.h"
#include "platform/Form.h"

#include <vector>

namespace records {

class TReshenie : public platform::Form, public forms::TReshenieLayout {
public:
    TReshenie();
    // Gone with the program: a replay under way stops where it is, the board left as it stands.
    ~TReshenie() override;

    // The texts and the button from the search's last game and the board.
    void FillTexts();
    void PokazClick();

    // The solution's moves on the board, two a second. A stop puts the board in order.
    bool Replaying() const { return Timer1->Enabled(); }
    void StartReplay();
    void StopReplay();
    void Timer1Timer();

    // Opened by the menu's command: below the board (above it where the screen ends),
    // so that the solution plays in sight; a shown window only comes to the front.
    void ShowBesideBoard();
    // After a win, once the tiles are home: shown in the clock's corner, clear of the
    // records window, leaving the focus where it is.
    void ShowAfterWin();

private:
    void endReplay();

    std::vector<int> clicks_;
    std::size_t next_ = 0;
    // Where the tiles stand when nothing but the replay moved them.
    core::solver::Position expected_{};
};

} // namespace records
