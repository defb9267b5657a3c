// Loading a picture onto the board: the window and cell sizes, the tile parts, the
// menu, a running game kept, and every kind of file that cannot be shown.
#include "GameFixture.h"

#include "core/Styles.h"
#include "styles/Prev.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Every pixel different, so a part cut from the wrong place cannot match.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 64 + (y / 256) * 16));
    return image;
}

// What the game must not touch when a picture fails.
struct BoardState {
    int style, tileWidth, tileHeight, clientWidth, clientHeight;
    QPoint position;
    core::TilePositions tiles;
    bool standartChecked, pictChecked, previevVisible;
    bool operator==(const BoardState&) const = default;
};

} // namespace

class PictureStyle : public GameFixture {
protected:
    BoardState state() const
    {
        return {form->Style, form->TileWidth, form->TileHeight, form->ClientWidth(), form->ClientHeight(),
                form->outerPos(), positions(), form->standart->Checked, form->pict->Checked,
                form->Previev->Visible};
    }

};

TEST_F(PictureStyle, A640x480PictureIsShownUnscaled)
{
    const QImage picture = gradient(640, 480);
    form->ApplyPicture(savePicture(QStringLiteral("p.bmp"), picture));

    EXPECT_EQ(form->Style, core::StylePicture);
    EXPECT_EQ(form->TileWidth, 160);
    EXPECT_EQ(form->TileHeight, 120);
    EXPECT_EQ(form->ClientWidth(), 648);
    EXPECT_EQ(form->ClientHeight(), 488);
    EXPECT_EQ(form->NumberFont.Height, -53);
    EXPECT_EQ(form->HighlightFont.Height, -53);
    EXPECT_EQ(form->outerPos(), form->centredOnScreen());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(app::Prev->isVisible());
    EXPECT_EQ(app::Prev->ClientWidth(), 640);
    EXPECT_EQ(app::Prev->ClientHeight(), 480);
    EXPECT_EQ(app::Prev->PrevIm->size(), QSize(640, 480));
    EXPECT_TRUE(app::Prev->PrevIm->stretch());

    EXPECT_TRUE(form->pict->Checked && form->pict->Default);
    EXPECT_FALSE(form->standart->Checked || form->standart->Default);
    EXPECT_FALSE(form->Desct->Checked || form->Desct->Default);
    EXPECT_TRUE(form->Previev->Visible);

    for (int n = 1; n <= 15; ++n) {
        const core::Rect part = core::tileSourceRect(n, {160, 120});
        const QImage expected = picture.copy(part.left, part.top, part.width, part.height);
        EXPECT_EQ(form->TileImages[n]->bitmap().convertToFormat(QImage::Format_RGB32), expected) << n;
        EXPECT_EQ(form->TileImages[n]->geometry(), QRect(1, 1, 158, 118)) << n;
        EXPECT_EQ(form->TilePanels[n]->size(), QSize(160, 120)) << n;
        EXPECT_EQ(form->TilePanels[n]->fontSpec(), form->NumberFont) << n;
    }
    EXPECT_TRUE(beeps().empty());
}

TEST_F(PictureStyle, ARunningGameGoesOnWithEveryTileInItsCell)
{
    form->NewClick(form->New);
    ASSERT_TRUE(app::GameRunning);
    const core::TilePositions before = positions();
    form->ApplyPicture(savePicture(QStringLiteral("p.bmp"), gradient(100, 50)));

    EXPECT_EQ(form->TileWidth, 100); // 100 x 50 grows to 400 x 200
    EXPECT_EQ(form->TileHeight, 50);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(core::cellOf(positions()[n - 1], {100, 50}), core::cellOf(before[n - 1], {50, 50})) << n;
    EXPECT_TRUE(app::GameRunning);
    EXPECT_FALSE(chasi->isVisible()); // hidden until the next game
}

TEST_F(PictureStyle, HintsFollowTheirModesAfterLoading)
{
    form->PictShowNum = 4;  // numbers never
    form->PictShowPart = 0; // parts always
    form->ApplyPicture(savePicture(QStringLiteral("p.bmp"), gradient(640, 480)));
    for (int n = 1; n <= 15; ++n) {
        EXPECT_TRUE(form->TileImages[n]->isVisible()) << n;
        EXPECT_FALSE(form->TileLabels[n]->isVisible()) << n;
    }
}

