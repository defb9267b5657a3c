// Grid pictures, as phones write their HEIC and AVIF photos: decoded tile by tile, they must show
// what libheif's whole decode shows, pixel for pixel, turned upright and in their colours; a grid
// the tiles alone cannot give goes the whole way, and a damaged tile is a load failure.
#include "PictureTestSupport.h"
#include "PictureWriters.h"

#include "picture/ExifOrientation.h"
#include "picture/heif/HeifDecoder.h"
#include "picture/Picture.h"

using picture_writers::Extras;
using picture_writers::Grid;
using picture_writers::Nclx;
using platform::Picture;
using platform::picture::HeifWay;

namespace {

// Gives the pixels a file must hold so that a reader applying orientation o shows `upright`: the
// inverse turn, done with the same orientImage the code under test offers.
QImage storedFor(const QImage& upright, int o)
{
    // 6 and 8 are quarter turns in opposite directions, so each undoes the other; the rest,
    // mirrorings and the half turn, undo themselves and pass through unchanged.
    return platform::picture::orientImage(upright, o == 6 ? 8 : o == 8 ? 6 : o);
}

// A picture with something different in every part, so that a tile put in the wrong place or
// turned the wrong way shows.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red grows with x and green with y; at 200 wide, x = 100 gives 100 * 255 / 200 = 127. In a
    // wide picture neighbouring columns can share a red value, so blue also flips between 0 and
    // 200 in 16-pixel squares.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x / 16 + y / 16) % 2 * 200));
    return image;
}

// Decodes by the given way, at `drawn` or at the natural size when that is empty. A failed decode
// gives a null image, and `ours` reports whether the tile by tile way was taken.
QImage decoded(const QByteArray& bytes, HeifWay way, QSize drawn, bool* ours = nullptr)
{
    const auto content = platform::picture::decodeHeif(bytes, [drawn](QSize natural) { return drawn.isEmpty() ? natural : drawn; },
                                                       way, ours);
    // Both ways are brought to one format, so that a comparison sees colours and not differences
    // in storage.
    return content ? content->image().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Where two images differ, for a failure message; empty when they are the same.
std::string difference(const QImage& a, const QImage& b)
{
    // Checked first because the loops read both images at a's coordinates. Two null images have
    // equal sizes and count as the same, so callers must rule out a failed decode themselves.
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first at " + std::to_string(x) + "," + std::to_string(y) + ": "
                       + picture_test::describe(a.pixelColor(x, y)) + " against " + picture_test::describe(b.pixelColor(x, y));
    return {};
}

} // namespace

// Decodes each file twice, by tiles and whole, and wants identical pixels. This shows only that
// the two ways agree; the tests below hold the result against known colours.
TEST(HeifGrid, TilesGiveTheSamePixelsAsTheWholeDecode)
{
    const Nclx linear{1, 8};
    // With 64-pixel tiles, 200 x 150 takes 4 x 3 of them, the last column 8 pixels wide and the
    // last row 22 high. With 512-pixel tiles, 1100 x 600 leaves 76 and 88.
    const struct {
        const char* name;
        bool heic;
        QSize size;
        int tileSide;
        int orientation;
        const Nclx* nclx;
        bool colourOnTiles;
        QSize drawn; // empty: whole size
    } cases[] = {
        {"HEVC, phone tiles, partial last column and row", true, QSize(1100, 600), 512, 1, nullptr, true, {}},
        // 36 tiles: a photo's many, whose alike properties libheif reads only when they are shared
        {"HEVC, a photo's many phone tiles, reduced by four", true, QSize(3000, 2600), 512, 1, nullptr, true, QSize(750, 650)},
        {"AV1, partial last column and row", false, QSize(200, 150), 64, 1, nullptr, true, {}},
        {"HEVC, exact tiles, reduced by four", true, QSize(256, 192), 64, 1, nullptr, true, QSize(64, 48)},
        {"HEVC, nclx on the grid only", true, QSize(200, 150), 64, 1, &linear, false, {}},
        {"AV1, nclx on grid and tiles", false, QSize(200, 150), 64, 1, &linear, true, {}},
        {"HEVC turned a quarter", true, QSize(200, 150), 64, 6, nullptr, true, {}},
        {"HEVC mirrored", true, QSize(200, 150), 64, 2, nullptr, true, {}},
        {"HEVC mirrored top to bottom", true, QSize(200, 150), 64, 4, nullptr, true, {}},
        {"AV1 transposed", false, QSize(200, 150), 64, 5, nullptr, true, {}},
        {"AV1 transversed", false, QSize(200, 150), 64, 7, nullptr, true, {}},
        {"HEVC turned three quarters", true, QSize(200, 150), 64, 8, nullptr, true, {}},
        {"HEVC turned half", true, QSize(200, 150), 64, 3, nullptr, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Extras extras;
        extras.orientation = c.orientation;
        extras.quick = c.tileSide >= 512;
        Grid grid;
        grid.tileSide = c.tileSide;
        grid.colourOnTiles = c.colourOnTiles;
        // The gradient is stored as it is, not turned back first: the orientation then turns both
        // decodes alike, which is enough for comparing them.
        const QByteArray bytes = picture_writers::heifGrid(gradient(c.size.width(), c.size.height()), c.heic, extras, c.nclx, grid);
        ASSERT_FALSE(bytes.isEmpty());
        bool ours = false;
        const QImage tiles = decoded(bytes, HeifWay::OursWherePossible, c.drawn, &ours);
        const QImage whole = decoded(bytes, HeifWay::Whole, c.drawn);
        // Without this, two failed decodes would compare as equal.
        ASSERT_FALSE(whole.isNull());
        // A grid that fell back to the whole decode would match itself and prove nothing about the
        // tiles.
        EXPECT_TRUE(ours) << "decoded whole";
        EXPECT_EQ(difference(tiles, whole), "");
    }
}

// Stores the quadrants turned back for each orientation, then expects the loaded picture upright
// again. Orientations 5 to 8 store it as 100 x 150, so the tiles lie 2 x 3 there instead of 3 x 2.
TEST(HeifGrid, EveryOrientationIsTurnedUpright)
{
    const QImage upright = picture_test::quadrants(150, 100);
    for (const bool heic : {true, false})
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(testing::Message() << (heic ? "heic" : "avif") << " orientation " << orientation);
            Extras extras;
            extras.orientation = orientation;
            Grid grid;
            grid.tileSide = 64;
            Picture picture;
            ASSERT_TRUE(picture.loadFromData(picture_writers::heifGrid(storedFor(upright, orientation), heic, extras, nullptr, grid),
                                             heic ? "heic" : "avif"));
            EXPECT_EQ(picture.size(), QSize(150, 100));
            const QImage shown = picture.render(QSize(150, 100));
            // The middles of the four quadrants, such as 150 / 4 = 37 and 100 / 4 = 25, well away
            // from the edges where lossy coding mixes colours.
            const struct {
                QPoint at;
                QColor colour;
            } expected[] = {{{37, 25}, Qt::red}, {{112, 25}, Qt::blue}, {{37, 75}, Qt::green}, {{112, 75}, Qt::yellow}};
            for (const auto& [at, colour] : expected)
                EXPECT_TRUE(picture_test::near(shown.pixelColor(at), colour, 40))
                    << "at " << at.x() << "," << at.y() << " got " << picture_test::describe(shown.pixelColor(at));
        }
}

