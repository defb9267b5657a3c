#include "core/RecentIcons.h"

#include <algorithm>

namespace core {

Rect iconBox(Size picture)
{
    const std::int64_t pw = picture.width;
    const std::int64_t ph = picture.height;
    if (pw <= 0 || ph <= 0)
        return {};
    Rect box;
    if (pw > ph) {
        box.width = kIconSize;
        box.height = static_cast<int>(ph * kIconSize / pw);
    } else {
        box.height = kIconSize;
        box.width = static_cast<int>(pw * kIconSize / ph);
    }
    box.left = (kIconSize - box.width) / 2;
    box.top = (kIconSize - box.height) / 2;
    return box;
}

IconStrip iconStripLayout(const std::vector<int>& iconNumbers, int imageCount)
{
    // Follows the writer step by step: an entry without icon cuts the strip at the end
    // of its slot, dropping what lay beyond; width regained later is white, and an
    // icon drawn beyond the width of the moment is lost.
    const int count = static_cast<int>(iconNumbers.size());
    std::vector<int> slotIcons(static_cast<std::size_t>(count), -1);
    int width = count;
    for (int k = 1; k <= count; ++k) {
        const int icon = iconNumbers[static_cast<std::size_t>(k - 1)];
        if (icon == -1) {
            std::fill(slotIcons.begin() + (k - 1), slotIcons.end(), -1);
            width = k;
        } else if (k <= width && icon >= 0 && icon < imageCount) {
            slotIcons[static_cast<std::size_t>(k - 1)] = icon;
        }
    }
    slotIcons.resize(static_cast<std::size_t>(width));
    return {slotIcons};
}

int iconSlotsToRead(int width)
{
    return width <= 0 ? 0 : std::min(kRecentEntries, width / kIconSize);
}

namespace {

std::uint32_t u16(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}

std::uint32_t u32(const std::uint8_t* p)
{
    return u16(p) | u16(p + 2) << 16;
}

std::int32_t i32(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(u32(p));
}

} // namespace

bool checkIconFileHeader(const std::uint8_t* data, std::size_t size, IconFileHeader* header)
{
    constexpr std::size_t kFileHeader = 14;
    constexpr std::uint32_t kRgb = 0;
    constexpr std::uint32_t kBitFields = 3;
    if (data == nullptr || size < kFileHeader + 40 || size > kLargestIconFileBytes)
        return false;
    if (data[0] != 'B' || data[1] != 'M')
        return false;
    const std::uint64_t bitsOffset = u32(data + 10);
    const std::uint32_t infoSize = u32(data + 14);
    // The info headers with 32-bit sizes: BITMAPINFOHEADER and its later forms.
    if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124)
        return false;
    if (kFileHeader + infoSize > size)
        return false;
    const std::int32_t width = i32(data + 18);
    const std::int32_t height = i32(data + 22);
    const std::uint32_t planes = u16(data + 26);
    const std::uint32_t bits = u16(data + 28);
    const std::uint32_t compression = u32(data + 30);
    const std::uint32_t coloursUsed = u32(data + 46);
    if (width <= 0 || width > kLargestIconStripWidth || (height != kIconSize && height != -kIconSize))
        return false;
    if (planes != 1)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    // Uncompressed only: plain rows, or 16/32-bit rows with colour masks.
    if (!(compression == kRgb || (compression == kBitFields && (bits == 16 || bits == 32))))
        return false;
    if (bits <= 8) {
        const std::uint64_t colours = coloursUsed == 0 ? (1u << bits) : coloursUsed;
        if (colours > (1u << bits) || kFileHeader + infoSize + 4 * colours > bitsOffset)
            return false;
    }
    // With the oldest info header the three colour masks follow it.
    const std::uint64_t masks = compression == kBitFields && infoSize == 40 ? 12 : 0;
    if (bitsOffset < kFileHeader + infoSize + masks)
        return false;
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    if (bitsOffset + stride * kIconSize > size)
        return false;
    if (header != nullptr)
        *header = {width, static_cast<int>(bits)};
    return true;
}

} // namespace core
