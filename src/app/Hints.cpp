// The in-place check after every move and mouse movement: Solved, the highlight
// font of the hovered movable tile (or of the tiles the keyboard would move), and the
// hints of the picture and desktop styles.
#include "app/Chasi.h"
#include "app/Form1.h"
#include "app/Windows.h"

namespace app {

void TForm1::SqMouseMove(QObject* sender)
{
    // The pointer is back: the tiles hovered for the keyboard are so no longer.
    KeyHover.fill(false);
    RebuildCellGrid();
    LocateEventCell(sender);
    const platform::Control* control = platform::Control::of(sender);
    HoverTile = static_cast<std::uint8_t>(control ? control->Tag : 0);
    if (HoverTile != 0)
        HoverMovable = EmptyRow == ClickRow || EmptyCol == ClickCol;
    Check();
}

void TForm1::Check()
{
    Solved = true;
    const bool hintStyle = Style == StylePicture || Style == StyleDesktop;
    for (int n = 1; n <= core::kTileCount; ++n) {
        platform::Panel* panel = TilePanels[n];
        // A tile hovered for the keyboard can always move.
        const bool keyHovered = KeyHover[n];
        panel->setFontSpec((n == HoverTile && HoverMovable) || keyHovered ? HighlightFont : NumberFont);
        const bool home = core::inPlace(n, {panel->x(), panel->y()}, cellSize());
        if (!home)
            Solved = false;
        if (hintStyle) {
            const bool hovered = n == HoverTile || keyHovered;
            TileLabels[n]->setVisible(core::hintShown(PictShowNum, home, hovered));
            TileImages[n]->setVisible(core::hintShown(PictShowPart, home, hovered));
        }
        platform::Label* label = TileLabels[n];
        label->move((panel->width() - label->width()) / 2, (panel->height() - label->height()) / 2);
    }
    // One repaint for the whole board: Qt merges the changes above into it.
    update();
    if (Style == StyleDesktop && Chasi->isVisible())
        Chasi->moveTo((TileWidth - Chasi->Width()) / 2 + (EmptyCol - 1) * TileWidth,
                    (TileHeight - Chasi->Height()) / 2 + (EmptyRow - 1) * TileHeight);
}

} // namespace app
