/*
 * Finds the orientation value in EXIF data and turns images by it. exifOrientation strips the APP1
 * prefix and hands the rest to tiffOrientation, which walks the first directory through the
 * bounds-checked TiffReader. Data that is missing, cut short or malformed gives 1, which
 * orientImage leaves as it is.
 */
#include "picture/ExifOrientation.h"

#include <QTransform>

#include <cstdint>
#include <cstring>

namespace platform::picture {

namespace {

// Bounds-checked reads of a TIFF structure in either byte order.
class TiffReader {
public:
    TiffReader(const unsigned char* data, std::size_t size, bool bigEndian)
        : data_(data), size_(size), bigEndian_(bigEndian) {}

    bool u16(std::size_t offset, std::uint16_t& value) const
    {
        // The offset is compared first, so the unsigned subtraction cannot wrap around.
        if (offset > size_ || size_ - offset < 2)
            return false;
        const unsigned char* p = data_ + offset;
        // The bytes 01 12 read as 0x0112 in big-endian order and as 0x1201 in little-endian order.
        value = bigEndian_ ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[1] << 8 | p[0]);
        return true;
    }

    bool u32(std::size_t offset, std::uint32_t& value) const
    {
        std::uint16_t a = 0, b = 0;
        // The second offset is formed only after the first read succeeded, so offset + 2 is at
        // most the size.
        if (!u16(offset, a) || !u16(offset + 2, b))
            return false;
        value = bigEndian_ ? (std::uint32_t(a) << 16 | b) : (std::uint32_t(b) << 16 | a);
        return true;
    }

private:
    const unsigned char* data_;
    std::size_t size_;
    bool bigEndian_;
};

} // namespace

int exifOrientation(const unsigned char* app1, std::size_t size)
{
    constexpr std::size_t kExifPrefix = 6;
    if (!app1 || size < kExifPrefix + 8 || std::memcmp(app1, "Exif\0\0", kExifPrefix) != 0)
        return 1;
    return tiffOrientation(app1 + kExifPrefix, size - kExifPrefix);
}

int tiffOrientation(const unsigned char* tiff, std::size_t tiffSize)
{
    constexpr std::uint16_t kOrientationTag = 0x0112;
    constexpr std::uint16_t kShortType = 3;
    if (!tiff || tiffSize < 8)
        return 1;
    bool bigEndian;
    if (tiff[0] == 'M' && tiff[1] == 'M')
        bigEndian = true;
    else if (tiff[0] == 'I' && tiff[1] == 'I')
        bigEndian = false;
    else
        return 1;
    const TiffReader reader(tiff, tiffSize, bigEndian);
    std::uint16_t magic = 0;
    std::uint32_t ifd = 0;
    std::uint16_t count = 0;
    if (!reader.u16(2, magic) || magic != 42 || !reader.u32(4, ifd) || !reader.u16(ifd, count))
        return 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        // A directory is a two-byte count followed by 12-byte entries. With the directory at 8,
        // entry 1 starts at 8 + 2 + 12 = 22.
        const std::size_t entry = std::size_t(ifd) + 2 + 12 * std::size_t(i);
        std::uint16_t tag = 0, type = 0, value = 0;
        if (!reader.u16(entry, tag) || !reader.u16(entry + 2, type))
            return 1;
        if (tag != kOrientationTag)
            continue;
        // A short sits in the first two bytes of the entry's value field in either byte order, so
        // it is read as 16 bits. The first orientation entry decides, even when its value is
        // unusable.
        if (type != kShortType || !reader.u16(entry + 8, value) || value < 1 || value > 8)
            return 1;
        return value;
    }
    return 1;
}

QImage orientImage(const QImage& image, int orientation)
{
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return image.mirrored(true, true);
    case 4: return image.mirrored(false, true);
    // The rotation is clockwise and comes before the mirroring. The stored top left corner goes to
    // the top right, then back to the top left, so rows become columns. In case 7 the vertical
    // mirroring sends it to the bottom right instead.
    case 5: return image.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6: return image.transformed(QTransform().rotate(90));
    case 7: return image.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8: return image.transformed(QTransform().rotate(270));
    default: return image;
    }
}

} // namespace platform::picture