TEST(HeifGrid, TheGridsNclxDescriptionIsHonoured)
{
    QImage grey(200, 150, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    const Nclx linear{1, 8};
    for (const bool onTiles : {true, false}) {
        SCOPED_TRACE(onTiles ? "on grid and tiles" : "on the grid only");
        Grid grid;
        grid.tileSide = 64;
        grid.colourOnTiles = onTiles;
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(picture_writers::heifGrid(grey, true, {}, &linear, grid), "heic"));
        // 128 read as linear light is 0.502 of full, which sRGB encodes as about 188. If the
        // description were ignored, 128 would show, far outside the tolerance of 10.
        const QColor shown = picture.render(QSize(200, 150)).pixelColor(100, 75);
        EXPECT_TRUE(picture_test::near(shown, QColor(188, 188, 188), 10)) << "got " << picture_test::describe(shown);
    }
}

TEST(HeifGrid, ADamagedOrMissingTileIsALoadFailure)
{
    const QImage source = gradient(200, 150);
    const struct {
        const char* name;
        // The last two numbers pick the tile to damage and the tile to leave out, -1 for neither.
        // 200 x 150 makes twelve tiles, so 5 and 7 both fall inside the grid.
        Grid grid;
    } cases[] = {{"damaged", {64, true, 5, -1}}, {"missing", {64, true, -1, 7}}, {"first damaged", {64, true, 0, -1}}};
    for (const bool heic : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (heic ? "heic " : "avif ") << c.name);
            const QByteArray bytes = picture_writers::heifGrid(source, heic, {}, nullptr, c.grid);
            // An empty file would fail to load too, and the test would pass for the wrong reason.
            ASSERT_FALSE(bytes.isEmpty());
            Picture picture;
            EXPECT_FALSE(picture.loadFromData(bytes, heic ? "heic" : "avif"));
            EXPECT_TRUE(picture.isEmpty());
        }
}

TEST(HeifGrid, ALargeGridIsDecodedAtAReducedSize)
{
    Extras quick;
    quick.quick = true;
    Picture picture;
    // The callback asks for a tenth of the natural size, 150 x 110.
    ASSERT_TRUE(picture.loadFromData(picture_writers::heifGrid(picture_test::quadrants(1500, 1100), true, quick), "heic",
                                     [](QSize) { return QSize(150, 110); }));
    // The picture still reports its natural size; only the pixels held are fewer.
    EXPECT_EQ(picture.size(), QSize(1500, 1100));
    const QSize decoded = picture.decodedImage().size();
    // Any reduction will do, as long as the decoded width does not drop below the width drawn.
    EXPECT_LT(decoded.width(), 1500);
    EXPECT_GE(decoded.width(), 150);
    const QImage shown = picture.render(QSize(150, 110));
    // A quarter and three quarters of the way along each side, so inside the first and last
    // quadrants: tiles put together wrongly at the reduced size would show another colour.
    EXPECT_TRUE(picture_test::near(shown.pixelColor(37, 27), Qt::red, 40));
    EXPECT_TRUE(picture_test::near(shown.pixelColor(112, 82), Qt::yellow, 40));
}
