#pragma once
// Decoders of the raster kinds beyond JPEG, BMP and ICO. Each decodes at a reduced size when the
// picture is drawn smaller than it is (by the codec itself where it can scale, else by averaging
// rows as they come), turns it upright and converts its colours to sRGB. Null on any failure, and
// before allocating when the stated size passes the limits.
#include "picture/Content.h"
#include "picture/Decoding.h"

#include <QByteArray>

#include <memory>

namespace platform::picture {

std::shared_ptr<const RasterContent> decodePng(const QByteArray& data, const DrawSizeFunction& drawSize);
std::shared_ptr<const RasterContent> decodeWebp(const QByteArray& data, const DrawSizeFunction& drawSize);
std::shared_ptr<const RasterContent> decodeTiff(const QByteArray& data, const DrawSizeFunction& drawSize);
std::shared_ptr<const RasterContent> decodeHeif(const QByteArray& data, const DrawSizeFunction& drawSize);
std::shared_ptr<const RasterContent> decodeJxl(const QByteArray& data, const DrawSizeFunction& drawSize);

} // namespace platform::picture
