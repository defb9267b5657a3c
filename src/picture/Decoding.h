#pragma once
// What the raster decoders share: the size a picture will be drawn at, the memory bound, and the
// last steps of every decode (colours to sRGB, then turned upright).
#include "picture/Colour.h"
#include "picture/Content.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <memory>

namespace platform::picture {

using DrawSizeFunction = std::function<QSize(QSize natural)>;

// Whether width x height pixels of bytesPerPixel bytes each fit the decode bound.
bool fitsDecodeLimit(long long width, long long height, long long bytesPerPixel);

// Whether this decode runs off the GUI thread (an icon, the dialog's preview pane): such a
// decode keeps to its own thread, so the codec's helpers never take the GUI thread's core.
bool decodingInBackground();

// The bytes of the picture decoded at stored / factor, four a pixel.
long long reducedBytes(QSize stored, int factor);

// The size the picture will be drawn at, in the axes it is stored in (before its orientation
// turns it upright): at least 1 x 1.
QSize wantedStoredSize(QSize stored, int orientation, const DrawSizeFunction& drawSize);

// A decoded raster, possibly reduced, in the axes and colours of the file.
struct Decoded {
    QImage image;
    QSize stored;        // the full size as stored
    int orientation = 1; // EXIF orientation, 1..8
    ColourSpace colour;
};

// Converted to sRGB and turned upright; null when the image is.
std::shared_ptr<const RasterContent> finishRaster(Decoded decoded);

} // namespace platform::picture
