// The board's moves: which clicks are moves, and how a run of tiles slides.
#include "app/Chasi.h"
#include "app/Form1.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "desktop/Screen.h"

namespace app {

core::TilePositions TForm1::tilePositions() const
{
    core::TilePositions positions;
    for (int n = 1; n <= core::kTileCount; ++n)
        positions[n - 1] = {TilePanels[n]->x(), TilePanels[n]->y()};
    return positions;
}

core::CellGrid TForm1::RebuildCellGrid()
{
    const core::GridScan scan = core::rebuildCellGrid(tilePositions(), cellSize());
    EmptyRow = static_cast<std::uint8_t>(scan.empty.row);
    EmptyCol = static_cast<std::uint8_t>(scan.empty.col);
    return scan.grid;
}

void TForm1::LocateEventCell(QObject* control)
{
    // An image or a label reports the place of the panel that holds it.
    QWidget* widget = qobject_cast<QWidget*>(control);
    if (!dynamic_cast<platform::Panel*>(control)) {
        const int tag = platform::Control::of(control) ? platform::Control::of(control)->Tag : 0;
        if (tag >= 1 && tag <= core::kTileCount)
            widget = TilePanels[tag];
    }
    const int top = widget && widget != Board ? widget->y() : 0;
    const int left = widget && widget != Board ? widget->x() : 0;
    ClickRow = static_cast<std::uint8_t>(top / TileHeight + 1);
    ClickCol = static_cast<std::uint8_t>(left / TileWidth + 1);
}

void TForm1::shiftTile(int tile, int dx, int dy, bool repaint)
{
    platform::Panel* panel = TilePanels[tile];
    const QRect before = panel->geometry();
    panel->move(panel->x() + dx, panel->y() + dy);
    if (repaint)
        panel->parentWidget()->repaint(before.united(panel->geometry()));
}

void TForm1::SqClick(QObject* sender)
{
    if (stopReplay())
        return;
    const core::CellGrid grid = RebuildCellGrid();
    LocateEventCell(sender);
    SlideFromClickedCell(grid, {ClickRow, ClickCol});
}

void TForm1::SlideFromClickedCell(const core::CellGrid& grid, core::Cell clicked)
{
    const core::Cell empty{EmptyRow, EmptyCol};
    const core::Run run = core::slideRun(grid, empty, clicked);
    if (run.axis == core::Axis::None) {
        platform::MessageBeep(platform::MB_OK);
        return;
    }
    Chasi->countMove();
    SlideRun(run);
    Check();
    HandleWin();
}

void TForm1::SlideRun(const core::Run& run)
{
    const bool horizontal = run.axis == core::Axis::Horizontal;
    const int extent = horizontal ? TileWidth : TileHeight;
    const core::SlideSteps steps = core::slideSteps(extent, run.length, slowly);
    auto step = [&](int distance) {
        const int d = run.direction * distance;
        for (int i = 0; i < run.length; ++i)
            shiftTile(run.tiles[i], horizontal ? d : 0, horizontal ? 0 : d, true);
        platform::FramePacer::stepShown();
    };
    for (int s = 0; s < steps.count; ++s)
        step(steps.size);
    step(steps.last);
    boardChangedForScreenReaders();
}

} // namespace app
