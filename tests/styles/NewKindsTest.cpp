// The newer picture kinds everywhere a picture goes: cut into the tiles, offered by the open
// dialog and shown in its preview pane, and given an icon in the recent list.
#include "GameFixture.h"
#include "PictureWriters.h"

#include "core/Styles.h"
#include "platform/PicturePane.h"

#include <QPainter>
#include <QSet>

#include <functional>

namespace {

// A 4 x 4 grid of 160 x 120 cells, each of its own colour; any two colours differ by at least
// 127 on some channel, so a lossy codec cannot turn one into another.
QColor cellColour(int n)
{
    const int levels[] = {0, 128, 255};
    // 5 and 27 share no factor, so i differs for each of the 16 cells and no two get the same
    // colour. Its base-3 digits, lowest first, pick red, green and blue: n = 1 gives i = 5, digits
    // 2, 1, 0, hence (255, 128, 0).
    const int i = n * 5 % 27; // 16 of the 27 colours, spread out
    return QColor(levels[i % 3], levels[i / 3 % 3], levels[i / 9]);
}

QImage cells()
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int n = 0; n < 16; ++n)
        painter.fillRect(n % 4 * 160, n / 4 * 120, 160, 120, cellColour(n));
    return image;
}

// The same grid as cells(), written out as rectangles because an SVG has no pixels to encode. Both
// use the same formulas for places and colours, so the checks against cellColour hold for either;
// change one and the other must follow.
QByteArray cellsSvg()
{
    QByteArray text = "<svg xmlns='http://www.w3.org/2000/svg' width='640' height='480'>";
    for (int n = 0; n < 16; ++n)
        text += QStringLiteral("<rect x='%1' y='%2' width='160' height='120' fill='%3'/>")
                    .arg(n % 4 * 160)
                    .arg(n / 4 * 120)
                    .arg(cellColour(n).name())
                    .toUtf8();
    return text + "</svg>";
}

struct Kind {
    const char* extension;
    std::function<QByteArray(const QImage&)> write;
    const char* name = nullptr; // when the extension alone does not tell the case
};

// A grid of 128 x 128 tiles, the last row partial, as phones write their photos (with larger tiles).
QByteArray grid(const QImage& image, bool heic)
{
    picture_writers::Grid layout;
    // At 128 a 640 x 480 picture needs 5 columns and 4 rows: three full rows cover 384 lines and
    // the last holds the remaining 96. The tile border at x = 128 falls inside the first 160-pixel
    // cell, so the decoder has to join tiles within a cell.
    layout.tileSide = 128;
    return picture_writers::heifGrid(image, heic, {}, nullptr, layout);
}

// The svg writer ignores the image it is given, so a loop over this list must pass the picture
// from cells() for the expected colours to hold for every kind.
const std::vector<Kind>& kinds()
{
    namespace w = picture_writers;
    static const std::vector<Kind> all = {
        {"png", [](const QImage& i) { return w::png(i); }},
        {"webp", [](const QImage& i) { return w::webp(i, {}, false); }},
        {"tiff", [](const QImage& i) { return w::tiff(i); }},
        {"heic", [](const QImage& i) { return w::heif(i, true); }},
        {"avif", [](const QImage& i) { return w::heif(i, false); }},
        {"heic", [](const QImage& i) { return grid(i, true); }, "heic grid"},
        {"avif", [](const QImage& i) { return grid(i, false); }, "avif grid"},
        {"jxl", [](const QImage& i) { return w::jxl(i, {}, false); }},
        {"svg", [](const QImage&) { return cellsSvg(); }},
    };
    return all;
}

// 40 on each channel absorbs what a lossy codec changes, yet twice 40 is still less than the 127
// that separates two cell colours, so one pixel cannot pass for two different cells.
bool near(QColor a, QColor b)
{
    constexpr int kTolerance = 40;
    return std::abs(a.red() - b.red()) <= kTolerance && std::abs(a.green() - b.green()) <= kTolerance
           && std::abs(a.blue() - b.blue()) <= kTolerance;
}

} // namespace

class NewPictureKinds : public GameFixture {};

