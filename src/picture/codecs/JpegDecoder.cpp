#include "picture/codecs/JpegDecoder.h"

#include "picture/ExifOrientation.h"
#include "picture/codecs/JpegCore.h"
#include "picture/Limits.h"

namespace platform::picture {

namespace {

struct JpegHandleDeleter {
    void operator()(sdv_jpeg* jpeg) const { sdv_jpeg_destroy(jpeg); }
};
using JpegHandle = std::unique_ptr<sdv_jpeg, JpegHandleDeleter>;

// Huffman coding spends at least one bit on every 8x8 block (a DC code, and an end-of-block code
// or a share of an end-of-band run), so a file with fewer bits than blocks cannot hold its image.
// libjpeg would still fill every missing block with grey: a few hundred bytes that claim
// 50000 x 60000 pixels kept the game busy for a second. Arithmetic coding goes far below a bit a
// block on flat areas, so its length proves nothing; a hundred bytes of it can describe a flat
// image of billions of pixels that takes seconds to decode. Its files are bounded by their size
// instead: 4M blocks, some 180 megapixels as cameras sample colour, far beyond any real one.
inline constexpr long long kMaxArithmeticBlocks = 1LL << 22;

int stopRequested(void* token)
{
    return static_cast<const std::stop_token*>(token)->stop_requested() ? 1 : 0;
}

bool tooCostlyForItsData(const sdv_jpeg_header& header, qsizetype fileBytes)
{
    return header.arithmetic ? header.blocks > kMaxArithmeticBlocks : header.blocks > 8LL * fileBytes;
}

} // namespace

int jpegScaleFor(QSize stored, QSize wanted)
{
    const auto covers = [](long long full, int n, long long want) { return (full * n + 7) / 8 >= want; };
    for (int n = 1; n < 8; ++n) {
        if (covers(stored.width(), n, wanted.width()) && covers(stored.height(), n, wanted.height()))
            return n;
    }
    return 8;
}

std::shared_ptr<const RasterContent> decodeJpeg(const QByteArray& data, const DrawSizeFunction& drawSize,
                                                std::stop_token stop)
{
    JpegHandle jpeg(sdv_jpeg_create(kMaxProgressiveScans, kMaxDecodeBytes));
    if (!jpeg)
        return nullptr;
    if (stop.stop_possible())
        sdv_jpeg_set_stop(jpeg.get(), &stopRequested, &stop);
    sdv_jpeg_header header{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (!sdv_jpeg_read_header(jpeg.get(), bytes, std::size_t(data.size()), &header))
        return nullptr;
    if (header.width <= 0 || header.height <= 0)
        return nullptr;
    if (tooCostlyForItsData(header, data.size()))
        return nullptr;

    const int orientation = exifOrientation(header.exif, header.exif_size);
    const bool swap = orientationSwapsAxes(orientation);
    const QSize stored(header.width, header.height);
    const QSize natural = swap ? stored.transposed() : stored;

    QSize wanted = drawSize ? drawSize(natural) : natural;
    wanted = wanted.expandedTo(QSize(1, 1));
    const int scale = jpegScaleFor(stored, swap ? wanted.transposed() : wanted);

    int outWidth = 0, outHeight = 0;
    if (!sdv_jpeg_output_size(jpeg.get(), scale, &outWidth, &outHeight) || outWidth <= 0 || outHeight <= 0)
        return nullptr;
    const int bytesPerPixel = header.colors == SDV_JPEG_GRAY ? 1 : 4;
    long long needed = (long long)outWidth * outHeight * bytesPerPixel;
    if (header.progressive)
        needed += header.coefficient_bytes;
    if (needed > kMaxDecodeBytes)
        return nullptr;

    QImage image(outWidth, outHeight, bytesPerPixel == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    const QByteArray icc = header.icc ? QByteArray(reinterpret_cast<const char*>(header.icc), qsizetype(header.icc_size))
                                      : QByteArray();
    // A CMYK photo (from print work) with its inks' profile goes from CMYK straight to sRGB:
    // the plain formula for inks the file does not describe is kept for one without.
    const bool inkProfile = header.cmyk && !icc.isEmpty() && ColourSpace::isCmykProfile(icc);
    sdv_jpeg_keep_cmyk(jpeg.get(), inkProfile ? 1 : 0);
    if (!sdv_jpeg_decode(jpeg.get(), scale, image.bits(), std::size_t(image.bytesPerLine())))
        return nullptr;
    if (inkProfile && !ColourSpace::cmykToSrgb(image, icc, header.inverted_cmyk != 0))
        return nullptr;
    const ColourSpace colour = !icc.isEmpty() && !inkProfile ? ColourSpace::fromIcc(icc) : ColourSpace();
    return finishRaster({std::move(image), stored, orientation, colour});
}

} // namespace platform::picture
