// Switching between the standard and the desktop style: sizes, the snapshot cut into the
// tiles, a running game kept, the fonts, the menu, and a snapshot that does not come.
#include "GameFixture.h"

#include "core/Styles.h"

#include <QTemporaryDir>

namespace {

// Every pixel different, so a part cut from the wrong place cannot match.
QImage screenPattern(int width, int height, int seed = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red and green repeat every 256 pixels, so blue tells the blocks apart: with seed 0, pixel
    // (300, 260) gets red 44, green 4 and blue 64 + 16 = 80. The seed shifts red alone, so seeds 0
    // and 77 differ at every pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x + seed) % 256, y % 256, (x / 256) * 64 + (y / 256) * 16));
    return image;
}

// What a switch may change on the board, compared member by member through the defaulted operator.
// state() fills it by position, so a new member must go at the same place in both.
struct BoardState {
    int style, tileWidth, tileHeight, clientWidth, clientHeight;
    QPoint position;
    platform::FormBorder border;
    core::TilePositions tiles;
    int numberFont, highlightFont;
    bool standartChecked, pictChecked, desctChecked, previevVisible;
    bool operator==(const BoardState&) const = default;
};

} // namespace

class StyleSwitch : public GameFixture {
protected:
    void SetUp() override
    {
        // The base comes first, since it creates the windows. The hook returns snapshot_ as it
        // stands when called, so a test can replace the image between two switches.
        GameFixture::SetUp();
        platform::Screen::setSnapshotForTests([this] {
            ++snapshots_;
            return snapshot_;
        });
    }
    void TearDown() override
    {
        // The hook holds this fixture's pointer, so it must be gone before the fixture is.
        platform::Screen::setSnapshotForTests(nullptr);
        GameFixture::TearDown();
    }

    BoardState state() const
    {
        return {form->Style,           form->TileWidth,         form->TileHeight,
                form->ClientWidth(),   form->ClientHeight(),    form->outerPos(),
                form->border(),        positions(),             form->NumberFont.Height,
                form->HighlightFont.Height, form->standart->Checked, form->pict->Checked,
                form->Desct->Checked,  form->Previev->Visible};
    }
    // Which tile stands in each cell, in reading order; 0 for the empty one.
    std::vector<int> cells() const
    {
        // Cells are compared rather than pixel positions, because the positions change with the
        // tile size while the cells of a kept game do not.
        const core::CellGrid grid = core::recordCells(positions(), form->cellSize());
        std::vector<int> tiles;
        for (int row = 1; row <= 4; ++row)
            for (int col = 1; col <= 4; ++col)
                tiles.push_back(grid.at(col, row));
        return tiles;
    }

    void expectTilesShow(const QImage& screen)
    {
        // Tiles count from 1. Both sides must be RGB32, since images in different formats never
        // compare equal.
        for (int n = 1; n <= 15; ++n) {
            const core::Rect part = core::tileSourceRect(n, form->cellSize());
            EXPECT_EQ(form->TileImages[n]->bitmap().convertToFormat(QImage::Format_RGB32),
                      screen.copy(part.left, part.top, part.width, part.height))
                << n;
        }
    }

    // As large as the offscreen screen, so the switch accepts it.
    QImage snapshot_ = screenPattern(1024, 768);
    int snapshots_ = 0;
};

