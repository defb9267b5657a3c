#include "picture/codecs/QtRasterDecoder.h"

#include "picture/Limits.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <optional>

namespace platform::picture {

namespace {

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

// Whether an uncompressed BMP holds the pixel rows its header states (the last row's padding may
// be missing). Qt's reader would make the whole image of a file cut short, so that a hundred bytes
// claiming a 24576 x 4096 image cost 400 MB; such a file is refused, as the rows are not there.
// Compressed bitmaps (RLE, embedded JPEG or PNG) can be small for a large image and pass.
bool holdsStatedRows(const QByteArray& data)
{
    constexpr qsizetype kFileHeaderBytes = 14;
    constexpr quint32 kCoreHeaderBytes = 12, kInfoHeaderBytes = 40;
    constexpr quint32 kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (data.size() < kFileHeaderBytes + kCoreHeaderBytes)
        return true; // too short for any header: Qt's reader refuses it
    const auto* raw = reinterpret_cast<const uchar*>(data.constData());
    const quint32 headerBytes = qFromLittleEndian<quint32>(raw + 14);
    qint64 width = 0, height = 0, bits = 0;
    if (headerBytes == kCoreHeaderBytes) {
        width = qFromLittleEndian<quint16>(raw + 18);
        height = qFromLittleEndian<quint16>(raw + 20);
        bits = qFromLittleEndian<quint16>(raw + 24);
    } else if (headerBytes >= kInfoHeaderBytes && data.size() >= kFileHeaderBytes + kInfoHeaderBytes) {
        const quint32 compression = qFromLittleEndian<quint32>(raw + 30);
        if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields)
            return true;
        width = qFromLittleEndian<qint32>(raw + 18);
        height = qAbs(qint64(qFromLittleEndian<qint32>(raw + 22)));
        bits = qFromLittleEndian<quint16>(raw + 28);
    } else {
        return true;
    }
    if (width <= 0 || height <= 0 || bits <= 0)
        return true; // no pixels to read: Qt's reader decides
    // The rows start after the headers at the earliest; colour table and gaps only add to that.
    const qint64 available = data.size() - kFileHeaderBytes - headerBytes;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    const qint64 lastRow = (width * bits + 7) / 8;
    return available >= lastRow && (height - 1) <= (available - lastRow) / stride;
}

// Whether a GIF holds its first image whole, up to the end of its data. Qt's reader shows what
// a file cut short holds and leaves the rest blank; such a file is damaged and is refused.
bool holdsFirstGifImage(const QByteArray& data)
{
    const auto* raw = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    // The header and logical screen, then the global colour table when the flags name one.
    constexpr qsizetype kScreenEnd = 13;
    if (size < kScreenEnd || !data.startsWith("GIF"))
        return false;
    const auto colourTable = [](uchar flags) { return (flags & 0x80) ? qsizetype(3) << ((flags & 7) + 1) : 0; };
    qsizetype at = kScreenEnd + colourTable(raw[10]);
    // Sub-blocks, each a length byte and that many bytes, up to an empty one.
    const auto skipSubBlocks = [&]() {
        while (at < size && raw[at] != 0)
            at += 1 + raw[at];
        return at++ < size;
    };
    while (at < size) {
        const uchar introducer = raw[at];
        if (introducer == 0x21) { // extension: its label, then sub-blocks
            at += 2;
            if (!skipSubBlocks())
                return false;
        } else if (introducer == 0x2c) { // image: descriptor, local colour table, code size, data
            constexpr qsizetype kDescriptor = 10;
            if (at + kDescriptor > size)
                return false;
            at += kDescriptor + colourTable(raw[at + 9]) + 1;
            return skipSubBlocks();
        } else {
            return false; // the trailer, or no block at all, before any image
        }
    }
    return false;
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
    QBuffer buffer_;
    QImageReader reader_;
};

// ICONDIR: reserved, type and entry count; then one 16-byte ICONDIRENTRY per entry.
constexpr qsizetype kIcoHeaderBytes = 6;
constexpr qsizetype kIcoEntryBytes = 16;

struct IcoEntry {
    qsizetype directoryAt = 0; // where its directory entry starts
    qint64 offset = 0;         // where its image lies in the file
    qint64 bytes = 0;
};

// The entry with the most pixels among those whose image lies wholly inside the file; none when
// the directory itself does not fit the file. Width and height 0 stand for 256, as in the format.
std::optional<IcoEntry> largestIcoEntry(const QByteArray& data)
{
    if (data.size() < kIcoHeaderBytes)
        return std::nullopt;
    const auto* raw = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype count = qFromLittleEndian<quint16>(raw + 4);
    if (count == 0 || kIcoHeaderBytes + count * kIcoEntryBytes > data.size())
        return std::nullopt;
    std::optional<IcoEntry> best;
    long long bestPixels = -1;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = kIcoHeaderBytes + i * kIcoEntryBytes;
        const int width = raw[at] ? raw[at] : 256;
        const int height = raw[at + 1] ? raw[at + 1] : 256;
        const IcoEntry entry{at, qFromLittleEndian<quint32>(raw + at + 12), qFromLittleEndian<quint32>(raw + at + 8)};
        if (entry.bytes == 0 || entry.offset + entry.bytes > data.size())
            continue;
        if ((long long)width * height > bestPixels) {
            bestPixels = (long long)width * height;
            best = entry;
        }
    }
    return best;
}

} // namespace

QImage decodeBmp(const QByteArray& data)
{
    if (!holdsStatedRows(data))
        return {};
    MemoryReader memory(data, "bmp");
    return readCurrent(memory.reader());
}

// LZW spends at least 12 bits on up to 4096 pixels, so a file holds at most some 2730 pixels a byte;
// Qt's reader makes the whole logical screen, so a screen far beyond that is refused: 46 bytes
// could otherwise take 330 MB.
bool screenFitsItsData(const QByteArray& data)
{
    constexpr long long kMaxPixelsPerByte = 4096;
    const auto* raw = reinterpret_cast<const uchar*>(data.constData());
    const long long screen = (long long)qFromLittleEndian<quint16>(raw + 6) * qFromLittleEndian<quint16>(raw + 8);
    return screen <= kMaxPixelsPerByte * data.size();
}

QImage decodeGif(const QByteArray& data)
{
    if (!holdsFirstGifImage(data) || !screenFitsItsData(data))
        return {};
    MemoryReader memory(data, "gif");
    return readCurrent(memory.reader());
}

QImage decodeIco(const QByteArray& data)
{
    // The directory is checked here rather than by Qt's reader, which steps through every entry
    // the header claims and reads entries wherever their offsets point.
    const std::optional<IcoEntry> best = largestIcoEntry(data);
    if (!best)
        return {};
    // The chosen entry alone, as a one-entry icon file, so the reader sees no byte outside it.
    QByteArray single = data.left(kIcoHeaderBytes);
    qToLittleEndian<quint16>(1, single.data() + 4);
    single += data.mid(best->directoryAt, kIcoEntryBytes);
    qToLittleEndian<quint32>(quint32(kIcoHeaderBytes + kIcoEntryBytes), single.data() + kIcoHeaderBytes + 12);
    single += data.mid(best->offset, best->bytes);
    MemoryReader memory(single, "ico");
    return readCurrent(memory.reader());
}

} // namespace platform::picture
