#pragma once
// The 32 x 32 icons of the recent pictures, and the strip of slots they are kept in
// between runs: where a picture sits in its icon, which slot of the strip holds which
// icon when it is saved, how many slots are read back, and whether the bytes of a
// strip file are a bitmap whose sizes may be trusted.
#include "core/Styles.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

inline constexpr int kIconSize = 32;
inline constexpr int kRecentEntries = 10;

// The box a picture of `picture` pixels is drawn stretched into on its icon: 32 pixels
// along its longer side, the other side in proportion (truncated), centred. A picture
// with no pixels gets an empty box.
Rect iconBox(Size picture);

// The strip written at exit for the entries' icon numbers (-1: no icon) when the image
// list holds `imageCount` images. The strip is cut after the last entry without icon;
// from the first entry without icon on, every slot is white, and so is the slot of an
// entry whose icon number lies outside the list. `slotIcons[k - 1]` is the image drawn in
// slot k, or -1 for white.
struct IconStrip {
    std::vector<int> slotIcons;
    int width() const { return kIconSize * static_cast<int>(slotIcons.size()); }
};
IconStrip iconStripLayout(const std::vector<int>& iconNumbers, int imageCount);

// The slots read from a strip `width` pixels wide: only whole ones, at most ten.
int iconSlotsToRead(int width);

// Whether the bytes of an icon-strip file describe an uncompressed Windows bitmap,
// 32 pixels high and of a sensible width, whose pixels all lie inside the bytes.
// Nothing in the header is trusted before it is checked here.
inline constexpr int kLargestIconStripWidth = 64 * kIconSize;
inline constexpr std::size_t kLargestIconFileBytes = 1u << 20;
struct IconFileHeader {
    int width = 0;
    int bitsPerPixel = 0;
};
bool checkIconFileHeader(const std::uint8_t* data, std::size_t size, IconFileHeader* header = nullptr);

} // namespace core
