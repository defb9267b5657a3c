#pragma once
// The sizes behind the picture and desktop styles: how large a picture is shown, how
// tiles keep their cells when the cell size changes, the tile font for a cell size,
// and which part of the source image each tile shows.
#include "core/Board.h"

namespace core {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// The size a picture of `picture` pixels is shown at on a `screen`: shrunk to leave
// 100 pixels of the screen free, grown to at least 200 pixels. Each rule looks at the
// picture's own size and the last one that applies wins, so the result may exceed the
// screen. The factor is held as a double and the products are taken in extended
// precision and truncated, so a product just below a whole number loses a pixel.
Size fitPreviewSize(Size picture, Size screen);

// Which tile stands in each cell, read from the positions with the cell size they were
// laid out with; the empty cell holds 0.
CellGrid recordCells(const TilePositions& tiles, CellSize size);

// Every tile the table holds is placed in its cell with the new cell size, so the empty
// cell stays where it was; a tile the table does not hold keeps its position.
TilePositions placeInCells(const CellGrid& cells, CellSize size, TilePositions tiles);

// The height, in the negative pixel convention, of the tile fonts for a cell size:
// a third of the smaller side in points at `pixelsPerInch`.
int tileFontHeight(CellSize size, int pixelsPerInch);

// The part of the source image tile n shows: its home cell without the last two
// columns and rows.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};
Rect tileSourceRect(int tile, CellSize size);

// The device pixels a rectangle of logical pixels covers at `ratio` device pixels per
// logical one: each edge rounded to the nearest device pixel, as the display rounds
// the places of windows and controls, so that neighbouring rectangles share no pixel
// and leave none out.
Rect deviceRect(Rect logical, double ratio);

} // namespace core
