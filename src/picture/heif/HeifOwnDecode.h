#pragma once
// What our own ways of decoding a HEIF picture give, where libheif's whole decode would hold the
// picture several times over: the reduced picture, a damaged file, or a picture left to libheif.
#include "picture/Decoding.h"

namespace platform::picture {

struct HeifOwnDecode {
    enum class Outcome {
        Decoded,   // decoded holds the reduced picture, in its stored axes, with its orientation
        Failed,    // the coded data is damaged: a load failure
        Unsuitable // something our way cannot give exactly as libheif does: decode it whole
    };
    Outcome outcome = Outcome::Unsuitable;
    Decoded decoded;
};

} // namespace platform::picture
