#pragma once
// The victory flight on plain numbers: the random start of a flight, how a flying
// tile bounces off the screen edges, the glide home in ten ticks, and the colours of
// the flying numbers.
#include "core/Board.h"
#include "core/Game.h"

#include <cstdint>

namespace core {

// Pixels per flight tick.
struct Velocity {
    int dx = 0;
    int dy = 0;
    bool operator==(const Velocity&) const = default;
};

struct Extent {
    int width = 0;
    int height = 0;
};

// Each component an integer from -20 to 20, dx drawn first.
Velocity flightVelocity(const RandomSource& random);
// The tile (1..15) whose window a flight tick moves first.
int flightStartTile(const RandomSource& random);
// A number colour from -28 to 50 331 646: plain colours, system colours and palette
// references alike.
std::int32_t flightColour(const RandomSource& random);

// One flight tick of a window at `at` of size `size` on a screen of `screen`: a step
// that would leave the screen on an axis turns round on that axis, and the window
// moves by the step it then has. A window already beyond an edge turns at every tick.
struct FlightStep {
    Pos at;
    Velocity velocity;
    bool operator==(const FlightStep&) const = default;
};
FlightStep bounce(Pos at, Extent size, Velocity velocity, Extent screen);

// The glide home takes ten ticks: at ticks 1 to 9 a window goes the share
// 1 / (10 - tick) of its remaining way, so it stands on its target after tick 9;
// tick 10 puts the tiles back into the board.
constexpr int kReturnTicks = 10;
int returnCoordinate(int current, int target, int tick);
// The number colour at return tick 1..9: from `window` (the flight window's own font
// colour) towards `number` (the number font's), in 32-bit wrap-around arithmetic;
// at tick 9 it is `number` exactly.
std::uint32_t returnColour(std::uint32_t window, std::uint32_t number, int tick);

} // namespace core
