#pragma once

#include <cstdint>

namespace platform::picture {

// Bounds that keep a hostile or damaged file from exhausting memory or time on the GUI thread.
// Each is checked before the memory it guards is taken.
#ifdef SDV_FUZZING
// The fuzz targets look for faults in the decoders' paths, which these bounds only scale. With the
// game's own, a few hundred bytes may ask for a canvas that takes a minute under AddressSanitizer,
// and the fuzzer would spend its time filling memory.
inline constexpr std::int64_t kMaxDecodeBytes = 32LL * 1024 * 1024;
#else
inline constexpr std::int64_t kMaxDecodeBytes = 384LL * 1024 * 1024;   // pixels + decoder buffers
#endif
inline constexpr std::int64_t kMaxFileBytes = 256LL * 1024 * 1024;     // whole file read into memory
inline constexpr unsigned kMaxProgressiveScans = 256;                  // real files use about ten
inline constexpr int kMaxSaveDcDepth = 1024;                           // metafile SaveDC nesting
inline constexpr int kMaxMetafileObjects = 65536;                      // metafile object table slots
inline constexpr int kMaxHeifSide = 32768;                             // of a HEIF image or a grid's tile
inline constexpr std::int64_t kMaxSvgBytes = 32LL * 1024 * 1024;       // SVG text, inflated from svgz

} // namespace platform::picture
