#include "platform/picture/Decoders.h"

#include "platform/picture/HeifCodedSize.h"
#include "platform/picture/HeifDecoder.h"
#include "platform/picture/HeifGrid.h"
#include "platform/picture/HeifHandles.h"
#include "platform/picture/Limits.h"
#include "platform/picture/Reduce.h"

#include <libheif/heif.h>

#include <algorithm>
#include <memory>
#include <thread>

namespace platform::picture {

namespace {

struct NclxDeleter {
    void operator()(heif_color_profile_nclx* nclx) const { heif_nclx_color_profile_free(nclx); }
};

// The decoder's planes (up to three bytes a pixel, 4:4:4) beside the four-byte RGBA it converts them to.
constexpr long long kDecodeBytesPerPixel = 7;

// The exponent of a transfer curve that is a plain power, 0 for sRGB's and those close to it.
double gammaOf(heif_transfer_characteristics transfer)
{
    switch (transfer) {
    case heif_transfer_characteristic_linear: return 1.0;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_M: return 2.2;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_B_G: return 2.8;
    default: return 0;
    }
}

ColourSpace colourOfNclx(const heif_color_profile_nclx& nclx)
{
    const bool srgbPrimaries = nclx.color_primaries == heif_color_primaries_ITU_R_BT_709_5
                               || nclx.color_primaries == heif_color_primaries_unspecified;
    const double gamma = gammaOf(nclx.transfer_characteristics);
    if (srgbPrimaries && gamma == 0)
        return {};
    return ColourSpace::fromPrimaries({nclx.color_primary_white_x, nclx.color_primary_white_y, nclx.color_primary_red_x,
                                       nclx.color_primary_red_y, nclx.color_primary_green_x, nclx.color_primary_green_y,
                                       nclx.color_primary_blue_x, nclx.color_primary_blue_y},
                                      gamma);
}

// An ICC profile of the colr box, else its nclx description; else the one the coded stream
// carries, which libheif gives with the decoded image (none for a grid's, which libheif pastes
// into a new image).
ColourSpace colourOf(const heif_image_handle* handle, const heif_image* image)
{
    switch (heif_image_handle_get_color_profile_type(handle)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
        QByteArray icc(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), Qt::Uninitialized);
        if (icc.isEmpty() || !heifOk(heif_image_handle_get_raw_color_profile(handle, icc.data())))
            return {};
        return ColourSpace::fromIcc(std::move(icc));
    }
    case heif_color_profile_type_nclx: {
        heif_color_profile_nclx* raw = nullptr;
        if (!heifOk(heif_image_handle_get_nclx_color_profile(handle, &raw)) || !raw)
            return {};
        const std::unique_ptr<heif_color_profile_nclx, NclxDeleter> nclx(raw);
        return colourOfNclx(*nclx);
    }
    default: break;
    }
    heif_color_profile_nclx* raw = nullptr;
    if (!image || heif_image_get_color_profile_type(image) != heif_color_profile_type_nclx
        || !heifOk(heif_image_get_nclx_color_profile(image, &raw)) || !raw)
        return {};
    const std::unique_ptr<heif_color_profile_nclx, NclxDeleter> nclx(raw);
    return colourOfNclx(*nclx);
}

} // namespace

std::shared_ptr<const RasterContent> decodeHeif(const QByteArray& data, const DrawSizeFunction& drawSize)
{
    return decodeHeif(data, drawSize, HeifWay::TilesWherePossible);
}

std::shared_ptr<const RasterContent> decodeHeif(const QByteArray& data, const DrawSizeFunction& drawSize, HeifWay way,
                                                bool* byTiles)
{
    if (byTiles)
        *byTiles = false;
    if (!heifCodedFramesFit({reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())}))
        return nullptr;
    const HeifContext context(heif_context_alloc());
    if (!context)
        return nullptr;
    // No side of an image, or of a tile of a grid, may pass this; libheif checks it while it parses.
    heif_context_set_maximum_image_size_limit(context.get(), kMaxHeifSide);
    const bool background = decodingInBackground();
    if (background)
        heif_context_set_max_decoding_threads(context.get(), 0);
    if (!heifOk(heif_context_read_from_memory_without_copy(context.get(), data.constData(), std::size_t(data.size()), nullptr)))
        return nullptr;
    heif_image_handle* rawHandle = nullptr;
    if (!heifOk(heif_context_get_primary_image_handle(context.get(), &rawHandle)) || !rawHandle)
        return nullptr;
    const HeifHandle handle(rawHandle);
    // The size with its rotation applied: libheif turns the picture upright while it decodes.
    const QSize natural(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    if (!fitsDecodeLimit(natural.width(), natural.height(), kDecodeBytesPerPixel)
        || kDecodeBytesPerPixel * natural.width() * natural.height()
                   + reducedBytes(natural, reductionFactor(natural, wantedStoredSize(natural, 1, drawSize)))
               > kMaxDecodeBytes)
        return nullptr;

    if (way == HeifWay::TilesWherePossible) {
        // As many tiles at once as libheif decodes of a grid (four), and no more than the cores.
        const int threads = background ? 1 : std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
        HeifGridDecode grid = decodeHeifGrid({reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())},
                                             handle.get(), drawSize, threads);
        if (grid.outcome == HeifGridDecode::Outcome::Failed)
            return nullptr;
        if (grid.outcome == HeifGridDecode::Outcome::Decoded) {
            if (byTiles)
                *byTiles = true;
            grid.decoded.colour = colourOf(handle.get(), nullptr);
            return finishRaster(std::move(grid.decoded));
        }
    }

    const HeifOptions options(heif_decoding_options_alloc());
    if (!options)
        return nullptr;
    options->ignore_transformations = 0;
    options->convert_hdr_to_8bit = 1;
    // Three bytes a pixel unless the picture has an alpha plane: a quarter less to hold.
    const bool alphaPlane = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const int pixelBytes = alphaPlane ? 4 : 3;
    heif_image* rawImage = nullptr;
    if (!heifOk(heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                                alphaPlane ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()))
        || !rawImage)
        return nullptr;
    const HeifImage image(rawImage);
    const QSize size(heif_image_get_width(image.get(), heif_channel_interleaved),
                     heif_image_get_height(image.get(), heif_channel_interleaved));
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels || size.isEmpty() || stride < pixelBytes * size.width())
        return nullptr;

    // libheif cannot decode at a reduced size: the decoded image is averaged down row by row.
    const int factor = reductionFactor(size, wantedStoredSize(size, 1, drawSize));
    const RowReducer::Alpha alpha = heif_image_handle_is_premultiplied_alpha(handle.get()) ? RowReducer::Alpha::Premultiplied
                                                                                           : RowReducer::Alpha::Straight;
    RowReducer reducer(size, factor, alphaPlane ? RowReducer::Order::Rgba : RowReducer::Order::Rgb, alpha);
    if (!reducer.isValid())
        return nullptr;
    for (int y = 0; y < size.height(); ++y)
        reducer.addRow(pixels + std::size_t(y) * std::size_t(stride));
    return finishRaster({reducer.take(), size, 1, colourOf(handle.get(), image.get())});
}

} // namespace platform::picture
