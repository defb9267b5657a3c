#pragma once
// A part of an image that shares the image's pixels instead of copying them: the fifteen
// tiles of a 4K board are 31 MB, which a copy would write once more.
#include <QImage>
#include <QRect>

namespace platform {

// The pixels of `source` inside `part` (device pixels), read-only: the part keeps the
// source alive, and anything that writes to it gets a copy of its own first. The source's
// device pixel ratio is kept.
QImage sharedPart(const QImage& source, const QRect& part);

} // namespace platform
