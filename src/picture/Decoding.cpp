/*
 * Holds the steps that raster decoders share before and after their codec runs: the memory bound,
 * the size to decode for, and the finishing of the decoded image into a RasterContent.
 */
#include "picture/Decoding.h"

#include "picture/ExifOrientation.h"
#include "picture/Limits.h"
#include "picture/Reduce.h"

#include <QCoreApplication>
#include <QThread>

namespace platform::picture {

bool fitsDecodeLimit(long long width, long long height, long long bytesPerPixel)
{
    // Each side is checked alone before the two are multiplied, which bounds the product.
    // bytesPerPixel is a divisor and must not be zero.
    return width > 0 && height > 0 && width <= kMaxDecodeBytes && height <= kMaxDecodeBytes
           && width * height <= kMaxDecodeBytes / bytesPerPixel;
}

bool decodingInBackground()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() != application->thread();
}

long long reducedBytes(QSize stored, int factor)
{
    const QSize reduced = reducedSize(stored, factor);
    return 4LL * reduced.width() * reduced.height();
}

QSize wantedStoredSize(QSize stored, int orientation, const DrawSizeFunction& drawSize)
{
    const bool swap = orientationSwapsAxes(orientation);
    const QSize natural = swap ? stored.transposed() : stored;
    // drawSize thinks in upright axes. For a stored 4000 x 3000 with orientation 6 it is asked
    // about 3000 x 4000, and an answer of 300 x 400 returns as 400 x 300.
    const QSize wanted = (drawSize ? drawSize(natural) : natural).expandedTo(QSize(1, 1));
    return swap ? wanted.transposed() : wanted;
}

std::shared_ptr<const RasterContent> finishRaster(Decoded decoded)
{
    if (decoded.image.isNull() || decoded.stored.isEmpty())
        return nullptr;
    QImage image = orientImage(decoded.colour.toSrgb(std::move(decoded.image)), decoded.orientation);
    if (image.isNull())
        return nullptr;
    // Taken from the stored size, since the image itself may have been decoded smaller.
    const QSize natural = orientationSwapsAxes(decoded.orientation) ? decoded.stored.transposed() : decoded.stored;
    return std::make_shared<const RasterContent>(std::move(image), natural);
}

} // namespace platform::picture