TEST_F(StyleSwitch, TheDesktopStyleCoversTheScreenWithItsSnapshot)
{
    form->DesctClick(form->Desct);

    EXPECT_EQ(snapshots_, 1);
    EXPECT_EQ(form->Style, core::StyleDesktop);
    EXPECT_EQ(form->TileWidth, 256);
    EXPECT_EQ(form->TileHeight, 192);
    // Four cells and 8 pixels of border: 4 * 256 + 8 = 1032 and 4 * 192 + 8 = 776. With the corner
    // at (-4, -4) the border falls outside the screen and the cells fill 1024 x 768 exactly.
    EXPECT_EQ(form->ClientWidth(), 1032);
    EXPECT_EQ(form->ClientHeight(), 776);
    EXPECT_EQ(form->border(), platform::FormBorder::None);
    EXPECT_EQ(form->outerPos(), QPoint(-4, -4));
    EXPECT_EQ(form->NumberFont.Height, -85);
    EXPECT_EQ(form->HighlightFont.Height, -85);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->Desct->Checked && form->Desct->Default);
    EXPECT_FALSE(form->standart->Checked || form->standart->Default);
    EXPECT_FALSE(form->pict->Checked || form->pict->Default);
    EXPECT_FALSE(form->Previev->Visible);
    expectTilesShow(snapshot_);
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(form->TilePanels[n]->size(), QSize(256, 192)) << n;
        // The cell on the board lies exactly over the screen rectangle its tile shows.
        const QPoint onScreen = form->TilePanels[n]->mapToGlobal(QPoint(1, 1));
        const core::Rect part = core::tileSourceRect(n, form->cellSize());
        EXPECT_EQ(onScreen, QPoint(part.left, part.top) + QPoint(1, 1)) << n;
    }
    EXPECT_TRUE(beeps().empty());
}

TEST_F(StyleSwitch, ChoosingTheDesktopAgainTakesANewSnapshot)
{
    form->DesctClick(form->Desct);
    // Red moves by 77 everywhere, so tiles still showing the first snapshot would fail the
    // comparison below.
    snapshot_ = screenPattern(1024, 768, 77);
    form->DesctClick(form->Desct);
    EXPECT_EQ(snapshots_, 2);
    expectTilesShow(snapshot_);
    EXPECT_EQ(form->outerPos(), QPoint(-4, -4));
}

TEST_F(StyleSwitch, EverySwitchKeepsARunningGame)
{
    form->NewClick(form->New);
    ASSERT_TRUE(app::GameRunning);
    // The shuffled order right after the start; each switch below must bring back exactly this.
    const std::vector<int> start = cells();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.bmp"));
    ASSERT_TRUE(screenPattern(640, 480).save(file));

    form->DesctClick(form->Desct);
    EXPECT_EQ(cells(), start);
    EXPECT_FALSE(chasi->isVisible()); // hidden until the next game
    form->standartClick(form->standart);
    EXPECT_EQ(cells(), start);
    form->ApplyPicture(file);
    // Stops the test if the picture was not taken: from the standard style the next click would do
    // nothing, and the check after it would prove nothing.
    ASSERT_EQ(form->Style, core::StylePicture);
    form->standartClick(form->standart);
    EXPECT_EQ(cells(), start);
    EXPECT_TRUE(app::GameRunning);
}

TEST_F(StyleSwitch, TheStandardStyleIsTheSmallNumberedBoard)
{
    // The detour through the desktop is needed, because a click on the standard style while it is
    // already set changes nothing.
    form->DesctClick(form->Desct);
    form->standartClick(form->standart);

    EXPECT_EQ(form->Style, core::StyleStandard);
    EXPECT_EQ(form->TileWidth, 50);
    EXPECT_EQ(form->TileHeight, 50);
    // The same border as on the desktop board: 4 * 50 + 8 = 208.
    EXPECT_EQ(form->ClientWidth(), 208);
    EXPECT_EQ(form->ClientHeight(), 208);
    EXPECT_EQ(form->border(), platform::FormBorder::ToolWindow);
    EXPECT_EQ(form->outerPos(), form->centredOnScreen());
    EXPECT_EQ(form->NumberFont.Height, -16);
    EXPECT_EQ(form->HighlightFont.Height, -16);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->standart->Checked && form->standart->Default);
    EXPECT_FALSE(form->Desct->Checked || form->Desct->Default);
    EXPECT_FALSE(form->Previev->Visible);
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(form->TilePanels[n]->size(), QSize(50, 50)) << n;
        EXPECT_EQ(form->TilePanels[n]->caption(), QString::number(n)) << n;
        EXPECT_FALSE(form->TileImages[n]->isVisible()) << n;
        // The picture sits one pixel inside its panel on each side, so 50 becomes 48.
        EXPECT_EQ(form->TileImages[n]->geometry(), QRect(1, 1, 48, 48)) << n;
        EXPECT_FALSE(form->TileImages[n]->bitmap().isNull()) << n; // kept, only hidden
        EXPECT_FALSE(form->TileLabels[n]->isVisible()) << n;
    }
}

