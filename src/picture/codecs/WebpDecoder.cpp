/*
 * Decodes a WebP picture, still or animated, into a raster reduced towards the size it will be
 * drawn at. The bitstream's features and the demuxer give the stored size, orientation and colour
 * profile, and the size is checked before pixels are allocated. A still picture is scaled inside
 * libwebp, while an animation's first frame is decoded at full size and averaged down row by row
 * on its canvas. Both paths end in finishRaster.
 */
#include "picture/Decoders.h"

#include "picture/ExifOrientation.h"
#include "picture/Limits.h"
#include "picture/Reduce.h"
#include "picture/codecs/WebpLibrary.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace platform::picture {

namespace {

struct DemuxDeleter {
    void operator()(WebPDemuxer* demux) const { libwebpdemux().WebPDemuxDelete(demux); }
};
// Releases what the iterator holds, not the iterator itself, which is a local variable of
// decodeFirstFrame.
struct IteratorRelease {
    void operator()(WebPIterator* iterator) const { libwebpdemux().WebPDemuxReleaseIterator(iterator); }
};

// The first chunk of that name, or an empty array when there is none. The bytes are copied, so
// they outlive the iterator released here.
QByteArray chunk(const WebPDemuxer* demux, const char fourcc[4])
{
    WebPChunkIterator iterator;
    if (!libwebpdemux().WebPDemuxGetChunk(demux, fourcc, 1, &iterator))
        return {};
    QByteArray bytes(reinterpret_cast<const char*>(iterator.chunk.bytes), qsizetype(iterator.chunk.size));
    libwebpdemux().WebPDemuxReleaseChunkIterator(&iterator);
    return bytes;
}

// Writers differ on whether the EXIF chunk starts with the "Exif\0\0" of JPEG's APP1.
int orientationOf(const QByteArray& exif)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(exif.constData());
    // The length is given because the prefix ends in two zero bytes. With the prefix the whole
    // chunk goes to exifOrientation; without it the bytes are read as starting at the TIFF header.
    if (exif.startsWith(QByteArrayView("Exif\0\0", 6)))
        return exifOrientation(bytes, std::size_t(exif.size()));
    return tiffOrientation(bytes, std::size_t(exif.size()));
}

// A still picture, scaled by libwebp's own decoder while it decodes.
QImage decodeStill(const WebPData& webp, const WebPBitstreamFeatures& features, QSize out)
{
    WebPDecoderConfig config;
    // Must come before any field is set, as it resets the whole configuration; it fails when the
    // library's ABI does not match the headers.
    if (!libwebp().WebPInitDecoderConfigInternal(&config, WEBP_DECODER_ABI_VERSION))
        return {};
    QImage image(out, features.has_alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    if (out != QSize(features.width, features.height)) {
        config.options.use_scaling = 1;
        config.options.scaled_width = out.width();
        config.options.scaled_height = out.height();
    }
    const bool little = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    // QImage keeps a pixel as one 0xAARRGGBB word, which is B, G, R, A in memory on a
    // little-endian machine. The modes with a small colour part (bgrA, Argb) premultiply, as the
    // image format chosen above for alpha requires.
    config.output.colorspace = features.has_alpha ? (little ? MODE_bgrA : MODE_Argb) : (little ? MODE_BGRA : MODE_ARGB);
    // libwebp writes straight into the image's own rows; WebPFreeDecBuffer leaves such external
    // memory alone.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = int(image.bytesPerLine());
    config.output.u.RGBA.size = std::size_t(image.sizeInBytes());
    const VP8StatusCode status = libwebp().WebPDecode(webp.bytes, webp.size, &config);
    libwebp().WebPFreeDecBuffer(&config.output);
    return status == VP8_STATUS_OK ? image : QImage();
}

// An animation's first frame as shown. libwebp starts an animation on a transparent canvas
// and decodes the first frame straight into its place there, so only the frame is decoded:
// the canvas around it goes into the averaging as transparent rows and columns, and no
// whole canvas is ever held (a few hundred bytes can state a canvas of 16383 x 16383).
QImage decodeFirstFrame(const WebPDemuxer* demux, QSize canvas, int factor)
{
    WebPIterator frame;
    if (!libwebpdemux().WebPDemuxGetFrame(demux, 1, &frame))
        return {};
    const std::unique_ptr<WebPIterator, IteratorRelease> release(&frame);
    // Keeps the row copy below inside the canvas: on a canvas 100 wide, a frame at x 10 may be 90
    // wide but not 91.
    if (frame.x_offset < 0 || frame.y_offset < 0 || frame.width <= 0 || frame.height <= 0
        || frame.x_offset + frame.width > canvas.width() || frame.y_offset + frame.height > canvas.height())
        return {};
    // The frame's pixels and the result are all the memory the picture takes.
    const std::size_t frameRow = std::size_t(frame.width) * 4;
    const std::size_t frameBytes = frameRow * std::size_t(frame.height);
    if (static_cast<long long>(frameBytes) + reducedBytes(canvas, factor) > kMaxDecodeBytes)
        return {};
    const std::unique_ptr<std::uint8_t[]> pixels(new (std::nothrow) std::uint8_t[frameBytes]);
    if (!pixels)
        return {};
    WebPDecoderConfig config;
    if (!libwebp().WebPInitDecoderConfigInternal(&config, WEBP_DECODER_ABI_VERSION))
        return {};
    // Straight alpha, as the animation decoder gives a canvas.
    config.output.colorspace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? MODE_BGRA : MODE_ARGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels.get();
    config.output.u.RGBA.stride = int(frameRow);
    config.output.u.RGBA.size = frameBytes;
    const VP8StatusCode status = libwebp().WebPDecode(frame.fragment.bytes, frame.fragment.size, &config);
    libwebp().WebPFreeDecBuffer(&config.output);
    // The frame's own bitstream must agree with the size the demuxer gave, since the buffer and
    // its rows were laid out from that size.
    if (status != VP8_STATUS_OK || config.output.width != frame.width || config.output.height != frame.height)
        return {};

    RowReducer reducer(canvas, factor, RowReducer::Order::Bgra, RowReducer::Alpha::Straight);
    // The reducer gets exactly one row per canvas row, top to bottom. With a canvas 100 high and a
    // frame 50 high at y 20, that is 20 transparent rows, 50 frame rows and 30 transparent rows.
    reducer.addTransparentRows(frame.y_offset);
    // Reused for each frame row: only the frame's span is overwritten, so the margins left and
    // right stay transparent.
    std::vector<std::uint8_t> row(std::size_t(canvas.width()) * 4, 0);
    for (int y = 0; y < frame.height && reducer.isValid(); ++y) {
        std::memcpy(row.data() + std::size_t(frame.x_offset) * 4, pixels.get() + std::size_t(y) * frameRow, frameRow);
        reducer.addRow(row.data());
    }
    reducer.addTransparentRows(canvas.height() - frame.y_offset - frame.height);
    return reducer.take();
}

} // namespace

