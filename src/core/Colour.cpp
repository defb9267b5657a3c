/*
 * Tells system colours from plain ones by the top bit alone.
 */
#include "core/Colour.h"

namespace core {

ColourMeaning colourMeaning(std::uint32_t colour)
{
    if (colour & 0x80000000u)
        return {true, static_cast<int>(colour & 0xFFu), 0};
    return {false, 0, colour & 0x00FFFFFFu};
}

} // namespace core
