#include "picture/Decoders.h"

#include "picture/ExifOrientation.h"
#include "picture/Limits.h"
#include "picture/codecs/PngCore.h"
#include "picture/Reduce.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::picture {

namespace {

struct PngDeleter {
    void operator()(sdv_png* png) const { sdv_png_destroy(png); }
};

// PNG's own default when it says nothing, and what sRGB's curve approximates.
constexpr double kSrgbFileGamma = 1.0 / 2.2;
constexpr Chromaticities kSrgbPrimaries{0.3127, 0.3290, 0.64, 0.33, 0.30, 0.60, 0.15, 0.06};

// Deflate shrinks data at most about 1032 times (a run of zeros), so a file holding less than that
// share of its rows cannot hold its image. Refused at once rather than after allocating for it:
// a few hundred bytes may claim an interlaced image of hundreds of megabytes.
bool holdsItsRows(const sdv_png_info& info, qsizetype fileBytes)
{
    constexpr unsigned long long kMaxDeflateRatio = 1100;
    return info.raw_bytes <= (unsigned long long)fileBytes * kMaxDeflateRatio;
}

// Every chunk before IEND lies within the file, and the EXIF chunk, which libpng reads into one
// allocation of its stated length, is no longer than a chunk may be. A few hundred bytes may
// state a chunk of gigabytes: libpng would allocate it all before it finds the file ends.
bool chunksFit(const QByteArray& data, std::size_t maxChunkBytes)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const std::size_t size = std::size_t(data.size());
    const auto bigEndian = [&](std::size_t at) {
        return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8
               | std::uint32_t(bytes[at + 3]);
    };
    constexpr std::size_t kSignature = 8, kFraming = 12; // length, type and CRC around the data
    for (std::size_t at = kSignature; at + kFraming <= size;) {
        const std::size_t length = bigEndian(at);
        if (length > size - at - kFraming)
            return false;
        const bool exif = std::memcmp(bytes + at + 4, "eXIf", 4) == 0;
        if (exif && length > maxChunkBytes)
            return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            break;
        at += kFraming + length;
    }
    return true;
}

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

bool isSrgbLike(const sdv_png_info& info)
{
    const bool gammaSrgb = info.gamma == 0 || near(info.gamma, kSrgbFileGamma, 0.005);
    const Chromaticities& s = kSrgbPrimaries;
    const bool primariesSrgb = !info.has_chromaticities
                               || (near(info.white_x, s.whiteX, 0.003) && near(info.white_y, s.whiteY, 0.003)
                                   && near(info.red_x, s.redX, 0.003) && near(info.red_y, s.redY, 0.003)
                                   && near(info.green_x, s.greenX, 0.003) && near(info.green_y, s.greenY, 0.003)
                                   && near(info.blue_x, s.blueX, 0.003) && near(info.blue_y, s.blueY, 0.003));
    return gammaSrgb && primariesSrgb;
}

// iCCP first, then sRGB, then cHRM and gAMA, as PNG orders them.
ColourSpace colourOf(const sdv_png_info& info)
{
    if (info.icc)
        return ColourSpace::fromIcc(QByteArray(reinterpret_cast<const char*>(info.icc), qsizetype(info.icc_size)));
    if (info.srgb || isSrgbLike(info))
        return {};
    const Chromaticities primaries =
        info.has_chromaticities
            ? Chromaticities{info.white_x, info.white_y, info.red_x, info.red_y, info.green_x, info.green_y, info.blue_x, info.blue_y}
            : kSrgbPrimaries;
    return ColourSpace::fromPrimaries(primaries, info.gamma > 0 ? 1.0 / info.gamma : 0.0);
}

} // namespace

std::shared_ptr<const RasterContent> decodePng(const QByteArray& data, const DrawSizeFunction& drawSize)
{
    constexpr std::size_t kMaxChunkBytes = 16 * 1024 * 1024;
    if (!chunksFit(data, kMaxChunkBytes))
        return nullptr;
    const std::unique_ptr<sdv_png, PngDeleter> png(
        sdv_png_create(reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size()), kMaxChunkBytes));
    sdv_png_info info{};
    if (!png || !sdv_png_read_info(png.get(), &info))
        return nullptr;
    const QSize stored(int(info.width), int(info.height));
    if (!fitsDecodeLimit(info.width, info.height, 4) || !holdsItsRows(info, data.size()))
        return nullptr;
    const int orientation = tiffOrientation(info.exif, info.exif_size);
    const int factor = reductionFactor(stored, wantedStoredSize(stored, orientation, drawSize));
    // An interlaced file gives its rows only after its last pass: the whole image is kept.
    const long long rowBytes = 4LL * info.width * (info.interlaced ? info.height : 1);
    if (rowBytes + reducedBytes(stored, factor) > kMaxDecodeBytes)
        return nullptr;
    RowReducer reducer(stored, factor, RowReducer::Order::Bgra, RowReducer::Alpha::Straight);
    if (!reducer.isValid())
        return nullptr;
    std::vector<unsigned char> buffer;
    try {
        buffer.resize(std::size_t(info.width) * 4 * (info.interlaced ? info.height : 1));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    const auto addRow = [](void* context, const unsigned char* row) { static_cast<RowReducer*>(context)->addRow(row); };
    if (!sdv_png_decode(png.get(), buffer.data(), addRow, &reducer))
        return nullptr;
    return finishRaster({reducer.take(), stored, orientation, colourOf(info)});
}

} // namespace platform::picture
