/*
 * Turns a whole encoded picture into 8-bit, four-channel pixels with the codec library alone, at
 * full size and with no scaling. One entry point picks the decoder by the kind's name, and a null
 * image comes back for an unknown kind or a failed decode. PNG, WebP and JPEG XL are decoded
 * straight into a QImage's own memory, while HEIC and AVIF share one decoder whose buffer the
 * QImage takes over.
 */
#include "CodecFloors.h"

#include <jxl/decode.h>
#include <jxl/thread_parallel_runner.h>
#include <libheif/heif.h>
#include <png.h>
#include <webp/decode.h>

#include <memory>

namespace bench {

namespace {

QImage png(const QByteArray& bytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.constData(), std::size_t(bytes.size())))
        return {};
    // BGRA bytes are how ARGB32 lies in memory on a little-endian machine, so libpng can fill the
    // QImage with no conversion pass.
    image.format = PNG_FORMAT_BGRA;
    QImage out(int(image.width), int(image.height), QImage::Format_ARGB32);
    if (out.isNull() || !png_image_finish_read(&image, nullptr, out.bits(), png_int_32(out.bytesPerLine()), nullptr)) {
        // Matters when the QImage could not be allocated: libpng then still holds its read state.
        // After a failed finish it has already freed it, and this call does nothing.
        png_image_free(&image);
        return {};
    }
    return out;
}

QImage webp(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    int width = 0, height = 0;
    // Reads only the header, because the size must be known before the output can be allocated.
    if (!WebPGetInfo(data, std::size_t(bytes.size()), &width, &height))
        return {};
    QImage out(width, height, QImage::Format_ARGB32);
    if (out.isNull()
        || !WebPDecodeBGRAInto(data, std::size_t(bytes.size()), out.bits(), std::size_t(out.sizeInBytes()), int(out.bytesPerLine())))
        return {};
    return out;
}

QImage heif(const QByteArray& bytes)
{
    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(), heif_context_free);
    heif_image_handle* handle = nullptr;
    heif_image* image = nullptr;
    // The context reads from the caller's bytes in place, so they must stay unchanged until it is
    // freed on return.
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), std::size_t(bytes.size()), nullptr).code
            != heif_error_Ok
        || heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return {};
    const bool decoded =
        heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code == heif_error_Ok;
    // Released before the result is tested, so that both outcomes free it; the decoded image does
    // not need the handle.
    heif_image_handle_release(handle);
    if (!decoded)
        return {};
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    // The image keeps libheif's pixels, and releases them with itself.
    return QImage(
        pixels, heif_image_get_width(image, heif_channel_interleaved), heif_image_get_height(image, heif_channel_interleaved),
        stride, QImage::Format_RGBA8888, [](void* image) { heif_image_release(static_cast<heif_image*>(image)); }, image);
}

QImage jxl(const QByteArray& bytes)
{
    // Declared before the decoder so that it is destroyed after it, since the decoder uses the
    // runner's threads.
    const std::unique_ptr<void, void (*)(void*)> runner(
        JxlThreadParallelRunnerCreate(nullptr, JxlThreadParallelRunnerDefaultNumWorkerThreads()), JxlThreadParallelRunnerDestroy);
    const std::unique_ptr<JxlDecoder, void (*)(JxlDecoder*)> decoder(JxlDecoderCreate(nullptr), JxlDecoderDestroy);
    JxlDecoderSetParallelRunner(decoder.get(), JxlThreadParallelRunner, runner.get());
    JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE);
    JxlDecoderSetInput(decoder.get(), reinterpret_cast<const uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    JxlDecoderCloseInput(decoder.get());
    // Alignment 0 means rows without padding, which matches a QImage of 4-byte pixels: 6000 pixels
    // take 24000 bytes in both.
    const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    QImage out;
    // The decoder reports the size first, then asks for a buffer, then announces the full image.
    // Errors and truncated input end in the default case.
    for (;;) {
        switch (JxlDecoderProcessInput(decoder.get())) {
        case JXL_DEC_BASIC_INFO: {
            JxlBasicInfo info{};
            JxlDecoderGetBasicInfo(decoder.get(), &info);
            out = QImage(int(info.xsize), int(info.ysize), QImage::Format_RGBA8888);
            break;
        }
        case JXL_DEC_NEED_IMAGE_OUT_BUFFER:
            if (out.isNull()
                || JxlDecoderSetImageOutBuffer(decoder.get(), &format, out.bits(), std::size_t(out.sizeInBytes())) != JXL_DEC_SUCCESS)
                return {};
            break;
        case JXL_DEC_FULL_IMAGE: return out;
        default: return {};
        }
    }
}

} // namespace

QImage codecFullDecode(const QString& kind, const QByteArray& bytes)
{
    if (kind == QLatin1String("png"))
        return png(bytes);
    if (kind == QLatin1String("webp"))
        return webp(bytes);
    if (kind == QLatin1String("heic") || kind == QLatin1String("avif"))
        return heif(bytes);
    if (kind == QLatin1String("jxl"))
        return jxl(bytes);
    return {};
}

} // namespace bench
