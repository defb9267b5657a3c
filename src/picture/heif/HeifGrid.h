#pragma once
// A grid picture (how phones write their photos: 512 x 512 tiles, each coded on its own) decoded
// one row of tiles at a time and reduced as the rows come, so that only that row and the small
// result are ever held, where libheif would paste every tile into one whole-size image first.
// It gives exactly what libheif's whole decode gives, or leaves the picture to that decode.
#include "picture/heif/HeifOwnDecode.h"

#include <cstdint>
#include <span>

struct heif_image_handle;

namespace platform::picture {

// Decoded gives the picture without its colour, which is the grid handle's.
// primary: libheif's handle of the file's primary item. threads: tiles decoded at once.
HeifOwnDecode decodeHeifGrid(std::span<const std::uint8_t> file, const heif_image_handle* primary,
                             const DrawSizeFunction& drawSize, int threads);

} // namespace platform::picture
