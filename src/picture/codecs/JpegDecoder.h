#pragma once

#include "picture/Content.h"
#include "picture/Decoding.h"

#include <QByteArray>
#include <QSize>

#include <memory>
#include <stop_token>

namespace platform::picture {

// Decodes a JPEG at the smallest DCT scale (n/8) whose output is not smaller than the size it will be
// drawn at, turned upright by its EXIF orientation, its colours converted to sRGB by its ICC
// profile when it carries one. Null on any failure or over the limits, and when `stop` is
// requested before the last row is decoded.
std::shared_ptr<const RasterContent> decodeJpeg(const QByteArray& data, const DrawSizeFunction& drawSize,
                                                std::stop_token stop = {});

// The smallest n in 1..8 with ceil(stored * n / 8) >= wanted on both axes; 8 when none is.
int jpegScaleFor(QSize stored, QSize wanted);

} // namespace platform::picture
