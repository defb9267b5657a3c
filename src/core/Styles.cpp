/*
 * Computes picture sizes, tile places and pixel rectangles without keeping any state. For a change
 * of cell size, recordCells reads the positions with the old size, and placeInCells then lays the
 * tiles out with the new one.
 */
#include "core/Styles.h"

#include <cmath>

namespace core {

namespace {

// The factor is rounded to a double first; the product is then formed in the x87
// extended format (64-bit mantissa) and truncated toward zero.
int scaled(int length, double factor)
{
    // With a 64-bit mantissa, 1000 times 0.7 stays just below 700 and gives 699; a double product
    // would round up to 700.
    const long double product = static_cast<long double>(length) * static_cast<long double>(factor);
    return static_cast<int>(std::trunc(product));
}

Size scaledBy(Size picture, double factor)
{
    return {scaled(picture.width, factor), scaled(picture.height, factor)};
}

} // namespace

Size fitPreviewSize(Size picture, Size screen)
{
    const int pw = picture.width;
    const int ph = picture.height;
    if (pw <= 0 || ph <= 0)
        return {};
    Size result = picture;
    // Each rule scales the original, not the previous result: 1000 x 100 on a 600 x 600 screen
    // first becomes 500 x 50, then the height rule replaces that with 2000 x 200.
    if (pw > screen.width - 100)
        result = scaledBy(picture, static_cast<double>(screen.width - 100) / pw);
    if (ph > screen.height - 100)
        result = scaledBy(picture, static_cast<double>(screen.height - 100) / ph);
    if (pw < 200)
        result = scaledBy(picture, 200.0 / pw);
    if (ph < 200)
        result = scaledBy(picture, 200.0 / ph);
    return result;
}

CellGrid recordCells(const TilePositions& tiles, CellSize size)
{
    CellGrid cells;
    for (int n = 1; n <= kTileCount; ++n) {
        const Cell c = cellOf(tiles[n - 1], size);
        // CellGrid does not check its indices, so a tile outside the 4 x 4 cells must be left out
        // here.
        if (c.col >= 1 && c.col <= 4 && c.row >= 1 && c.row <= 4)
            cells.set(c.col, c.row, static_cast<std::uint8_t>(n));
    }
    return cells;
}

TilePositions placeInCells(const CellGrid& cells, CellSize size, TilePositions tiles)
{
    for (int col = 1; col <= 4; ++col)
        for (int row = 1; row <= 4; ++row)
            if (const int n = cells.at(col, row); n != 0)
                tiles[n - 1] = cellOrigin({row, col}, size);
    return tiles;
}

int tileFontHeight(CellSize size, int pixelsPerInch)
{
    const int m = size.height < size.width ? size.height : size.width;
    // Each division truncates, so their order matters: a 50 x 50 cell at 96 pixels per inch gives
    // 16, then 1536 / 72 = 21, hence -21.
    return -(((m / 3) * pixelsPerInch) / 72);
}

Rect tileSourceRect(int tile, CellSize size)
{
    return {((tile - 1) % 4) * size.width, ((tile - 1) / 4) * size.height, size.width - 2, size.height - 2};
}

Rect deviceRect(Rect logical, double ratio)
{
    // Sizes come from rounded edges: at ratio 1.5, left 1 and width 1 cover 2 to 3, where a
    // rounded width of 2 would overlap the neighbour.
    const auto at = [ratio](int x) { return static_cast<int>(std::lround(x * ratio)); };
    const int left = at(logical.left);
    const int top = at(logical.top);
    return {left, top, at(logical.left + logical.width) - left, at(logical.top + logical.height) - top};
}

} // namespace core
