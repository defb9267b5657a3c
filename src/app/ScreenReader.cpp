// What a screen reader reads of the board: each tile by its number and the cell it
// stands on, the board by its rows. The texts are made when they are read, from the
// tiles' places, which are the board.
#include "app/Form1.h"
#include "platform/Accessibility.h"

#include <QCoreApplication>

namespace app {

void TForm1::describeForScreenReaders()
{
    platform::setAccessibleTexts(Board, {[] { return QCoreApplication::translate("ScreenReader", "Игровое поле"); },
                                         [this] { return boardDescription(); }});
    // A tile's name is its caption, its number.
    for (int n = 1; n <= core::kTileCount; ++n)
        platform::setAccessibleTexts(TilePanels[n], {{}, [this, n] { return tileDescription(n); }});
}

QString TForm1::tileDescription(int tile) const
{
    // Away from the board, a tile stands on no cell.
    if (TilesAway())
        return {};
    const core::Cell cell = core::cellOf({TilePanels[tile]->x(), TilePanels[tile]->y()}, cellSize());
    return QCoreApplication::translate("ScreenReader", "строка %1, столбец %2").arg(cell.row).arg(cell.col);
}

QString TForm1::boardDescription() const
{
    if (TilesAway())
        return {};
    const core::TilePositions positions = tilePositions();
    const core::CellGrid grid = core::rebuildCellGrid(positions, cellSize()).grid;
    QStringList rows;
    for (int row = 1; row <= 4; ++row) {
        QStringList cells;
        for (int col = 1; col <= 4; ++col) {
            const int tile = grid.at(col, row);
            cells << (tile ? QString::number(tile) : QCoreApplication::translate("ScreenReader", "пусто"));
        }
        rows << QCoreApplication::translate("ScreenReader", "Строка %1: %2.")
                    .arg(row)
                    .arg(cells.join(QStringLiteral(", ")));
    }
    if (positions == core::solvedPositions(cellSize()))
        rows << QCoreApplication::translate("ScreenReader", "Все костяшки на своих местах.");
    return rows.join(u' ');
}

void TForm1::boardChangedForScreenReaders()
{
    platform::accessibleTextsChanged(Board);
    for (int n = 1; n <= core::kTileCount; ++n)
        platform::accessibleTextsChanged(TilePanels[n]);
}

} // namespace app
