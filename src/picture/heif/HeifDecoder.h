#pragma once
// The HEIF decoder's two ways, for the tests that hold them to the same pixels: our own where it
// can give the same (a grid tile by tile, one coded image straight from its decoder), else
// libheif's whole decode.
#include "picture/Content.h"
#include "picture/Decoding.h"

#include <QByteArray>

#include <memory>

namespace platform::picture {

enum class HeifWay { OursWherePossible, Whole };

// As decodeHeif; ours, when given, is set to whether our own way decoded the picture.
std::shared_ptr<const RasterContent> decodeHeif(const QByteArray& data, const DrawSizeFunction& drawSize, HeifWay way,
                                                bool* ours = nullptr);

} // namespace platform::picture
