#pragma once

#include <QImage>

#include <cstddef>

namespace platform::picture {

// The EXIF orientation (1..8) from an APP1 payload that starts with "Exif\0\0"; 1 when absent or unreadable.
int exifOrientation(const unsigned char* app1, std::size_t size);

// The same from a bare TIFF structure ("II*\0" or "MM\0*"), as PNG, WebP and TIFF keep EXIF.
int tiffOrientation(const unsigned char* tiff, std::size_t size);

// The stored image turned upright by orientation 1..8.
QImage orientImage(const QImage& image, int orientation);

// Orientations 5 to 8 turn the picture a quarter, so its upright width is the stored height.
inline bool orientationSwapsAxes(int orientation) { return orientation >= 5 && orientation <= 8; }

} // namespace platform::picture
