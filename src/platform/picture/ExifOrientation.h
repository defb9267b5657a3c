#pragma once

#include <cstddef>

namespace platform::picture {

// The EXIF orientation (1..8) from an APP1 payload that starts with "Exif\0\0"; 1 when absent or unreadable.
int exifOrientation(const unsigned char* app1, std::size_t size);

// Orientations 5 to 8 turn the picture a quarter, so its upright width is the stored height.
inline bool orientationSwapsAxes(int orientation) { return orientation >= 5 && orientation <= 8; }

} // namespace platform::picture
