/*
 * Decodes a WebP picture, reduced towards the size it will be drawn at. decodeWebp reads the
 * bitstream's features and the container's flags, checks the size against the decode bound, takes
 * orientation and colour profile from their chunks, and works out one reduction factor. A still
 * picture then goes to decodeStill, where libwebp scales while it decodes; an animation goes to
 * decodeFirstFrame, which has the first canvas composed and reduces it row by row. Both results
 * end in finishRaster.
 */
#include "platform/picture/Decoders.h"

#include "platform/picture/ExifOrientation.h"
#include "platform/picture/Limits.h"
#include "platform/picture/Reduce.h"

#include <webp/decode.h>
#include <webp/demux.h>

#include <cstring>

namespace platform::picture {

namespace {

struct DemuxDeleter {
    void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};
struct AnimDecoderDeleter {
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};

// Copies the first chunk of that name out of the file, as the iterator is released before
// returning; empty when there is none.
QByteArray chunk(const WebPDemuxer* demux, const char fourcc[4])
{
    WebPChunkIterator iterator;
    if (!WebPDemuxGetChunk(demux, fourcc, 1, &iterator))
        return {};
    QByteArray bytes(reinterpret_cast<const char*>(iterator.chunk.bytes), qsizetype(iterator.chunk.size));
    WebPDemuxReleaseChunkIterator(&iterator);
    return bytes;
}

// Writers differ on whether the EXIF chunk starts with the "Exif\0\0" of JPEG's APP1.
int orientationOf(const QByteArray& exif)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(exif.constData());
    if (exif.startsWith(QByteArrayView("Exif\0\0", 6)))
        return exifOrientation(bytes, std::size_t(exif.size()));
    return tiffOrientation(bytes, std::size_t(exif.size()));
}

// A still picture, scaled by libwebp's own decoder while it decodes.
QImage decodeStill(const WebPData& webp, const WebPBitstreamFeatures& features, QSize out)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return {};
    // libwebp writes straight into this image, so its format and the colour mode below must
    // describe the same layout.
    QImage image(out, features.has_alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    if (out != QSize(features.width, features.height)) {
        config.options.use_scaling = 1;
        config.options.scaled_width = out.width();
        config.options.scaled_height = out.height();
    }
    const bool little = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    // QImage keeps a pixel as one native 32-bit word, so on a little-endian machine its bytes run
    // B, G, R, A. The modes spelled with small colour letters, bgrA and Argb, give premultiplied
    // colours.
    config.output.colorspace = features.has_alpha ? (little ? MODE_bgrA : MODE_Argb) : (little ? MODE_BGRA : MODE_ARGB);
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = int(image.bytesPerLine());
    config.output.u.RGBA.size = std::size_t(image.sizeInBytes());
    const VP8StatusCode status = WebPDecode(webp.bytes, webp.size, &config);
    // With external memory this leaves the pixels alone; the image still owns them.
    WebPFreeDecBuffer(&config.output);
    return status == VP8_STATUS_OK ? image : QImage();
}

// An animation's first frame as shown: the whole canvas, then averaged down.
QImage decodeFirstFrame(const WebPData& webp, QSize canvas, int factor)
{
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return {};
    options.color_mode = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? MODE_BGRA : MODE_ARGB;
    options.use_threads = 0;
    // The decoder owns the canvas that pixels will point to, so it has to live until the last row
    // is read.
    const std::unique_ptr<WebPAnimDecoder, AnimDecoderDeleter> decoder(WebPAnimDecoderNew(&webp, &options));
    uint8_t* pixels = nullptr;
    int timestamp = 0;
    if (!decoder || !WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp) || !pixels)
        return {};
    RowReducer reducer(canvas, factor, RowReducer::Order::Bgra, RowReducer::Alpha::Straight);
    for (int y = 0; y < canvas.height() && reducer.isValid(); ++y)
        reducer.addRow(pixels + std::size_t(y) * std::size_t(canvas.width()) * 4);
    return reducer.take();
}

} // namespace

std::shared_ptr<const RasterContent> decodeWebp(const QByteArray& data, const DrawSizeFunction& drawSize)
{
    // Points into data without copying, so data must outlive the demuxer and the decoders that
    // read through it.
    const WebPData webp{reinterpret_cast<const uint8_t*>(data.constData()), std::size_t(data.size())};
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(webp.bytes, webp.size, &features) != VP8_STATUS_OK)
        return nullptr;
    const std::unique_ptr<WebPDemuxer, DemuxDeleter> demux(WebPDemux(&webp));
    if (!demux)
        return nullptr;
    // An animation is shown on its canvas; a still picture is its bitstream's size.
    const QSize stored = features.has_animation ? QSize(int(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_WIDTH)),
                                                        int(WebPDemuxGetI(demux.get(), WEBP_FF_CANVAS_HEIGHT)))
                                                : QSize(features.width, features.height);
    if (!fitsDecodeLimit(stored.width(), stored.height(), 4))
        return nullptr;
    const uint32_t flags = WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS);
    // 1 is the upright orientation, used when the file carries no EXIF.
    const int orientation = (flags & EXIF_FLAG) ? orientationOf(chunk(demux.get(), "EXIF")) : 1;
    const ColourSpace colour = (flags & ICCP_FLAG) ? ColourSpace::fromIcc(chunk(demux.get(), "ICCP")) : ColourSpace();
    // Both ways share this factor: a still picture is scaled by libwebp to reducedSize, an
    // animation's canvas is reduced by RowReducer.
    const int factor = reductionFactor(stored, wantedStoredSize(stored, orientation, drawSize));
    // An animation is drawn on a whole canvas, and libwebp keeps the one before beside it.
    if (features.has_animation && 8LL * stored.width() * stored.height() + reducedBytes(stored, factor) > kMaxDecodeBytes)
        return nullptr;
    QImage image = features.has_animation ? decodeFirstFrame(webp, stored, factor)
                                          : decodeStill(webp, features, reducedSize(stored, factor));
    return finishRaster({std::move(image), stored, orientation, colour});
}

} // namespace platform::picture
