/*
 * Turns a bitmap stored in a metafile record into a QImage by putting a BMP file header in front
 * of it and giving the result to decodeBmp. decodePackedDib first works out where the pixel bits
 * begin, then goes the same way through decodeDib.
 */
#include "picture/metafile/Dib.h"

#include "picture/codecs/QtRasterDecoder.h"

#include <QtEndian>

namespace platform::picture {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;

// Bytes of colour table that follow a BITMAPINFOHEADER when the header does not count them.
std::uint64_t colourTableBytes(const RecordView& record, std::uint64_t info)
{
    const std::uint32_t headerSize = record.u32(info);
    if (headerSize == kCoreHeaderSize) {
        const unsigned bits = record.u16(info + 10);
        // The old header has 3-byte entries: 8 bits give 3 << 8 = 768 bytes.
        return bits <= 8 ? 3ull << bits : 0;
    }
    const unsigned bits = record.u16(info + 14);
    const std::uint32_t compression = record.u32(info + 16);
    const std::uint32_t used = record.u32(info + 32);
    constexpr std::uint32_t kBitFields = 3;
    // A count of 0 means the full table for up to 8 bits, and none above. At 8 bits that is 256
    // entries, 1024 bytes.
    std::uint64_t table = used ? used : (bits <= 8 ? 1ull << bits : 0);
    std::uint64_t bytes = table * 4;
    // Three 4-byte colour masks follow a 40-byte header; longer headers hold them inside.
    if (compression == kBitFields && headerSize == 40)
        bytes += 12;
    return bytes;
}

} // namespace

QImage decodeDib(const RecordView& record, std::uint64_t infoOffset, std::uint64_t infoSize,
                 std::uint64_t bitsOffset, std::uint64_t bitsSize)
{
    if (infoSize < kCoreHeaderSize || !record.has(infoOffset, infoSize) || !record.has(bitsOffset, bitsSize))
        return {};
    // Qt reads a BMP file: give it the file header that a DIB in memory lacks.
    const std::uint64_t total = kFileHeaderSize + infoSize + bitsSize;
    QByteArray file(qsizetype(kFileHeaderSize), '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<quint32>(quint32(total), file.data() + 2);
    // Where the pixels start: 54 for a 40-byte header without a table.
    qToLittleEndian<quint32>(quint32(kFileHeaderSize + infoSize), file.data() + 10);
    file.append(record.data() + infoOffset, qsizetype(infoSize));
    file.append(record.data() + bitsOffset, qsizetype(bitsSize));
    return decodeBmp(file);
}

QImage decodePackedDib(const RecordView& record, std::uint64_t offset)
{
    const std::uint32_t headerSize = record.u32(offset);
    if (headerSize < kCoreHeaderSize || headerSize > 1024 || !record.has(offset, headerSize))
        return {};
    const std::uint64_t infoSize = headerSize + colourTableBytes(record, offset);
    if (!record.has(offset, infoSize))
        return {};
    // The check above puts this at or before the record's end, so the subtraction below cannot
    // wrap.
    const std::uint64_t bits = offset + infoSize;
    return decodeDib(record, offset, infoSize, bits, record.size() - bits);
}

} // namespace platform::picture