std::shared_ptr<const RasterContent> decodeWebp(const QByteArray& data, const DrawSizeFunction& drawSize)
{
    const WebPData webp{reinterpret_cast<const uint8_t*>(data.constData()), std::size_t(data.size())};
    // Comes before any call through the two function tables, the deleters' calls included.
    if (!webpLibrary() || !webpDemuxLibrary())
        return nullptr;
    WebPBitstreamFeatures features;
    if (libwebp().WebPGetFeaturesInternal(webp.bytes, webp.size, &features, WEBP_DECODER_ABI_VERSION) != VP8_STATUS_OK)
        return nullptr;
    // The 0 refuses partial data, so a file cut short gives no demuxer. The demuxer points into
    // the caller's bytes rather than copying them.
    const std::unique_ptr<WebPDemuxer, DemuxDeleter> demux(
        libwebpdemux().WebPDemuxInternal(&webp, 0, nullptr, WEBP_DEMUX_ABI_VERSION));
    if (!demux)
        return nullptr;
    // An animation is shown on its canvas; a still picture is its bitstream's size.
    const auto canvas = [&](WebPFormatFeature side) { return int(libwebpdemux().WebPDemuxGetI(demux.get(), side)); };
    const QSize stored = features.has_animation ? QSize(canvas(WEBP_FF_CANVAS_WIDTH), canvas(WEBP_FF_CANVAS_HEIGHT))
                                                : QSize(features.width, features.height);
    if (!fitsDecodeLimit(stored.width(), stored.height(), 4))
        return nullptr;
    const uint32_t flags = libwebpdemux().WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS);
    // Orientation 1 means shown as stored, and is used when the file flags no EXIF data.
    const int orientation = (flags & EXIF_FLAG) ? orientationOf(chunk(demux.get(), "EXIF")) : 1;
    const ColourSpace colour = (flags & ICCP_FLAG) ? ColourSpace::fromIcc(chunk(demux.get(), "ICCP")) : ColourSpace();
    const int factor = reductionFactor(stored, wantedStoredSize(stored, orientation, drawSize));
    // The still path takes the reduced size for libwebp to scale to; the animation path takes the
    // factor, as it averages whole canvas rows itself.
    QImage image = features.has_animation ? decodeFirstFrame(demux.get(), stored, factor)
                                          : decodeStill(webp, features, reducedSize(stored, factor));
    return finishRaster({std::move(image), stored, orientation, colour});
}

} // namespace platform::picture
