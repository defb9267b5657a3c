#pragma once
// libheif checks the sizes a HEIF file states in its container, but its decoders allocate what the
// coded stream inside says: a few hundred bytes whose AV1 sequence header or HEVC parameter set
// claims 65536 × 65536 made dav1d take well over a gigabyte before the decode failed. This reads
// the container and the stream headers of every coded item before anything is decoded.
#include <cstdint>
#include <span>

namespace platform::picture {

// True when every coded item's stream states frames no larger than the item's stated size allows
// (with room for the padding encoders add) and within the decode limits. False when one does not,
// or when the container or a stream header cannot be read: libheif would fail on those too.
bool heifCodedFramesFit(std::span<const std::uint8_t> file);

} // namespace platform::picture