TEST_F(NewPictureKinds, EveryTileShowsItsPartOfThePicture)
{
    const QImage picture = cells();
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name ? kind.name : kind.extension);
        const QByteArray bytes = kind.write(picture);
        // A failed assertion ends the whole test, so the kinds after it are not tried; the trace
        // above names the one that failed.
        ASSERT_FALSE(bytes.isEmpty());
        form->ApplyPicture(saveBytes(QStringLiteral("cells.%1").arg(kind.extension), bytes));
        ASSERT_EQ(form->Style, core::StylePicture);
        ASSERT_EQ(form->TileWidth, 160);
        ASSERT_EQ(form->TileHeight, 120);
        EXPECT_TRUE(beeps().empty());
        for (int n = 1; n <= 15; ++n) {
            const QImage tile = form->TileImages[n]->bitmap();
            ASSERT_EQ(tile.size(), QSize(158, 118)) << n;
            // The middle and two opposite corners, each 10 pixels in: 158 - 1 - 10 = 147 and 118 -
            // 1 - 10 = 107. A shifted or wrongly scaled cut shows here, while the edges, where a
            // codec may blend neighbouring cells, are left out.
            for (const QPoint at : {QPoint(10, 10), QPoint(79, 59), QPoint(147, 107)}) {
                const QColor shown = tile.pixelColor(at);
                EXPECT_TRUE(near(shown, cellColour(n - 1)))
                    << "tile " << n << " at " << at.x() << "," << at.y() << ": " << shown.name().toStdString()
                    << " instead of " << cellColour(n - 1).name().toStdString();
            }
        }
    }
}

TEST_F(NewPictureKinds, TheOpenDialogOffersEveryKindFirstAndThenOneEntryPerFamily)
{
    const QStringList parts = form->OpenP.Filter.split(QLatin1Char('|'));
    ASSERT_EQ(parts.size() % 2, 0);
    QStringList descriptions;
    QSet<QString> ofFamilies;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        descriptions << parts[i];
        // Entry 0 is the one for all pictures. It is left out so that the set comes from the
        // families alone and can be compared with it below.
        if (i > 0)
            for (const QString& pattern : parts[i + 1].split(QLatin1Char(';')))
                ofFamilies.insert(pattern);
    }
    const QStringList expected = {
        QStringLiteral("Все файлы рисунков (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf;*.png;*.gif;*.webp;*.tif;*.tiff;*.heic;"
                       "*.heif;*.avif;*.jxl;*.svg;*.svgz)"),
        QStringLiteral("Файлы в формате JPEG (*.jpg;*.jpeg)"),
        QStringLiteral("Точечные рисунки(*.bmp)"),
        QStringLiteral("Enhanced Metafiles (*.emf)"),
        QStringLiteral("Metafiles (*.wmf)"),
        QStringLiteral("Файлы в формате PNG (*.png)"),
        QStringLiteral("Файлы в формате GIF (*.gif)"),
        QStringLiteral("Файлы в формате WebP (*.webp)"),
        QStringLiteral("Файлы в формате TIFF (*.tif;*.tiff)"),
        QStringLiteral("Файлы в формате HEIF (*.heic;*.heif;*.avif)"),
        QStringLiteral("Файлы в формате JPEG XL (*.jxl)"),
        QStringLiteral("Рисунки SVG (*.svg;*.svgz)"),
    };
    EXPECT_EQ(descriptions, expected);
    // The first entry is every family's patterns together, nothing more.
    const QStringList all = parts[1].split(QLatin1Char(';'));
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()), ofFamilies);
    // Comparing sets hides a pattern listed twice in the first entry; comparing the counts does
    // not.
    EXPECT_EQ(all.size(), ofFamilies.size());
}

TEST_F(NewPictureKinds, ThePreviewPaneShowsThem)
{
    const QImage picture = cells();
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name ? kind.name : kind.extension);
        const QString path = saveBytes(QStringLiteral("pane.%1").arg(kind.extension), kind.write(picture));
        const QImage shown = platform::PicturePane::render(path, QSize(152, 152));
        // The width decides the fit: 152 / 640 = 0.2375, and 480 x 0.2375 = 114. Cells shrink to
        // 38 x 28.5, so (19, 14) is the middle of the first and (133, 100) the middle of the last.
        ASSERT_EQ(shown.size(), QSize(152, 114));
        EXPECT_TRUE(near(shown.pixelColor(19, 14), cellColour(0)));
        EXPECT_TRUE(near(shown.pixelColor(133, 100), cellColour(15)));
    }
}

TEST_F(NewPictureKinds, ARecentEntryOfANewKindGetsItsIcon)
{
    QImage red(640, 480, QImage::Format_RGB32);
    red.fill(Qt::red);
    loadThroughDialog(saveBytes(QStringLiteral("photo.heic"), picture_writers::heif(red, true)));
    const platform::MenuItem* entry = form->pict->Items(3);
    // An entry whose picture failed to load has the index -1, so the index is checked before the
    // icon is fetched.
    ASSERT_TRUE(form->ImageList1.valid(entry->ImageIndex));
    const QImage icon = form->ImageList1.at(entry->ImageIndex).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // A 32 x 24 box at (0, 4) on the button face.
    EXPECT_TRUE(near(icon.pixelColor(16, 16), Qt::red));
    EXPECT_FALSE(near(icon.pixelColor(16, 1), Qt::red));
}
