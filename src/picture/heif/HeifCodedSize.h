#pragma once
// libheif checks the sizes a HEIF file states in its container, but its decoders allocate what the
// coded stream inside says: a few hundred bytes whose AV1 sequence header or HEVC parameter set
// claims 30000 × 30000 made dav1d take 2.7 GB before the decode failed. A grid or overlay item's
// canvas is allocated at the size its own data gives, too. This reads the container, the stream
// headers of every coded item and the canvas of every derived one before anything is decoded.
#include <cstdint>
#include <span>

namespace platform::picture {

// True when every coded item's stream states frames, and every grid or overlay a canvas, no larger
// than the item's stated size allows (with room for the padding encoders add) and within the
// decode limits. False when one does not, or when the container or a stream header cannot be
// read: libheif would fail on those too.
bool heifCodedFramesFit(std::span<const std::uint8_t> file);

} // namespace platform::picture
