#pragma once
// The main window: the board with its fifteen tiles and every command of the game.
// Its handlers live with the parts of the game they belong to (board and moves,
// games and hints here; styles, settings and records in their own folders).
#include "core/Board.h"
#include "core/Flight.h"
#include "core/Game.h"
#include "core/solver/Solver.h"
#include "forms/Form1Layout.h"
#include "platform/Form.h"
#include "records/Records.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class Picture;
class Registry;
}
namespace records {
class ShortestSearch;
class TMoved;
}
namespace styles {
class IconWorks;
}

namespace app {

using core::StyleDesktop;
using core::StylePicture;
using core::StyleStandard;

class TForm1 : public platform::Form, public forms::TForm1Layout {
public:
    TForm1();
    ~TForm1() override;

    // Tile n's controls at index n (1..15); index 0 is unused.
    std::array<platform::Panel*, 16> TilePanels{};
    std::array<platform::Image*, 16> TileImages{};
    std::array<platform::Label*, 16> TileLabels{};
    std::unique_ptr<platform::Registry> Registry;
    std::uint8_t Style = StyleStandard;
    int TileHeight = 50;
    int TileWidth = 50;
    bool Solved = false;
    std::uint8_t HoverTile = 0;
    bool HoverMovable = false;
    platform::Font NumberFont;
    platform::Font HighlightFont;
    records::TimeTable TimeRecords[records::kLevels];
    records::MoveTable MoveRecords[records::kLevels];
    int Level = 1;
    int PictShowNum = 0;
    int PictShowPart = 0;
    int sqinner = 0;
    int sqouter = 0;
    int sqbwidth = 1;
    int sqbordwidth = 1;
    bool sqbordst = false;
    bool slowly = true;
    QString PlayerName;
    std::array<records::TMoved*, 16> TileWindows{};

    // Start-up and exit.
    void FormCreate();
    void FormDestroy();
    void LoadIconsAtStartUp();
    void VihodClick(platform::MenuItem* sender);

    // The registry store: the key tree, loading at start, saving at exit, and the
    // settings the settings dialog confirms.
    void InitReg();
    void LoadAtStart();
    void LoadRecords();
    void LoadSettings();
    void LoadFonts();
    void SaveAtExit();
    void StoreRecords();
    void StoreLastUser();
    void StoreFonts();
    void StoreHintModes();
    void StoreTileLooks();

    // The settings dialog (its handlers are in settings/).
    void NastrClick(platform::MenuItem* sender);

    // The picture style: loading a picture, and the steps every style switch shares.
    void LoadClick(platform::MenuItem* sender);
    void ApplyPicture(const QString& FileName);
    // ResizeCells in two halves around a change of the cell size: the first reads each
    // tile's cell with the old size, the second puts it in that cell with the new one.
    core::CellGrid ResizeCells();
    void ResizeCells(const core::CellGrid& cells);
    void FitTileFonts();
    void CutTiles(const QImage& Source);
    // Check marks and the default item on the current style's menu item.
    void markStyle();
    void PrevievClick(platform::MenuItem* sender);

    // The standard style, and the desktop style made of a snapshot of the screen.
    void standartClick(platform::MenuItem* sender);
    // The switch ends on a later turn of the event loop, once the picture of the screen is
    // taken (at once where tests provide the picture).
    void DesctClick(platform::MenuItem* sender);
    bool DesktopSwitching = false;
    // A monitor came, went or changed: the desktop style's snapshot no longer matches
    // a changed screen, and the standard style takes over as if the player chose it.
    void ScreenChanged();
    // The screen the desktop style's snapshot was taken of, and its scale.
    QRect SnapshotScreen;
    qreal SnapshotRatio = 1.0;

