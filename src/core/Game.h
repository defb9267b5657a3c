#pragma once
// Rules of a game that do not depend on the board's drawing: the shuffle's choices,
// the records level, and when a tile's number or picture part shows.
#include "core/Board.h"

#include <functional>

namespace core {

enum Style : int { StyleStandard = 1, StylePicture = 2, StyleDesktop = 3 };

// A uniform real number in [0, 1) per call.
using RandomSource = std::function<double()>;

// 0 or 1 with equal chance: decides whether the shuffle's first slide is vertical (0).
int shuffleParity(const RandomSource& random);

// The target cell of shuffle pass `pass` (1..100): the slides alternate between the
// two axes, and the target is never the empty cell, so every pass moves 1 to 3 tiles.
Cell shuffleTarget(int pass, int parity, Cell empty, const RandomSource& random);

int gameLevel(int style, int pictShowNum, int pictShowPart);

// Hint modes: 0 always, 1 hovered, 2 in place, 3 hovered or in place, 4 never.
// Any other value hides the control.
bool hintShown(int mode, bool inPlace, bool hovered);

} // namespace core
