#include "picture/Decoders.h"

#include "picture/Limits.h"
#include "picture/Reduce.h"
#include "picture/codecs/TiffLibrary.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::picture {

namespace {

// The file's bytes as libtiff's client stream.
struct Memory {
    const QByteArray& data;
    toff_t at = 0;
};

tmsize_t readBytes(thandle_t handle, void* out, tmsize_t count)
{
    auto* memory = static_cast<Memory*>(handle);
    const toff_t size = toff_t(memory->data.size());
    if (count <= 0 || memory->at >= size)
        return 0;
    const tmsize_t n = tmsize_t(std::min<toff_t>(toff_t(count), size - memory->at));
    std::memcpy(out, memory->data.constData() + memory->at, std::size_t(n));
    memory->at += toff_t(n);
    return n;
}

tmsize_t writeBytes(thandle_t, void*, tmsize_t) { return -1; }

toff_t seekTo(thandle_t handle, toff_t offset, int whence)
{
    auto* memory = static_cast<Memory*>(handle);
    const toff_t size = toff_t(memory->data.size());
    const toff_t base = whence == SEEK_CUR ? memory->at : whence == SEEK_END ? size : 0;
    // Offsets are unsigned: a seek before the start wraps around and lands past the end.
    memory->at = base + offset;
    return memory->at;
}

int closeStream(thandle_t) { return 0; }
toff_t streamSize(thandle_t handle) { return toff_t(static_cast<Memory*>(handle)->data.size()); }
int noMap(thandle_t, void**, toff_t*) { return 0; }
void noUnmap(thandle_t, void*, toff_t) {}

int quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
    void operator()(TIFF* tiff) const { libtiff().TIFFClose(tiff); }
};
struct OptionsDeleter {
    void operator()(TIFFOpenOptions* options) const { libtiff().TIFFOpenOptionsFree(options); }
};
struct RgbaImageEnd {
    void operator()(TIFFRGBAImage* image) const { libtiff().TIFFRGBAImageEnd(image); }
};

ColourSpace colourOf(TIFF* tiff)
{
    uint32_t size = 0;
    void* profile = nullptr;
    if (libtiff().TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &size, &profile) && profile && size > 0)
        return ColourSpace::fromIcc(QByteArray(static_cast<const char*>(profile), qsizetype(size)));
    return {};
}

// Rows read at once: a strip or a row of tiles, which libtiff decodes whole for any row in it.
uint32_t bandRows(TIFF* tiff, uint32_t width, uint32_t height)
{
    uint32_t rows = 0;
    if (libtiff().TIFFIsTiled(tiff))
        libtiff().TIFFGetField(tiff, TIFFTAG_TILELENGTH, &rows);
    else
        libtiff().TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rows);
    rows = std::clamp<uint32_t>(rows, 1, height);
    // A band never holds more than the whole image would.
    return uint32_t(std::min<long long>(rows, kMaxDecodeBytes / 4 / std::max<uint32_t>(width, 1)));
}

} // namespace

std::shared_ptr<const RasterContent> decodeTiff(const QByteArray& data, const DrawSizeFunction& drawSize)
{
    if (!tiffLibrary())
        return nullptr;
    const std::unique_ptr<TIFFOpenOptions, OptionsDeleter> options(libtiff().TIFFOpenOptionsAlloc());
    if (!options)
        return nullptr;
    libtiff().TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t(kMaxDecodeBytes));
    libtiff().TIFFOpenOptionsSetErrorHandlerExtR(options.get(), quiet, nullptr);
    libtiff().TIFFOpenOptionsSetWarningHandlerExtR(options.get(), quiet, nullptr);
    Memory memory{data};
    // "m": no mapping, the bytes are read through the stream above.
    const std::unique_ptr<TIFF, TiffCloser> tiff(libtiff().TIFFClientOpenExt(
        "picture", "rm", &memory, readBytes, writeBytes, seekTo, closeStream, streamSize, noMap, noUnmap, options.get()));
    if (!tiff)
        return nullptr;
    uint32_t width = 0, height = 0;
    if (!libtiff().TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width)
        || !libtiff().TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height)
        || !fitsDecodeLimit(width, height, 4))
        return nullptr;
    char message[1024] = {};
    if (!libtiff().TIFFRGBAImageOK(tiff.get(), message))
        return nullptr;
    TIFFRGBAImage rgba{};
    if (!libtiff().TIFFRGBAImageBegin(&rgba, tiff.get(), 1, message))
        return nullptr;
    const std::unique_ptr<TIFFRGBAImage, RgbaImageEnd> end(&rgba);
    // Rows as stored, left to right and top to bottom; the orientation is applied afterwards,
    // the quarter turns included, which libtiff does not do.
    const int orientation = rgba.orientation >= 1 && rgba.orientation <= 8 ? rgba.orientation : 1;
    rgba.req_orientation = rgba.orientation;

    const QSize stored{int(width), int(height)};
    const int factor = reductionFactor(stored, wantedStoredSize(stored, orientation, drawSize));
    // TIFFRGBAImage premultiplies unassociated alpha itself; its words are 0xAABBGGRR, which is
    // R, G, B, A in memory on the little-endian machines the game runs on.
    RowReducer reducer(stored, factor, RowReducer::Order::Rgba, RowReducer::Alpha::Premultiplied);
    const uint32_t band = bandRows(tiff.get(), width, height);
    // libtiff keeps one decoded strip or tile beside the band it converts to RGBA.
    const long long codecBytes = libtiff().TIFFIsTiled(tiff.get()) ? (long long)libtiff().TIFFTileSize64(tiff.get())
                                                                   : (long long)libtiff().TIFFStripSize64(tiff.get());
    if (codecBytes + 4LL * width * band + reducedBytes(stored, factor) > kMaxDecodeBytes)
        return nullptr;
    std::vector<uint32_t> raster;
    try {
        raster.resize(std::size_t(width) * band);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (!reducer.isValid())
        return nullptr;
    for (uint32_t row = 0; row < height; row += band) {
        const uint32_t rows = std::min(band, height - row);
        rgba.row_offset = int(row);
        rgba.col_offset = 0;
        if (!libtiff().TIFFRGBAImageGet(&rgba, raster.data(), width, rows))
            return nullptr;
        for (uint32_t y = 0; y < rows; ++y)
            reducer.addRow(reinterpret_cast<const std::uint8_t*>(raster.data() + std::size_t(y) * width));
    }
    return finishRaster({reducer.take(), stored, orientation, colourOf(tiff.get())});
}

} // namespace platform::picture
