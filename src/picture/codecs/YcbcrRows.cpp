/*
 * Fills five 256-entry tables for one matrix and range, so that turning a row needs no floating
 * point. make does the weighting once for each possible sample value; convert only reads the
 * tables, adds and clamps, and so one object serves every row of a picture. Grey and identity rows
 * leave convert early, before the general path.
 */
#include "picture/codecs/YcbcrRows.h"

#include <cmath>

namespace platform::picture {

namespace {

struct Weights {
    double red;
    double blue;
};

// Kr and Kb of the matrices that are a plain weighting of R, G and B.
std::optional<Weights> weightsOf(int matrix)
{
    switch (matrix) {
    case 1: return Weights{0.2126, 0.0722};            // BT.709
    case 2:                                            // unspecified: as BT.601, libheif's default
    case 5:
    case 6: return Weights{0.299, 0.114};              // BT.601
    case 4: return Weights{0.30, 0.11};                // FCC
    case 7: return Weights{0.212, 0.087};              // SMPTE 240M
    case 9: return Weights{0.2627, 0.0593};            // BT.2020 non-constant luminance
    default: return std::nullopt;
    }
}

// The largest terms, about 278 for luma and 274 for chroma, stay far inside 32 bits even when
// added at this scale.
std::int32_t fixed(double value) { return std::int32_t(std::lround(value * 65536.0)); }

std::uint8_t clamped(std::int32_t value)
{
    // The shift rounds down, for negative sums too, so the half that luma_ carries turns this into
    // rounding to the nearest.
    const std::int32_t whole = value >> 16;
    return std::uint8_t(whole < 0 ? 0 : whole > 255 ? 255 : whole);
}

} // namespace

std::optional<YcbcrRows> YcbcrRows::make(int matrix, bool fullRange)
{
    YcbcrRows rows;
    if (matrix == 0) {
        if (!fullRange)
            return std::nullopt;
        rows.identity_ = true;
        return rows;
    }
    const std::optional<Weights> weights = weightsOf(matrix);
    if (!weights)
        return std::nullopt;
    const double kr = weights->red, kb = weights->blue, kg = 1.0 - kr - kb;
    for (int v = 0; v < 256; ++v) {
        // Limited range stretches 16..235 to 0..255. Codes outside it give values outside 0..255,
        // clamped only once chroma is added.
        const double luma = fullRange ? v : (v - 16) * 255.0 / 219.0;
        const double chroma = fullRange ? v - 128.0 : (v - 128) * 255.0 / 224.0;
        rows.luma_[std::size_t(v)] = fixed(luma) + (1 << 15);
        rows.redFromCr_[std::size_t(v)] = fixed(2.0 * (1.0 - kr) * chroma);
        // Green is what luma leaves after red and blue, hence the division by kg: for BT.601 the
        // factor is -2 * 0.114 * 0.886 / 0.587, about -0.344.
        rows.greenFromCb_[std::size_t(v)] = fixed(-2.0 * kb * (1.0 - kb) / kg * chroma);
        rows.greenFromCr_[std::size_t(v)] = fixed(-2.0 * kr * (1.0 - kr) / kg * chroma);
        rows.blueFromCb_[std::size_t(v)] = fixed(2.0 * (1.0 - kb) * chroma);
    }
    return rows;
}

void YcbcrRows::convert(const std::uint8_t* y, const std::uint8_t* cb, const std::uint8_t* cr, int width,
                        int chromaShift, std::uint8_t* rgb) const
{
    if (!cb || !cr) {
        for (int x = 0; x < width; ++x, rgb += 3)
            rgb[0] = rgb[1] = rgb[2] = identity_ ? y[x] : clamped(luma_[y[x]]);
        return;
    }
    if (identity_) {
        for (int x = 0; x < width; ++x, rgb += 3) {
            // Identity carries R in the cr plane, G in y and B in cb.
            rgb[0] = cr[x >> chromaShift];
            rgb[1] = y[x];
            rgb[2] = cb[x >> chromaShift];
        }
        return;
    }
    for (int x = 0; x < width; ++x, rgb += 3) {
        const std::int32_t luma = luma_[y[x]];
        const std::uint8_t u = cb[x >> chromaShift], v = cr[x >> chromaShift];
        rgb[0] = clamped(luma + redFromCr_[v]);
        rgb[1] = clamped(luma + greenFromCb_[u] + greenFromCr_[v]);
        rgb[2] = clamped(luma + blueFromCb_[u]);
    }
}

} // namespace platform::picture
