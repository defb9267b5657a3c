#pragma once
// Turning a coded picture's luma and chroma rows into 8-bit RGB, one row at a time, with the
// matrix and range the picture states (ITU-T H.273's matrix_coefficients and full_range_flag).
// Chroma that is subsampled is taken from the nearest sample, as libheif takes it.
#include <array>
#include <cstdint>
#include <optional>

namespace platform::picture {

class YcbcrRows {
public:
    // Null for a matrix this cannot turn exactly (YCgCo, the constant-luminance and
    // chroma-derived ones, ICtCp, reserved codes), and for identity (GBR) in limited range.
    static std::optional<YcbcrRows> make(int matrix, bool fullRange);

    // width pixels of RGB from a row of luma and the chroma rows beside it; chroma sample x
    // serves luma pixels x << chromaShift. Without chroma (cb and cr null), the row is grey.
    void convert(const std::uint8_t* y, const std::uint8_t* cb, const std::uint8_t* cr, int width, int chromaShift,
                 std::uint8_t* rgb) const;

private:
    YcbcrRows() = default;

    // Each in 16.16 fixed point, the luma term with the rounding half in it.
    std::array<std::int32_t, 256> luma_{};
    std::array<std::int32_t, 256> redFromCr_{};
    std::array<std::int32_t, 256> greenFromCb_{};
    std::array<std::int32_t, 256> greenFromCr_{};
    std::array<std::int32_t, 256> blueFromCb_{};
    bool identity_ = false;
};

} // namespace platform::picture
