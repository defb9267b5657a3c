#include "PictureTestSupport.h"

#include "picture/Picture.h"

#include <QtEndian>

#include <stop_token>

using picture_test::Files;
using platform::Picture;

namespace {

// Every kind of load failure leaves the picture empty, also when it held a picture before.
TEST(PictureFailure, EachKindOfFailureIsReportedAndLeavesThePictureEmpty)
{
    Files files;
    files.save("good.png", picture_test::quadrants(8, 8));
    const QByteArray png = files.read("good.png");
    files.save("good.bmp", picture_test::quadrants(8, 8));
    QByteArray zeroWide = files.read("good.bmp");
    zeroWide[18] = zeroWide[19] = zeroWide[20] = zeroWide[21] = '\0';

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"picture.pcx", png},                               // no decoder for the extension
        {"no-extension", png},
        {"empty.jpg", QByteArray()},
        {"empty.bmp", QByteArray()},
        {"text.jpg", "this is not a picture"},
        {"text.bmp", "BM this is not a picture"},
        {"text.ico", QByteArray("\0\0\1\0\1\0", 6) + QByteArray(10, 'x')},
        {"text.emf", QByteArray(200, 'e')},
        {"text.wmf", QByteArray(200, 'w')},
        {"png-as.jpg", png},
        {"zero-wide.bmp", zeroWide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ASSERT_TRUE(picture.loadFromFile(files.path("good.bmp")));
        EXPECT_FALSE(picture.loadFromFile(files.write(c.name, c.bytes)));
        EXPECT_TRUE(picture.isEmpty());
        EXPECT_EQ(picture.size(), QSize());
        EXPECT_TRUE(picture.render(QSize(4, 4)).pixelColor(1, 1).alpha() == 0);
    }
    Picture picture;
    EXPECT_FALSE(picture.loadFromFile(files.path("missing.jpg")));
    EXPECT_FALSE(picture.loadFromFile(files.path(".")));
}

// A load stopped from another thread (a recent picture's icon, at the exit) fails like a
// damaged file: at once when stopped before it starts, and between the rows of a JPEG.
TEST(PictureFailure, AStoppedLoadFails)
{
    Files files;
    files.save("source.ppm", picture_test::quadrants(64, 64));
    picture_test::run("cjpeg", {"-outfile", files.path("baseline.jpg"), files.path("source.ppm")});
    picture_test::run("cjpeg", {"-progressive", "-outfile", files.path("progressive.jpg"), files.path("source.ppm")});
    files.save("picture.bmp", picture_test::quadrants(64, 64));
    for (const char* name : {"baseline.jpg", "progressive.jpg", "picture.bmp"}) {
        SCOPED_TRACE(name);
        Picture picture;
        std::stop_source stop;
        ASSERT_TRUE(picture.loadFromFile(files.path(name), {}, stop.get_token()));
        stop.request_stop();
        EXPECT_FALSE(picture.loadFromFile(files.path(name), {}, stop.get_token()));
        EXPECT_TRUE(picture.isEmpty());
    }
    for (const char* name : {"baseline.jpg", "progressive.jpg"}) {
        SCOPED_TRACE(name);
        // Stopped once the header is read, before the first row.
        std::stop_source stop;
        const auto stopNow = [&stop](QSize natural) {
            stop.request_stop();
            return natural;
        };
        Picture picture;
        EXPECT_FALSE(picture.loadFromFile(files.path(name), stopNow, stop.get_token()));
        EXPECT_TRUE(picture.isEmpty());
    }
}

TEST(PictureFailure, BmpWithoutTheRowsItStatesIsRefused)
{
    Files files;
    // 24 bits, 5 pixels a row: 15 bytes and one of padding.
    files.save("good.bmp", picture_test::quadrants(5, 8));
    const QByteArray good = files.read("good.bmp");
    const qsizetype rows = 16 * 8;
    ASSERT_EQ(good.size(), 54 + rows);
    Picture picture;
    EXPECT_TRUE(picture.loadFromFile(files.write("no-last-padding.bmp", good.chopped(1))));
    EXPECT_FALSE(picture.loadFromFile(files.write("row-missing.bmp", good.chopped(2))));
    // A 95-byte file found by the fuzzer: 24576 x 4096 at one bit a pixel, no rows.
    QByteArray tiny = good.left(62);
    qToLittleEndian<qint32>(24576, tiny.data() + 18);
    qToLittleEndian<qint32>(4096, tiny.data() + 22);
    qToLittleEndian<quint16>(1, tiny.data() + 28);
    EXPECT_FALSE(picture.loadFromFile(files.write("claims-rows.bmp", tiny)));
}

TEST(PictureFailure, OversizedBmpIsRefusedBeforeDecoding)
{
    Files files;
    files.save("good.bmp", picture_test::quadrants(8, 8));
    QByteArray huge = files.read("good.bmp");
    // 40000 x 40000 at 32 bits would take six gigabytes.
    for (int at : {18, 22}) {
        huge[at] = char(0x40);
        huge[at + 1] = char(0x9c);
        huge[at + 2] = huge[at + 3] = '\0';
    }
    Picture picture;
    EXPECT_FALSE(picture.loadFromFile(files.write("huge.bmp", huge)));
}

} // namespace
