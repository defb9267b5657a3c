#pragma once
// The 32-bit colour values of fonts and controls on plain numbers.
#include <cstdint>

namespace core {

// What a colour value stands for: a negative value is a system colour, named by its
// low byte; any other value is the plain colour of its low 24 bits (0x00BBGGRR, a
// palette reference showing its low 24 bits).
struct ColourMeaning {
    bool system = false;
    int systemIndex = 0;    // when system
    std::uint32_t bgr = 0;  // 0x00BBGGRR, when not system
    bool operator==(const ColourMeaning&) const = default;
};
ColourMeaning colourMeaning(std::uint32_t colour);

} // namespace core
