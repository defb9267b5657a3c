/*
 * Decides shuffle targets, the records level and hint visibility from the arguments alone. The
 * parity drawn by shuffleParity has to stay the same through a whole shuffle, or the axes stop
 * alternating.
 */
#include "core/Game.h"

namespace core {

int shuffleParity(const RandomSource& random)
{
    return static_cast<int>(random() + 0.5);
}

Cell shuffleTarget(int pass, int parity, Cell empty, const RandomSource& random)
{
    auto draw = [&] { return static_cast<int>(random() * 4) + 1; };
    Cell target = empty;
    // With parity 0, pass 1 changes the row and pass 2 the column. Drawing repeats until the value
    // differs from the empty cell's.
    if ((parity + pass) % 2 == 1) {
        do
            target.row = draw();
        while (target.row == empty.row);
    } else {
        do
            target.col = draw();
        while (target.col == empty.col);
    }
    return target;
}

int gameLevel(int style, int pictShowNum, int pictShowPart)
{
    if (style == StyleStandard)
        return 1;
    if (pictShowNum == 4 && pictShowPart == 0)
        return 3;
    if (pictShowNum == 0)
        return 1;
    return 2;
}

bool hintShown(int mode, bool inPlace, bool hovered)
{
    switch (mode) {
    case 0: return true;
    case 1: return hovered;
    case 2: return inPlace;
    case 3: return hovered || inPlace;
    default: return false;
    }
}

} // namespace core
