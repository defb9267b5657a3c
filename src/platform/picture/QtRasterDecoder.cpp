/*
 * Decodes BMP and ICO pictures held in memory through Qt's image reader. Each decode function
 * wraps the bytes in a MemoryReader, which owns the buffer and the reader over it, and then reads
 * one image through readCurrent, which holds it to the decode memory bound. Failure comes back as
 * a null image.
 */
#include "platform/picture/QtRasterDecoder.h"

#include "platform/picture/Limits.h"

#include <QBuffer>
#include <QImageReader>

namespace platform::picture {

namespace {

// The 4LL makes the product 64-bit, at 4 bytes a pixel: 1000 x 500 counts as 2,000,000.
bool withinLimits(QSize size)
{
    return size.width() > 0 && size.height() > 0 && 4LL * size.width() * size.height() <= kMaxDecodeBytes;
}

QImage readCurrent(QImageReader& reader)
{
    // The size comes from the header; refuse before the reader allocates the pixels.
    const QSize size = reader.size();
    if (size.isValid() && !withinLimits(size))
        return {};
    QImage image = reader.read();
    if (image.isNull() || !withinLimits(image.size()))
        return {};
    return image;
}

// Qt's reader of one format over bytes in memory, refusing images over the memory bound.
class MemoryReader {
public:
    MemoryReader(const QByteArray& data, const char* format) : reader_(&buffer_, format)
    {
        buffer_.setData(data);
        buffer_.open(QIODevice::ReadOnly);
        reader_.setDecideFormatFromContent(false);
        reader_.setAllocationLimit(int(kMaxDecodeBytes / (1024 * 1024)));
    }
    QImageReader& reader() { return reader_; }

private:
    // Declared before the reader, which is built with its address and must be destroyed first.
    QBuffer buffer_;
    QImageReader reader_;
};

} // namespace

QImage decodeBmp(const QByteArray& data)
{
    MemoryReader memory(data, "bmp");
    return readCurrent(memory.reader());
}

QImage decodeIco(const QByteArray& data)
{
    MemoryReader memory(data, "ico");
    QImageReader& reader = memory.reader();
    const int count = reader.imageCount();
    if (count <= 0)
        return {};
    int best = 0;
    // Below zero, so an entry of unknown size, counted as 0 pixels, can still be picked; among
    // equals the earlier one stays.
    long long bestPixels = -1;
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i))
            return {};
        const QSize size = reader.size();
        const long long pixels = size.isValid() ? (long long)size.width() * size.height() : 0;
        if (pixels > bestPixels) {
            bestPixels = pixels;
            best = i;
        }
    }
    if (!reader.jumpToImage(best))
        return {};
    return readCurrent(reader);
}

} // namespace platform::picture
