#pragma once
// The HEIF decoder's two ways, for the tests that hold them to the same pixels: a grid picture
// decoded tile by tile where it can be, else (and for every other picture) libheif's whole decode.
#include "platform/picture/Content.h"
#include "platform/picture/Decoding.h"

#include <QByteArray>

#include <memory>

namespace platform::picture {

enum class HeifWay { TilesWherePossible, Whole };

// As decodeHeif; byTiles, when given, is set to whether the picture was decoded tile by tile.
std::shared_ptr<const RasterContent> decodeHeif(const QByteArray& data, const DrawSizeFunction& drawSize, HeifWay way,
                                                bool* byTiles = nullptr);

} // namespace platform::picture