    // Recent pictures.
    void BuildRecentList();
    void pictClick(platform::MenuItem* sender);
    // The list's part of loading through the dialog: true when an entry already names
    // the file and was chosen instead, which ends the loading.
    bool takeIntoRecentList(const QString& path);
    // Gives the newest entry its icon when it has none, made from the picture just
    // applied (already decoded, so the file is not read again).
    void iconForNewestEntry(const platform::Picture& picture);
    void SaveRecentList();
    QStringList recentPictures() const;
    // Recent pictures' icons: made off-screen, kept in the icon file between runs.
    void MakePictureIcon(platform::MenuItem* entry, const platform::Picture& picture);
    void RestoreIconsFromFile();
    void MakeMissingIcons();
    // Written after the store, with the icons that are ready by a short deadline.
    void SaveIconFile();
    // Icons still being made on worker threads since start-up.
    styles::IconWorks* IconWorks = nullptr;

    // Board and moves.
    core::CellSize cellSize() const { return {TileWidth, TileHeight}; }
    core::TilePositions tilePositions() const;
    core::CellGrid RebuildCellGrid();
    void LocateEventCell(QObject* control);
    void SqClick(QObject* sender);
    // The move of a click on `clicked`, from that cell towards the empty cell of `grid`:
    // a beep when they share no line, else the slide, the check and the win. A click and
    // an arrow key both end here.
    void SlideFromClickedCell(const core::CellGrid& grid, core::Cell clicked);
    // The run's slide on the board, smooth when `slowly` is set: every move shows so.
    void SlideRun(const core::Run& run);
    // Moves a tile by (dx, dy); with `repaint` the board is repainted at once where
    // the tile was and where it is now. One step of a slide or a shuffle.
    void shiftTile(int tile, int dx, int dy, bool repaint);

    // Games.
    void ArrangeSolved();
    // Puts every tile on its cell of `position`, repainted and checked.
    void ArrangePosition(const core::solver::Position& position);
    void Shuffle();
    void NewClick(platform::MenuItem* sender);

    // In-place check and hints.
    void SqMouseMove(QObject* sender);
    void Check();

    // The keyboard. An arrow slides the tile on that side of the empty cell into it, as
    // a click on that tile does, or beeps at the board's edge.
    void ArrowKey(core::Arrow arrow);
    // The tiles an arrow would move, by tag: hovered while the keyboard is used, until
    // the next mouse movement over the board.
    std::array<bool, 16> KeyHover{};
    // The tiles are away from the board: flying after a win, or gliding home.
    bool TilesAway() const;

    // Screen readers: a tile is read as its number and its cell, the board by its rows.
    QString tileDescription(int tile) const;
    QString boardDescription() const;
    // Tells a listening screen reader that the tiles stand elsewhere now.
    void boardChangedForScreenReaders();

    // Records.
    void HandleWin();
    void storeWonRecords();
    void Inputname();
    void ChempClick(platform::MenuItem* sender);

    // The shortest solution: each game's start searched beside the game, the window
    // that tells it, and its moves shown on the board.
    std::unique_ptr<records::ShortestSearch> Shortest;
    void searchShortestOfThisStart();
    void KratchClick(platform::MenuItem* sender);
    void ShowShortestAfterWin();
    // One move of the shown solution: the click on `cell` (0..15, in reading order) as
    // the board slides it, counted nowhere and winning nothing.
    void ReplayMove(int cell);
    // A player's click, key or new game during the replay ends it; true when one ran.
    bool stopReplay();

    // Victory flight.
    void LaunchVictoryFlight();
    void StMovTimer();
    void EndMovTimer();

protected:
    // The arrows and the keys of the menu's commands (with the keyboard's handlers).
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTiles();
    void wireMenu();
    void hoverFromKeyboard();
    void describeForScreenReaders();

    bool shownBefore_ = false;
};

// State of the main window's module.
inline bool GameRunning = false;
inline std::uint8_t EmptyRow = 0;
inline std::uint8_t EmptyCol = 0;
inline std::uint8_t ClickRow = 0;
inline std::uint8_t ClickCol = 0;
inline std::array<core::Velocity, 16> FlightVelocity{}; // window i's step at index i
inline int ReturnStep = 0;

} // namespace app
