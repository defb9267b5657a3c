#pragma once
// libheif checks the sizes a HEIF file states in its container, but its decoders allocate what the
// coded stream inside says: a few hundred bytes whose AV1 sequence header or HEVC parameter set
// claims 30000 × 30000 made dav1d take 2.7 GB before the decode failed. A grid or overlay item's
// canvas is allocated at the size its own data gives, too. This reads the container, the stream
// headers of every coded item and the canvas of every derived one before anything is decoded.
#include <cstdint>
#include <span>

namespace platform::picture {

// fit: every coded item's stream states frames, and every grid or overlay a canvas, no larger
// than the item's stated size allows (with room for the padding encoders add) and within the
// decode limits. Not so when one does not, or when the container or a stream header cannot be
// read: libheif would fail on those too.
// libheifReadsAlike: libheif reads every HEVC item's NAL units as the check does. It reads
// their lengths as four bytes whatever hvcC states; where hvcC states one or two, only the
// straight decode of a single coded image reads the units the check has seen.
struct HeifCodedFrames {
    bool fit = false;
    bool libheifReadsAlike = true;
};
HeifCodedFrames checkHeifCodedFrames(std::span<const std::uint8_t> file);

} // namespace platform::picture
