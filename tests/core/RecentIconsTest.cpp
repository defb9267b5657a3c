/*
 * Checks how recent pictures' icons are fitted into 32-pixel squares, laid side by side in a
 * strip, and read back from a bitmap file. The layout decides how wide the saved strip is, and the
 * width found in a file decides how many slots are read again. Before that, the header check has
 * to accept the file, so the last test builds small bitmaps in memory and changes one property at
 * a time.
 */
#include "core/RecentIcons.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace core;

TEST(RecentIcons, IconBox)
{
    struct Case { Size picture; Rect box; };
    const Case cases[] = {
        {{640, 480}, {0, 4, 32, 24}},
        {{480, 640}, {4, 0, 24, 32}},
        {{500, 500}, {0, 0, 32, 32}},
        {{1000, 10}, {0, 16, 32, 0}},   // too flat for a single row
        {{10, 1000}, {16, 0, 0, 32}},
        {{33, 32}, {0, 0, 32, 31}},
        {{6000, 4000}, {0, 5, 32, 21}},
        {{2000000000, 1999999999}, {0, 0, 32, 31}}, // no overflow in the product
        {{0, 480}, {0, 0, 0, 0}},
    };
    // The longer side becomes 32, the other is scaled and cut to a whole number, and half the rest
    // is the margin. For 6000 x 4000 the height is 4000 * 32 / 6000 = 21 and the top is (32 - 21)
    // / 2 = 5.
    for (const Case& c : cases)
        EXPECT_EQ(iconBox(c.picture), c.box) << c.picture.width << " x " << c.picture.height;
}

TEST(RecentIcons, SaveLayout)
{
    struct Case { const char* what; std::vector<int> icons; int imageCount; std::vector<int> slotIcons; };
    const Case cases[] = {
        {"all icons", {9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 19, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {"entries 3 and 6 without icon", {9, 10, -1, 12, 13, -1, 15, 16, 17, 18}, 19, {9, 10, -1, -1, -1, -1}},
        {"first start: icon numbers beyond the list", {9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 9,
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"only the last without icon", {9, 10, 11, 12, 13, 14, 15, 16, 17, -1}, 19, {9, 10, 11, 12, 13, 14, 15, 16, 17, -1}},
        {"the first without icon", {-1, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 19, {-1}},
        {"icons in another order", {20, 9, 14, 21, 10, 11, 12, 13, 15, 16}, 22, {20, 9, 14, 21, 10, 11, 12, 13, 15, 16}},
        {"one icon number outside the list", {9, 10, 30, 12}, 19, {9, 10, -1, 12}},
    };
    // An entry of -1 shortens the strip, which then ends at the last such entry, and the slots
    // from the first one on stay blank. With entries 3 and 6 missing, six slots remain and only 9
    // and 10 are drawn. A number outside the image list blanks just its own slot and leaves the
    // width alone.
    for (const Case& c : cases) {
        const IconStrip strip = iconStripLayout(c.icons, c.imageCount);
        EXPECT_EQ(strip.slotIcons, c.slotIcons) << c.what;
        EXPECT_EQ(strip.width(), 32 * static_cast<int>(c.slotIcons.size())) << c.what;
    }
    EXPECT_EQ(iconStripLayout({9, 10, -1, 12, 13, -1, 15, 16, 17, 18}, 19).width(), 192);
}

TEST(RecentIcons, SlotsRead)
{
    const std::pair<int, int> cases[] = {{320, 10}, {192, 6}, {191, 5}, {31, 0}, {0, 0}, {-32, 0}, {640, 10}, {352, 10}};
    // Only whole slots count, so 191 gives 5, and more than ten are never read: 352 would hold 11
    // but gives 10.
    for (const auto& [width, slotIcons] : cases)
        EXPECT_EQ(iconSlotsToRead(width), slotIcons) << width;
}

namespace {

// A 24-bit bottom-up bitmap with the given header fields, its rows all present.
std::vector<std::uint8_t> bitmap(int width, int height, int bits = 24, std::uint32_t compression = 0)
{
    // Rows are padded to whole four-byte units: 100 pixels at 8 bits make 100 bytes, 320 at 24
    // bits make 960. A width of zero or less is sized as 1, so the buffer stays small while the
    // header still carries the bad value.
    const std::uint32_t stride = ((static_cast<std::uint32_t>(width > 0 ? width : 1) * bits + 31) / 32) * 4;
    // Up to 8 bits per pixel, a table of four-byte colours, one for each possible pixel value,
    // stands between the headers and the pixels.
    const std::uint32_t palette = bits <= 8 ? 4u << bits : 0;
    const std::uint32_t offset = 14 + 40 + palette;
    const int rows = height < 0 ? -height : height;
    std::vector<std::uint8_t> b(offset + stride * static_cast<std::uint32_t>(rows), 0);
    // Bitmap fields are stored lowest byte first, whatever the byte order of the machine. Negative
    // sizes keep their bit pattern through the casts.
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<std::uint32_t>(b.size()), 4);
    put(10, offset, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, static_cast<std::uint32_t>(bits), 2);
    put(30, compression, 4);
    return b;
}

} // namespace

TEST(RecentIcons, IconFileHeader)
{
    IconFileHeader header;
    auto check = [&](const std::vector<std::uint8_t>& b) { return checkIconFileHeader(b.data(), b.size(), &header); };

    EXPECT_TRUE(check(bitmap(320, 32)));
    EXPECT_EQ(header.width, 320);
    EXPECT_TRUE(check(bitmap(192, -32)));  // top-down
    EXPECT_TRUE(check(bitmap(100, 32, 8))); // palette
    EXPECT_TRUE(check(bitmap(64, 32, 1)));
    EXPECT_TRUE(check(bitmap(64, 32, 32)));

    // The pixel data matches the stated size in these cases, so a refusal comes from the changed
    // field and not from missing bytes.
    EXPECT_FALSE(check(bitmap(320, 31)));     // another height
    EXPECT_FALSE(check(bitmap(320, 64)));
    EXPECT_FALSE(check(bitmap(0, 32)));
    EXPECT_FALSE(check(bitmap(-320, 32)));
    EXPECT_FALSE(check(bitmap(4096, 32))); // enormous
    EXPECT_FALSE(check(bitmap(320, 32, 8, 1))); // RLE8
    EXPECT_FALSE(check(bitmap(320, 32, 24, 4))); // JPEG inside
    EXPECT_FALSE(check(bitmap(320, 32, 7)));

    std::vector<std::uint8_t> truncated = bitmap(320, 32);
    truncated.resize(truncated.size() - 1);
    EXPECT_FALSE(check(truncated));

    std::vector<std::uint8_t> notBitmap = bitmap(320, 32);
    notBitmap[0] = 'P';
    EXPECT_FALSE(check(notBitmap));

    std::vector<std::uint8_t> hugeOffset = bitmap(320, 32);
    // Byte 13 is the highest byte of the pixel offset stored at 10.
    hugeOffset[13] = 0xFF; // pixels far beyond the end
    EXPECT_FALSE(check(hugeOffset));

    std::vector<std::uint8_t> shortHeader = bitmap(320, 32);
    // Thirty bytes end just before the compression field, inside the header itself.
    shortHeader.resize(30);
    EXPECT_FALSE(check(shortHeader));
    EXPECT_FALSE(checkIconFileHeader(nullptr, 0));
}
