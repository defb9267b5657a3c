#pragma once
// The game clock: elapsed time and number of moves of the running game, in a small
// black always-on-top window that restarts from zero each time it is shown.
#include "forms/ChasiLayout.h"
#include "platform/Form.h"

namespace app {

class TChasi : public platform::Form, public forms::TChasiLayout {
public:
    TChasi();

    double ElapsedTime = 0; // days

    void FormShow();
    void FormHide();
    void Timer1Timer();

    // The move readout as a number ("000" counts as 0).
    int moves() const;
    void countMove();
};

} // namespace app
