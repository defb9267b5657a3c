/*
 * Checks how a 32-bit colour splits: with the high bit set the low byte is a system colour index,
 * otherwise the low 24 bits are the colour.
 */
#include "core/Colour.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Colour, SystemColoursPlainColoursAndPaletteReferences)
{
    struct Case {
        std::uint32_t colour;
        ColourMeaning expected;
    };
    // As unsigned, -28 is 0xFFFFFFE4, hence index 0xE4; 50331646 is 0x02FFFFFE and drops its top
    // byte.
    const Case cases[] = {
        {0x00123456, {false, 0, 0x123456}},
        {0x00000000, {false, 0, 0}},
        {0x80000008, {true, 8, 0}},           // window text
        {0x8000000F, {true, 15, 0}},          // button face
        {static_cast<std::uint32_t>(-28), {true, 0xE4, 0}},
        {static_cast<std::uint32_t>(-1), {true, 0xFF, 0}},
        {16777216, {false, 0, 0}},             // palette references show their low 24 bits
        {50331646, {false, 0, 0xFFFFFE}},
        {0x01ABCDEF, {false, 0, 0xABCDEF}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colourMeaning(c.colour), c.expected) << std::hex << c.colour;
}
