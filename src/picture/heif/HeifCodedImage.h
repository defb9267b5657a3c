#pragma once
// A picture that is one coded image (most AVIF files, and HEIC from cameras and editors that do
// not tile) decoded by libde265 or dav1d straight, its rows turned to RGB and reduced as they are
// read: libheif would hold the decoder's frame, its own copy of it and the whole RGB picture at
// once, nearly five times the memory of the frame alone.
#include "picture/heif/HeifOwnDecode.h"

#include <cstdint>
#include <span>

struct heif_image_handle;

namespace platform::picture {

// Decoded gives the picture with its colour. primary: libheif's handle of the file's primary item.
// threads: the decoder's own, 0 for as many as it likes.
HeifOwnDecode decodeHeifCodedImage(std::span<const std::uint8_t> file, const heif_image_handle* primary,
                                   const DrawSizeFunction& drawSize, int threads);

} // namespace platform::picture
