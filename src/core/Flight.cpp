/*
 * Computes a flight one tick at a time: random draws start it, bounce moves a window within the
 * screen, and the return functions lead position and colour home. No state is kept here, so the
 * caller passes the returned position and velocity into the next tick.
 */
#include "core/Flight.h"

#include <cmath>

namespace core {

Velocity flightVelocity(const RandomSource& random)
{
    const int dx = static_cast<int>(random() * 41) - 20;
    const int dy = static_cast<int>(random() * 41) - 20;
    return {dx, dy};
}

int flightStartTile(const RandomSource& random)
{
    return static_cast<int>(random() * kTileCount) + 1;
}

std::int32_t flightColour(const RandomSource& random)
{
    return static_cast<std::int32_t>(random() * 50331675) - 28;
}

FlightStep bounce(Pos at, Extent size, Velocity v, Extent screen)
{
    if (at.left + v.dx < 0 || at.left + v.dx + size.width > screen.width)
        v.dx = -v.dx;
    if (at.top + v.dy < 0 || at.top + v.dy + size.height > screen.height)
        v.dy = -v.dy;
    return {{at.left + v.dx, at.top + v.dy}, v};
}

// From 100 to 0, tick 1 takes 100 / 9 cut to 11 and leaves 89. The tick must stay below 10, where
// the divisor becomes zero.
int returnCoordinate(int current, int target, int tick)
{
    // The quotient is taken in floating point and cut toward zero.
    const double share = static_cast<double>(current - target) / (kReturnTicks - tick);
    return current - static_cast<int>(std::trunc(share));
}

std::uint32_t returnColour(std::uint32_t window, std::uint32_t number, int tick)
{
    const auto distance = static_cast<std::int32_t>(window - number);
    const double share = static_cast<double>(distance) / (kReturnTicks - tick);
    return window - static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(share)));
}

} // namespace core
