/*
 * Checks that BMP and ICO files load with the right size and exact colours, and that a loaded
 * picture can be copied and drawn. The inputs come from ImageMagick's convert or from a BMP writer
 * here that controls the row order, and are mostly loaded through scratch files. Damaged icons are
 * made by overwriting directory fields in a good one, so a single claim is false at a time.
 * Comparisons are exact because none of these formats loses colour.
 */
#include "PictureTestSupport.h"

#include "picture/Picture.h"

#include <QPainter>
#include <QtEndian>

using picture_test::Files;
using platform::Picture;

namespace {

// A 24-bit BMP written by hand so both row orders can be made.
QByteArray bmp24(const QImage& image, bool topDown)
{
    const int width = image.width(), height = image.height();
    // Rows are padded to a multiple of 4 bytes: a width of 20 needs 60 and stays so, while 17
    // needs 51 and becomes 52.
    const int stride = (width * 3 + 3) & ~3;
    // The pixels start after a 14-byte file header and a 40-byte info header. Zero filling also
    // supplies the row padding and the fields not set below, among them the compression, where 0
    // means none.
    QByteArray bytes(54 + stride * height, '\0');
    auto put32 = [&](int at, qint32 v) { qToLittleEndian(v, bytes.data() + at); };
    auto put16 = [&](int at, qint16 v) { qToLittleEndian(v, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, qint32(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    // A negative height is how a BMP says that its first stored row is the top one.
    put32(22, topDown ? -height : height);
    put16(26, 1);
    put16(28, 24);
    for (int y = 0; y < height; ++y) {
        // Stored bottom-up, row 0 of a 10-row image goes into file row 9.
        const int fileRow = topDown ? y : height - 1 - y;
        char* row = bytes.data() + 54 + fileRow * stride;
        for (int x = 0; x < width; ++x) {
            const QRgb p = image.pixel(x, y);
            // BMP keeps the channels in the order blue, green, red.
            row[3 * x] = char(qBlue(p));
            row[3 * x + 1] = char(qGreen(p));
            row[3 * x + 2] = char(qRed(p));
        }
    }
    return bytes;
}

void expectQuadrants(const Picture& picture, QSize size)
{
    ASSERT_EQ(picture.size(), size);
    const QImage image = picture.render(size);
    // Rendered at its own size nothing is blended, so the extreme corners can be compared exactly;
    // a flipped row order or a row shift shows up there.
    const int r = size.width() - 1, b = size.height() - 1;
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(r, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(0, b), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(r, b), QColor(Qt::yellow));
}

TEST(PictureBmp, DepthsCompressionsAndRowOrdersLoad)
{
    Files files;
    const QImage source = picture_test::quadrants(20, 10);
    files.save("source.png", source);
    const QString png = files.path("source.png");
    // The BMP3 prefix fixes the header version that convert writes, and the options choose
    // run-length, 8-bit, 4-bit or 24-bit pixels.
    picture_test::run("convert", {png, "-type", "Palette", "-compress", "RLE", "BMP3:" + files.path("rle8.bmp")});
    picture_test::run("convert", {png, "-type", "Palette", "BMP3:" + files.path("pal8.bmp")});
    picture_test::run("convert", {png, "-colors", "4", "-type", "Palette", "-depth", "4",
                                  "BMP3:" + files.path("pal4.bmp")});
    picture_test::run("convert", {png, "-type", "TrueColor", "BMP3:" + files.path("rgb24.bmp")});
    files.write("bottom-up.bmp", bmp24(source, false));
    files.write("top-down.Bmp", bmp24(source, true));
    for (const char* name : {"rle8.bmp", "pal8.bmp", "pal4.bmp", "rgb24.bmp", "bottom-up.bmp", "top-down.Bmp"}) {
        SCOPED_TRACE(name);
        Picture picture;
        ASSERT_TRUE(picture.loadFromFile(files.path(name)));
        expectQuadrants(picture, QSize(20, 10));
    }
}

TEST(PictureBmp, OneBitBitmapKeepsItsTwoColours)
{
    Files files;
    // A width of 17 is no multiple of 8, so each one-bit row ends partway through its third byte
    // and is then padded to 4.
    QImage source(17, 9, QImage::Format_RGB32);
    source.fill(Qt::white);
    QPainter(&source).fillRect(0, 0, 8, 9, Qt::black);
    files.save("source.png", source);
    picture_test::run("convert", {files.path("source.png"), "-monochrome", "BMP3:" + files.path("mono.bmp")});
    Picture picture;
    ASSERT_TRUE(picture.loadFromFile(files.path("mono.bmp")));
    ASSERT_EQ(picture.size(), QSize(17, 9));
    const QImage image = picture.render(QSize(17, 9));
    EXPECT_EQ(image.pixelColor(3, 4), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(12, 4), QColor(Qt::white));
}

// An icon of three square entries in one colour each: 16 red, 48 green, 32 blue, in that order.
QByteArray threeEntryIcon(Files& files)
{
    // The largest entry stands in the middle, so a loader that took the first or the last one
    // would be caught.
    const struct {
        int size;
        Qt::GlobalColor colour;
    } entries[] = {{16, Qt::red}, {48, Qt::green}, {32, Qt::blue}};
    QStringList arguments;
    for (const auto& entry : entries) {
        QImage image(entry.size, entry.size, QImage::Format_ARGB32);
        image.fill(entry.colour);
        const QString name = QStringLiteral("icon%1.png").arg(entry.size);
        files.save(name, image);
        arguments << files.path(name);
    }
    arguments << files.path("three.ico");
    picture_test::run("convert", arguments);
    return files.read("three.ico");
}

TEST(PictureIco, TheLargestEntryIsShown)
{
    Files files;
    Picture picture;
    ASSERT_TRUE(picture.loadFromFile(files.write("SEVERAL.ICO", threeEntryIcon(files))));
    EXPECT_EQ(picture.size(), QSize(48, 48));
    EXPECT_EQ(picture.render(QSize(48, 48)).pixelColor(24, 24), QColor(Qt::green));
}

TEST(PictureIco, EntriesOutsideTheFileAreNeverRead)
{
    Files files;
    const QByteArray icon = threeEntryIcon(files);
    // The directory has a 6-byte header and 16 bytes per entry, so the second entry, the green
    // one, starts at byte 22.
    const int greenEntry = 6 + 16;
    // The largest entry's image said to start past the end, or to run past it: the next largest shows.
    for (const auto& [field, value] : {std::pair{12, quint32(icon.size())}, std::pair{8, quint32(icon.size())}}) {
        QByteArray damaged = icon;
        // Field 12 is the image's offset and field 8 its length. An offset equal to the file size
        // starts just past the last byte; a length equal to it overruns, because the image does
        // not start at 0.
        qToLittleEndian<quint32>(value, damaged.data() + greenEntry + field);
        Picture picture;
        ASSERT_TRUE(picture.loadFromFile(files.write("damaged.ico", damaged)));
        EXPECT_EQ(picture.size(), QSize(32, 32));
        EXPECT_EQ(picture.render(QSize(32, 32)).pixelColor(16, 16), QColor(Qt::blue));
    }
    // A directory claiming more entries than the file has room for is refused as a whole.
    QByteArray tooMany = icon;
    // The division gives how many entries would fit if the directory filled the whole file, and
    // one more cannot fit. The count is at byte 4.
    qToLittleEndian<quint16>(quint16((icon.size() - 6) / 16 + 1), tooMany.data() + 4);
    // The length is passed explicitly because the text contains zero bytes, which would otherwise
    // end it at once.
    const QByteArray tiny("\0\0\1\0\x04\xeb\0\0", 8); // 60164 entries claimed in 8 bytes
    for (const QByteArray& bytes : {tooMany, tiny}) {
        Picture picture;
        EXPECT_FALSE(picture.loadFromFile(files.write("claims.ico", bytes)));
    }
}

TEST(PictureDraw, CopiesShareAndStretchSmoothlyIntoTheTarget)
{
    Files files;
    Picture original;
    ASSERT_TRUE(original.loadFromFile(files.write("q.bmp", bmp24(picture_test::quadrants(20, 10), false))));
    // The copy must keep its image after the original is cleared.
    const Picture copy = original;
    original.clear();
    EXPECT_TRUE(original.isEmpty());
    EXPECT_EQ(original.width(), 0);
    // Drawn at an offset and stretched to 40 x 40; the rest of the image stays untouched.
    QImage canvas(60, 60, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // The target covers pixels 10 to 49 and its quadrants meet at 30, so (12,12) and (47,47) lie
    // well inside red and yellow, while (5,5) and (55,55) lie outside.
    copy.draw(painter, QRect(10, 10, 40, 40));
    painter.end();
    EXPECT_EQ(canvas.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(47, 47), QColor(Qt::yellow));
    EXPECT_EQ(canvas.pixelColor(55, 55), QColor(Qt::white));
}

} // namespace