TEST_F(PictureStyle, ThePreviewHoldsThePictureAtItsPreviewSize)
{
    // 1100 x 800 on the 1024 x 768 screen is shown at 918 x 667: cells 229 x 166.
    form->ApplyPicture(savePicture(QStringLiteral("big.bmp"), gradient(1100, 800)));
    EXPECT_EQ(app::Prev->ClientWidth(), 918);
    EXPECT_EQ(app::Prev->ClientHeight(), 667);
    EXPECT_EQ(form->TileWidth, 229);
    EXPECT_EQ(form->TileHeight, 166);
    EXPECT_EQ(form->ClientWidth(), 924);
    EXPECT_EQ(form->ClientHeight(), 672);
    EXPECT_EQ(form->NumberFont.Height, -73);
    // The tiles show the picture smoothly shrunk: tile 1's corner is the picture's corner.
    const QColor corner = form->TileImages[1]->bitmap().pixelColor(0, 0);
    EXPECT_LE(corner.red() + corner.green(), 6);
}

TEST_F(PictureStyle, ThePictureOfTheDialogIsNotAppliedTwiceInARow)
{
    const QString path = savePicture(QStringLiteral("p.bmp"), gradient(640, 480));
    loadThroughDialog(path);
    ASSERT_EQ(form->Style, core::StylePicture);
    form->TileImages[1]->setBitmap(QImage()); // would be cut again by a second applying
    loadThroughDialog(path);
    EXPECT_TRUE(form->TileImages[1]->bitmap().isNull());

    form->Style = core::StyleStandard; // another style: the same file applies again
    loadThroughDialog(path);
    EXPECT_EQ(form->Style, core::StylePicture);
    EXPECT_FALSE(form->TileImages[1]->bitmap().isNull());
}

TEST_F(PictureStyle, ACancelledDialogOrAMissingFileChangesNothing)
{
    const BoardState before = state();
    loadThroughDialog(QString());
    loadThroughDialog(scratchPath(QStringLiteral("gone.jpg")));
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(beeps().empty());
}

TEST_F(PictureStyle, AFileThatCannotBeShownBeepsAndChangesNothing)
{
    QImage tall(1, 3000, QImage::Format_RGB32); // grows to 200 x 600000: no window that size
    tall.fill(Qt::red);
    QByteArray truncatedJpeg;
    {
        const QString jpeg = savePicture(QStringLiteral("whole.jpg"), gradient(300, 300));
        QFile file(jpeg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        truncatedJpeg = file.read(200);
    }
    QDir().mkpath(scratchPath(QStringLiteral("folder.bmp")));
    const QString cases[] = {
        saveBytes(QStringLiteral("empty.jpg"), {}),
        saveBytes(QStringLiteral("noise.bmp"), QByteArray(5000, 'x')),
        saveBytes(QStringLiteral("cut.jpg"), truncatedJpeg),
        saveBytes(QStringLiteral("picture.xcf"), QByteArray(64, 'x')), // no decoder for the extension
        savePicture(QStringLiteral("tall.bmp"), tall),
        scratchPath(QStringLiteral("folder.bmp")),
        scratchPath(QStringLiteral("vanished.jpg")),
    };

    // First in the standard style, then over a good picture.
    for (int round = 0; round < 2; ++round) {
        const BoardState before = state();
        for (const QString& path : cases) {
            platform::Application::clearRecorded();
            form->ApplyPicture(path);
            EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_OK}) << path.toStdString();
            EXPECT_EQ(state(), before) << path.toStdString();
            EXPECT_TRUE(form->isVisible());
            EXPECT_FALSE(app::Prev->isVisible());
            EXPECT_TRUE(app::Prev->PrevIm->isEmpty());
        }
        form->ApplyPicture(savePicture(QStringLiteral("good.bmp"), gradient(640, 480)));
    }
}

// A rule such as centring, set while the board was shown, is spent once applied: the
// place the player drags the board to afterwards is the board's own.
TEST_F(PictureStyle, AFailedPictureLeavesADraggedBoardWhereThePlayerPutIt)
{
    form->ApplyPicture(savePicture(QStringLiteral("good.bmp"), gradient(640, 480)));
    form->standartClick(form->standart);
    const QPoint dragged(123, 45);
    static_cast<QWidget*>(form)->move(dragged); // the window manager moving it for the player
    ASSERT_EQ(form->outerPos(), dragged);

    form->ApplyPicture(saveBytes(QStringLiteral("damaged.bmp"), QByteArray(5000, 'x')));
    EXPECT_EQ(beeps(), std::vector<unsigned>{platform::MB_OK});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->outerPos(), dragged);
}