TEST_F(StyleSwitch, TheStandardStyleInTheStandardStyleChangesNothing)
{
    form->NumberFont.Height = -20; // not the standard size: a switch would reset it
    form->HighlightFont.Height = -20;
    const BoardState before = state();
    form->standartClick(form->standart);
    EXPECT_EQ(state(), before);
}

TEST_F(StyleSwitch, AfterTheSwitchEveryNumberIsInTheNumberFontUntilTheMouseMoves)
{
    form->NewClick(form->New);
    form->DesctClick(form->Desct);
    // Hover a tile that can move, so it has the highlight font.
    int movable = 0;
    // Which tiles can move depends on the shuffle, so they are tried in turn until one takes the
    // highlight font. The fonts have equal heights here, so the whole font is compared, not its
    // size.
    for (int n = 1; n <= 15 && movable == 0; ++n) {
        hover(tileCentre(n));
        if (form->TilePanels[n]->fontSpec() == form->HighlightFont)
            movable = n;
    }
    // Without a highlighted tile the check after the switch would pass without testing anything.
    ASSERT_NE(movable, 0);

    // Called directly, not through a mouse click, so no pointer movement can take the highlight
    // away before the switch does.
    form->standartClick(form->standart);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(form->TilePanels[n]->fontSpec(), form->NumberFont) << n;
}

TEST_F(StyleSwitch, TheClockStandsOverTheEmptyCell)
{
    // The switch comes before the new game, because it hides the clock until the next one starts.
    form->DesctClick(form->Desct);
    form->NewClick(form->New);
    ASSERT_TRUE(chasi->isVisible());
    hover(tileCentre(1));
    // The clock is centred in the empty cell, whose column and row count from 1. In column 4, a
    // clock 100 pixels wide would stand at (256 - 100) / 2 + 3 * 256 = 846. The board's border
    // needs no term, as it lies off the screen.
    const QPoint expected((256 - chasi->Width()) / 2 + (app::EmptyCol - 1) * 256,
                          (192 - chasi->Height()) / 2 + (app::EmptyRow - 1) * 192);
    EXPECT_EQ(chasi->outerPos(), expected);
}

TEST_F(StyleSwitch, NoSnapshotBeepsAndChangesNothing)
{
    form->NewClick(form->New);
    // The clock gets a time and a move of its own, so a reset to zero would show in the checks
    // below.
    chasi->ElapsedTime = 0.001;
    chasi->countMove();
    const QPoint clockPlace = chasi->outerPos();
    const QString clockTime = chasi->TimPan->caption();

    // Two ways to fail: no image at all, and one smaller than the screen.
    for (const QImage& bad : {QImage(), screenPattern(200, 100)}) {
        // Beeps add up, so they are cleared in each round to let the check expect exactly one.
        platform::Application::clearRecorded();
        snapshot_ = bad;
        const BoardState before = state();
        form->DesctClick(form->Desct);
        EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_OK});
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(form->isVisible());
        // The clock comes back as it was: the game still counts.
        EXPECT_TRUE(chasi->isVisible());
        // Exact equality is meant: the value must be left alone, not worked out again.
        EXPECT_EQ(chasi->ElapsedTime, 0.001);
        EXPECT_EQ(chasi->moves(), 1);
        EXPECT_EQ(chasi->TimPan->caption(), clockTime);
        EXPECT_EQ(chasi->outerPos(), clockPlace);
    }
}
