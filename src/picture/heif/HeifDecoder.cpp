#include "picture/Decoders.h"
#include "picture/heif/HeifLibrary.h"

#include "picture/heif/HeifCodedImage.h"
#include "picture/heif/HeifCodedSize.h"
#include "picture/heif/HeifColour.h"
#include "picture/heif/HeifDecoder.h"
#include "picture/heif/HeifGrid.h"
#include "picture/heif/HeifHandles.h"
#include "picture/Limits.h"
#include "picture/Reduce.h"

#include <libheif/heif.h>

#include <algorithm>
#include <memory>
#include <span>
#include <thread>

namespace platform::picture {

namespace {

// The decoder's planes (up to three bytes a pixel, 4:4:4) beside the four-byte RGBA it converts them to.
constexpr long long kDecodeBytesPerPixel = 7;

// The picture's colours, with those the stream carries as libheif gives them with its image.
ColourSpace colourOfDecoded(const heif_image_handle* handle, const heif_image* image)
{
    heif_color_profile_nclx* raw = nullptr;
    if (libheif().heif_image_get_color_profile_type(image) != heif_color_profile_type_nclx
        || !heifOk(libheif().heif_image_get_nclx_color_profile(image, &raw)))
        raw = nullptr;
    const HeifNclx stream(raw);
    return heifColour(handle, stream.get());
}

} // namespace

std::shared_ptr<const RasterContent> decodeHeif(const QByteArray& data, const DrawSizeFunction& drawSize)
{
    return decodeHeif(data, drawSize, HeifWay::OursWherePossible);
}

std::shared_ptr<const RasterContent> decodeHeif(const QByteArray& data, const DrawSizeFunction& drawSize, HeifWay way,
                                                bool* ours)
{
    if (ours)
        *ours = false;
    if (!heifLibrary())
        return nullptr;
    const std::span<const std::uint8_t> file(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()));
    const HeifCodedFrames coded = checkHeifCodedFrames(file);
    if (!coded.fit)
        return nullptr;
    const HeifContext context(libheif().heif_context_alloc());
    if (!context)
        return nullptr;
    // No side of an image, or of a tile of a grid, may pass this; libheif checks it while it parses.
    libheif().heif_context_set_maximum_image_size_limit(context.get(), kMaxHeifSide);
    const bool background = decodingInBackground();
    if (background)
        libheif().heif_context_set_max_decoding_threads(context.get(), 0);
    if (!heifOk(libheif().heif_context_read_from_memory_without_copy(context.get(), data.constData(), std::size_t(data.size()), nullptr)))
        return nullptr;
    heif_image_handle* rawHandle = nullptr;
    if (!heifOk(libheif().heif_context_get_primary_image_handle(context.get(), &rawHandle)) || !rawHandle)
        return nullptr;
    const HeifHandle handle(rawHandle);
    // The size with its rotation applied: libheif turns the picture upright while it decodes.
    const QSize natural(libheif().heif_image_handle_get_width(handle.get()), libheif().heif_image_handle_get_height(handle.get()));
    if (!fitsDecodeLimit(natural.width(), natural.height(), kDecodeBytesPerPixel)
        || kDecodeBytesPerPixel * natural.width() * natural.height()
                   + reducedBytes(natural, reductionFactor(natural, wantedStoredSize(natural, 1, drawSize)))
               > kMaxDecodeBytes)
        return nullptr;

    if (way == HeifWay::OursWherePossible) {
        const int cores = std::max(int(std::thread::hardware_concurrency()), 1);
        // As many tiles at once as libheif decodes of a grid (four), and no more than the cores;
        // libheif decodes the tiles, so only where it reads them as the check did.
        HeifOwnDecode own;
        if (coded.libheifReadsAlike)
            own = decodeHeifGrid(file, handle.get(), drawSize, background ? 1 : std::min(cores, 4));
        if (own.outcome == HeifOwnDecode::Outcome::Decoded)
            own.decoded.colour = heifColour(handle.get(), nullptr);
        else if (own.outcome == HeifOwnDecode::Outcome::Unsuitable)
            own = decodeHeifCodedImage(file, handle.get(), drawSize, background ? 1 : cores);
        if (own.outcome == HeifOwnDecode::Outcome::Failed)
            return nullptr;
        if (own.outcome == HeifOwnDecode::Outcome::Decoded) {
            if (ours)
                *ours = true;
            return finishRaster(std::move(own.decoded));
        }
    }

    // libheif would read other NAL units than the check has seen.
    if (!coded.libheifReadsAlike)
        return nullptr;
    const HeifOptions options(libheif().heif_decoding_options_alloc());
    if (!options)
        return nullptr;
    options->ignore_transformations = 0;
    options->convert_hdr_to_8bit = 1;
    // Three bytes a pixel unless the picture has an alpha plane: a quarter less to hold.
    const bool alphaPlane = libheif().heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const int pixelBytes = alphaPlane ? 4 : 3;
    heif_image* rawImage = nullptr;
    if (!heifOk(libheif().heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                                alphaPlane ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()))
        || !rawImage)
        return nullptr;
    const HeifImage image(rawImage);
    const QSize size(libheif().heif_image_get_width(image.get(), heif_channel_interleaved),
                     libheif().heif_image_get_height(image.get(), heif_channel_interleaved));
    int stride = 0;
    const uint8_t* pixels = libheif().heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || size.isEmpty() || stride < pixelBytes * size.width())
        return nullptr;

    // libheif cannot decode at a reduced size: the decoded image is averaged down row by row.
    const int factor = reductionFactor(size, wantedStoredSize(size, 1, drawSize));
    const RowReducer::Alpha alpha = libheif().heif_image_handle_is_premultiplied_alpha(handle.get()) ? RowReducer::Alpha::Premultiplied
                                                                                           : RowReducer::Alpha::Straight;
    RowReducer reducer(size, factor, alphaPlane ? RowReducer::Order::Rgba : RowReducer::Order::Rgb, alpha);
    if (!reducer.isValid())
        return nullptr;
    for (int y = 0; y < size.height(); ++y)
        reducer.addRow(pixels + std::size_t(y) * std::size_t(stride));
    return finishRaster({reducer.take(), size, 1, colourOfDecoded(handle.get(), image.get())});
}

} // namespace platform::picture
