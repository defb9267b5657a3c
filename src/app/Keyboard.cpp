// The board from the keyboard: an arrow slides the tile on that side of the empty cell
// into it, through the very move a click on that tile makes; the tiles an arrow would
// move look hovered while the keyboard is used; the menu's commands have their keys.
#include "app/Form1.h"
#include "platform/Application.h"

#include <QKeyEvent>

namespace app {

namespace {

constexpr core::Arrow kArrows[] = {core::Arrow::Left, core::Arrow::Right, core::Arrow::Up, core::Arrow::Down};

std::optional<core::Arrow> arrowOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return core::Arrow::Left;
    case Qt::Key_Right: return core::Arrow::Right;
    case Qt::Key_Up: return core::Arrow::Up;
    case Qt::Key_Down: return core::Arrow::Down;
    default: return std::nullopt;
    }
}

} // namespace

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // The keys reach the board only where a click would: a modal dialog over the window,
    // or the settings dialog that disables it, keeps every key from it. While the tiles
    // are away from the board the keys are let go.
    if (TilesAway()) {
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        // A held arrow repeats its move, as clicks in a row do.
        if (const std::optional<core::Arrow> arrow = arrowOf(event->key())) {
            platform::guarded([&] { ArrowKey(*arrow); });
            return;
        }
    }
    // The menu's commands act once a press: a held F2 does not start and end games.
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && stopReplay())
        return;
    if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        // Opened as the Menu key opens it, from the board's centre.
        PopupMenu1->popup(Board->mapToGlobal(Board->rect().center()), platform::PopupMenu::Start::FirstItemActive);
        return;
    }
    if (PopupMenu1->IsShortCut(event))
        return;
    platform::Form::keyPressEvent(event);
}

bool TForm1::TilesAway() const
{
    return StMov->Enabled() || EndMov->Enabled();
}

void TForm1::ArrowKey(core::Arrow arrow)
{
    if (TilesAway() || stopReplay())
        return;
    const core::CellGrid grid = RebuildCellGrid();
    const std::optional<core::Cell> source = core::arrowSource({EmptyRow, EmptyCol}, arrow);
    if (!source) {
        // No tile on that side: the beep of a click that is no move.
        platform::MessageBeep(platform::MB_OK);
    } else {
        SlideFromClickedCell(grid, *source);
    }
    if (TilesAway()) {
        // The move won the game: the tiles fly, and come home with no tile hovered.
        KeyHover.fill(false);
        return;
    }
    hoverFromKeyboard();
}

void TForm1::hoverFromKeyboard()
{
    // What a mouse movement does for the pointer, done for the keys: the grid as it now
    // stands, the tiles an arrow would move taken as hovered in place of the pointer's
    // tile, and the check that shows them so.
    const core::CellGrid grid = RebuildCellGrid();
    KeyHover.fill(false);
    for (const core::Arrow arrow : kArrows)
        if (const std::optional<core::Cell> cell = core::arrowSource({EmptyRow, EmptyCol}, arrow))
            KeyHover[grid.at(cell->col, cell->row)] = true;
    HoverTile = 0;
    Check();
}

} // namespace app
