// The standard style: numbered tiles in cells of 50 x 50 in the small tool window the
// game starts with. A running game goes on, every tile in its cell.
#include "app/Chasi.h"
#include "app/Form1.h"
#include "app/Windows.h"
#include "styles/Prev.h"

namespace app {

namespace {
constexpr int kStandardCell = 50;
constexpr int kStandardFontHeight = -16;
} // namespace

void TForm1::standartClick(platform::MenuItem*)
{
    if (Style == StyleStandard)
        return;
    Prev->StyleChanging();
    Chasi->hide();
    const core::CellGrid cells = ResizeCells();
    Style = StyleStandard;
    TileHeight = kStandardCell;
    TileWidth = kStandardCell;

    setCoversScreen(false);
    setBorder(platform::FormBorder::ToolWindow);
    setClientSize(4 * kStandardCell + 8, 4 * kStandardCell + 8);
    placeCentred();
    ResizeCells(cells);

    NumberFont.Height = kStandardFontHeight;
    HighlightFont.Height = kStandardFontHeight;
    // The panels show their own captions; the pictures and labels of the other styles
    // stay in the tiles, hidden. No Check here: the highlight waits for the mouse.
    for (int n = 1; n <= core::kTileCount; ++n) {
        platform::Panel* panel = TilePanels[n];
        panel->setFontSpec(NumberFont);
        panel->resize(kStandardCell, kStandardCell);
        panel->setCaption(QString::number(n));

        TileImages[n]->setGeometry(1, 1, kStandardCell - 2, kStandardCell - 2);
        TileImages[n]->hide();

        platform::Label* label = TileLabels[n];
        label->move((kStandardCell - label->width()) / 2, (kStandardCell - label->height()) / 2);
        label->hide();
    }

    Previev->Visible = false;
    markStyle();
}

} // namespace app
