#include "PictureTestSupport.h"
#include "PictureWriters.h"

#include "picture/codecs/JpegDecoder.h"
#include "picture/Picture.h"

#include <QPainter>

#include <array>
#include <cstdio>
#include <jpeglib.h>

using picture_test::Files;
using platform::Picture;

namespace {

const QColor kRed(Qt::red), kBlue(Qt::blue), kGreen(Qt::green), kYellow(Qt::yellow);

// An APP1 segment holding a little-endian EXIF block with only the orientation tag.
QByteArray exifSegment(int orientation)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const char entries[] = {1, 0,                     // one entry
                            0x12, 0x01, 3, 0,         // tag 0x0112, type SHORT
                            1, 0, 0, 0,               // count 1
                            char(orientation), 0, 0, 0, // value
                            0, 0, 0, 0};              // no next IFD
    tiff.append(entries, sizeof entries);
    QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(payload.size()) + 2;
    return QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + payload;
}

QByteArray withExif(const QByteArray& jpeg, int orientation)
{
    return jpeg.left(2) + exifSegment(orientation) + jpeg.mid(2);
}

// Offset of the first frame header's height field.
qsizetype sofDimensions(const QByteArray& jpeg)
{
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        const bool frame = (marker >= 0xc0 && marker <= 0xc2) || marker == 0xc9 || marker == 0xca; // Huffman, arithmetic
        if (static_cast<unsigned char>(jpeg[i]) == 0xff && frame)
            return i + 5;
    }
    return -1;
}

QByteArray withDimensions(QByteArray jpeg, int width, int height)
{
    const qsizetype at = sofDimensions(jpeg);
    EXPECT_GT(at, 0);
    jpeg[at] = char(height >> 8);
    jpeg[at + 1] = char(height & 0xff);
    jpeg[at + 2] = char(width >> 8);
    jpeg[at + 3] = char(width & 0xff);
    return jpeg;
}

// Repeats the last scan (SOS to EOI) many times: libjpeg only warns about the bogus progression,
// so without a bound such a file keeps the decoder busy for as long as it has scans.
QByteArray withRepeatedLastScan(const QByteArray& jpeg, int copies)
{
    const qsizetype lastScan = jpeg.lastIndexOf(QByteArray("\xff\xda", 2));
    const qsizetype end = jpeg.size() - 2;
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    return jpeg.left(end) + scan.repeated(copies) + jpeg.right(2);
}

// A YCCK JPEG through libjpeg, written the way Adobe's applications do: inverted CMYK, Adobe marker.
QByteArray ycckJpeg(int width, int height, QColor colour)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_YCCK);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const int k = 255 - std::max({colour.red(), colour.green(), colour.blue()});
    const auto ink = [k](int channel) { return k == 255 ? 0 : (255 - channel - k) * 255 / (255 - k); };
    const unsigned char pixel[4] = {static_cast<unsigned char>(255 - ink(colour.red())),
                                    static_cast<unsigned char>(255 - ink(colour.green())),
                                    static_cast<unsigned char>(255 - ink(colour.blue())),
                                    static_cast<unsigned char>(255 - k)};
    std::vector<unsigned char> row(std::size_t(width) * 4);
    for (int x = 0; x < width; ++x)
        std::copy(pixel, pixel + 4, row.begin() + 4 * x);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// A 16 x 16 JPEG whose every pixel is `pixel` (one byte per component), with an ICC profile.
QByteArray oneColourJpegWithProfile(J_COLOR_SPACE space, const std::vector<unsigned char>& pixel, bool adobe,
                                    const QByteArray& icc)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 16;
    cinfo.image_height = 16;
    cinfo.input_components = int(pixel.size());
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, space);
    cinfo.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    jpeg_write_icc_profile(&cinfo, reinterpret_cast<const JOCTET*>(icc.constData()), unsigned(icc.size()));
    std::vector<unsigned char> row;
    for (int x = 0; x < 16; ++x)
        row.insert(row.end(), pixel.begin(), pixel.end());
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// A CMYK JPEG of one ink mix throughout (0 to 255 each), written as Adobe's applications write
// it (inverted values, Adobe marker) or plain (ink values, no marker).
QByteArray cmykJpegWithProfile(const std::array<int, 4>& inks, bool adobe, const QByteArray& icc)
{
    std::vector<unsigned char> pixel;
    for (const int ink : inks)
        pixel.push_back(static_cast<unsigned char>(adobe ? 255 - ink : ink));
    return oneColourJpegWithProfile(JCS_CMYK, pixel, adobe, icc);
}

// A grey JPEG of one value throughout, as scanners and editors write them.
QByteArray greyJpegWithProfile(int value, const QByteArray& icc)
{
    return oneColourJpegWithProfile(JCS_GRAYSCALE, {static_cast<unsigned char>(value)}, false, icc);
}

struct Corners {
    QColor topLeft, topRight, bottomLeft, bottomRight;
};

void expectCorners(const QImage& image, const Corners& want)
{
    const int right = image.width() - 3, bottom = image.height() - 3;
    EXPECT_COLOR_NEAR(image.pixelColor(2, 2), want.topLeft);
    EXPECT_COLOR_NEAR(image.pixelColor(right, 2), want.topRight);
    EXPECT_COLOR_NEAR(image.pixelColor(2, bottom), want.bottomLeft);
    EXPECT_COLOR_NEAR(image.pixelColor(right, bottom), want.bottomRight);
}

TEST(PictureJpeg, BaselineLoadsWithNaturalSizeAndPixels)
{
    Files files;
    const QString path = files.save("photo.JPG", picture_test::quadrants(64, 48));
    Picture picture;
    ASSERT_TRUE(picture.loadFromFile(path));
    EXPECT_FALSE(picture.isEmpty());
    EXPECT_EQ(picture.width(), 64);
    EXPECT_EQ(picture.height(), 48);
    expectCorners(picture.render(QSize(64, 48)), {kRed, kBlue, kGreen, kYellow});
}

// Each EXIF orientation names the turn that makes the stored picture upright.
TEST(PictureJpeg, ExifOrientationTurnsThePictureUpright)
{
    struct Case {
        int orientation;
        bool quarterTurn;
        Corners upright;
    };
    const Case cases[] = {
        {1, false, {kRed, kBlue, kGreen, kYellow}},    {2, false, {kBlue, kRed, kYellow, kGreen}},
        {3, false, {kYellow, kGreen, kBlue, kRed}},    {4, false, {kGreen, kYellow, kRed, kBlue}},
        {5, true, {kRed, kGreen, kBlue, kYellow}},     {6, true, {kGreen, kRed, kYellow, kBlue}},
        {7, true, {kYellow, kBlue, kGreen, kRed}},     {8, true, {kBlue, kYellow, kRed, kGreen}},
    };
    Files files;
    files.save("stored.jpg", picture_test::quadrants(64, 32));
    const QByteArray stored = files.read("stored.jpg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        Picture picture;
        ASSERT_TRUE(picture.loadFromFile(files.write("turned.jpeg", withExif(stored, c.orientation))));
        const QSize want = c.quarterTurn ? QSize(32, 64) : QSize(64, 32);
        EXPECT_EQ(picture.size(), want);
        expectCorners(picture.render(want), c.upright);
    }
}

TEST(PictureJpeg, DecodesAtTheSmallestDctScaleNotBelowTheDrawSize)
{
    struct Case {
        QSize drawAt;
        QSize decoded;
    };
    const Case cases[] = {
        {{100, 75}, {100, 75}},   // 1/8
        {{101, 75}, {200, 150}},  // 2/8: 1/8 would be one pixel short
        {{300, 10}, {300, 225}},  // 3/8, driven by the width alone
        {{640, 480}, {700, 525}}, // 7/8: 6/8 would be 600 wide
        {{2000, 2000}, {800, 600}}, // never above the natural size
    };
    Files files;
    const QString path = files.save("big.jpg", picture_test::quadrants(800, 600), 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawAt.width());
        QSize askedWith;
        Picture picture;
        ASSERT_TRUE(picture.loadFromFile(path, [&](QSize natural) {
            askedWith = natural;
            return c.drawAt;
        }));
        EXPECT_EQ(askedWith, QSize(800, 600));
        EXPECT_EQ(picture.size(), QSize(800, 600));
        EXPECT_EQ(picture.decodedImage().size(), c.decoded);
        expectCorners(picture.render(c.drawAt), {kRed, kBlue, kGreen, kYellow});
    }
}

TEST(PictureJpeg, DrawSizeOfAQuarterTurnedPhotoIsUpright)
{
    Files files;
    files.save("stored.jpg", picture_test::quadrants(800, 400), 80);
    Picture picture;
    // Upright 400 x 800 drawn at 50 x 100: the stored 800 x 400 decodes at 1/8 as 100 x 50.
    ASSERT_TRUE(picture.loadFromFile(files.write("turned.jpg", withExif(files.read("stored.jpg"), 6)),
                                     [](QSize) { return QSize(50, 100); }));
    EXPECT_EQ(picture.size(), QSize(400, 800));
    EXPECT_EQ(picture.decodedImage().size(), QSize(50, 100));
}

TEST(PictureJpeg, GrayscaleProgressiveCmykAndYcckDecodeToTheirColours)
{
    Files files;
    files.save("source.ppm", picture_test::quadrants(64, 64));
    picture_test::run("cjpeg", {"-grayscale", "-outfile", files.path("gray.jpg"), files.path("source.ppm")});
    picture_test::run("cjpeg", {"-progressive", "-outfile", files.path("progressive.jpg"), files.path("source.ppm")});
    picture_test::run("convert", {files.path("source.ppm"), "-colorspace", "CMYK", files.path("cmyk.jpg")});
    files.write("ycck.jpg", ycckJpeg(32, 32, QColor(255, 128, 0)));

    Picture gray, progressive, cmyk, ycck;
    ASSERT_TRUE(gray.loadFromFile(files.path("gray.jpg")));
    ASSERT_TRUE(progressive.loadFromFile(files.path("progressive.jpg")));
    ASSERT_TRUE(cmyk.loadFromFile(files.path("cmyk.jpg")));
    ASSERT_TRUE(ycck.loadFromFile(files.path("ycck.jpg")));

    const auto luma = [](QColor c) { return qGray(c.rgb()); };
    const QImage grayImage = gray.render(QSize(64, 64));
    EXPECT_COLOR_NEAR(grayImage.pixelColor(2, 2), QColor(luma(kRed), luma(kRed), luma(kRed)));
    EXPECT_COLOR_NEAR(grayImage.pixelColor(61, 61), QColor(luma(kYellow), luma(kYellow), luma(kYellow)));
    expectCorners(progressive.render(QSize(64, 64)), {kRed, kBlue, kGreen, kYellow});
    expectCorners(cmyk.render(QSize(64, 64)), {kRed, kBlue, kGreen, kYellow});
    EXPECT_EQ(ycck.size(), QSize(32, 32));
    EXPECT_COLOR_NEAR(ycck.render(QSize(32, 32)).pixelColor(16, 16), QColor(255, 128, 0));
}

// A grey profile's curve applies as an RGB profile's does: here stored values are linear light.
TEST(PictureJpeg, AGreyProfileIsConvertedToSrgb)
{
    const QByteArray icc = picture_writers::linearGreyProfile();
    ASSERT_FALSE(icc.isEmpty());
    Picture picture;
    ASSERT_TRUE(picture.loadFromData(greyJpegWithProfile(128, icc), QStringLiteral("jpg")));
    EXPECT_COLOR_NEAR(picture.render(QSize(16, 16)).pixelColor(8, 8), QColor(188, 188, 188));
}

// Print work's CMYK photos carry their inks' profile: the colours come from it, not from the
// plain formula (which shows cyan ink as cyan; these inks show it as magenta).
TEST(PictureJpeg, ACmykProfileGivesTheInksTheirColours)
{
    const QByteArray icc = picture_writers::swappedInksCmykProfile();
    ASSERT_FALSE(icc.isEmpty());
    const struct {
        const char* name;
        std::array<int, 4> inks;
        bool adobe;
        QColor shown;
    } cases[] = {{"cyan, Adobe", {255, 0, 0, 0}, true, QColor(255, 0, 255)},
                 {"cyan, plain", {255, 0, 0, 0}, false, QColor(255, 0, 255)},
                 {"magenta and yellow, Adobe", {0, 255, 255, 0}, true, QColor(0, 255, 0)},
                 {"no ink, Adobe", {0, 0, 0, 0}, true, QColor(255, 255, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(cmykJpegWithProfile(c.inks, c.adobe, icc), QStringLiteral("jpg")));
        const QColor shown = picture.render(QSize(16, 16)).pixelColor(8, 8);
        EXPECT_TRUE(picture_test::near(shown, c.shown, 40)) << "got " << picture_test::describe(shown);
    }
}

TEST(PictureJpeg, TruncatedFileIsAFailureButCorruptDataShowsWhatItHolds)
{
    Files files;
    // Noise below a red band, so the scan data is most of the file and the cut falls inside it.
    QImage image(64, 64, QImage::Format_RGB32);
    quint32 seed = 1;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, y < 16 ? qRgb(255, 0, 0) : (seed >> 8) | 0xff000000u);
        }
    }
    files.save("whole.jpg", image);
    const QByteArray whole = files.read("whole.jpg");
    Picture picture;
    EXPECT_FALSE(picture.loadFromFile(files.write("cut.jpg", whole.left(whole.size() * 2 / 3))));
    EXPECT_TRUE(picture.isEmpty());

    // The same length of scan data garbled instead of cut: the file still ends properly.
    QByteArray garbled = whole;
    for (qsizetype i = whole.size() * 2 / 3; i < whole.size() - 2; ++i)
        garbled[i] = 0;
    ASSERT_TRUE(picture.loadFromFile(files.write("garbled.jpg", garbled)));
    EXPECT_EQ(picture.size(), QSize(64, 64));
    EXPECT_COLOR_NEAR(picture.render(QSize(64, 64)).pixelColor(5, 5), kRed);
}

TEST(PictureJpeg, OverTheLimitsIsAFailure)
{
    Files files;
    files.save("source.ppm", picture_test::quadrants(64, 64));
    picture_test::run("cjpeg", {"-progressive", "-outfile", files.path("progressive.jpg"), files.path("source.ppm")});
    picture_test::run("cjpeg", {"-outfile", files.path("baseline.jpg"), files.path("source.ppm")});
    const QByteArray progressive = files.read("progressive.jpg");
    const QByteArray baseline = files.read("baseline.jpg");

    Picture picture;
    EXPECT_TRUE(picture.loadFromFile(files.write("some-scans.jpg", withRepeatedLastScan(progressive, 20))));
    EXPECT_FALSE(picture.loadFromFile(files.write("many-scans.jpg", withRepeatedLastScan(progressive, 400))));
    EXPECT_TRUE(picture.isEmpty());
    // 60000 x 60000 needs gigabytes of coefficients or pixels: refused before decoding.
    EXPECT_FALSE(picture.loadFromFile(files.write("huge-p.jpg", withDimensions(progressive, 60000, 60000))));
    EXPECT_FALSE(picture.loadFromFile(files.write("huge-b.jpg", withDimensions(baseline, 60000, 60000))));
    EXPECT_FALSE(picture.loadFromFile(files.write("zero.jpg", withDimensions(baseline, 0, 64))));
}

// The most compressible files there are, a flat grey field coded as tightly as each coding
// allows, still load; a file with too little data for its size is refused, not filled with grey.
TEST(PictureJpeg, TooLittleDataForItsBlocksIsAFailureButTheTightestRealFilesLoad)
{
    Files files;
    QImage flat(1024, 1024, QImage::Format_RGB32);
    flat.fill(QColor(128, 128, 128));
    files.save("flat.ppm", flat);
    const struct {
        const char* name;
        QStringList options;
    } codings[] = {
        {"huffman.jpg", {"-grayscale", "-optimize"}},
        {"progressive.jpg", {"-grayscale", "-progressive"}},
        {"colour.jpg", {"-optimize"}},
        {"arithmetic.jpg", {"-grayscale", "-arithmetic"}},
    };
    for (const auto& coding : codings) {
        SCOPED_TRACE(coding.name);
        picture_test::run("cjpeg", coding.options + QStringList{"-outfile", files.path(coding.name), files.path("flat.ppm")});
        Picture picture;
        ASSERT_TRUE(picture.loadFromFile(files.path(coding.name)));
        EXPECT_EQ(picture.size(), QSize(1024, 1024));
    }

    // Four times the blocks for the same data: half a bit a block.
    Picture picture;
    const QByteArray huffman = files.read("huffman.jpg");
    EXPECT_FALSE(picture.loadFromFile(files.write("claims-more.jpg", withDimensions(huffman, 2048, 2048))));
    EXPECT_TRUE(picture.isEmpty());
    // Arithmetic coding proves nothing by its length: the same claim decodes to a grey field,
    // up to a size no real file comes near.
    const QByteArray arithmetic = files.read("arithmetic.jpg");
    ASSERT_TRUE(picture.loadFromFile(files.write("arith-more.jpg", withDimensions(arithmetic, 2048, 2048))));
    EXPECT_EQ(picture.size(), QSize(2048, 2048));
    EXPECT_FALSE(picture.loadFromFile(files.write("arith-huge.jpg", withDimensions(arithmetic, 54766, 64528))));
}

TEST(PictureJpeg, ScaleChoiceTable)
{
    using platform::picture::jpegScaleFor;
    EXPECT_EQ(jpegScaleFor({6000, 4000}, {1024, 683}), 2);  // 1500 x 1000
    EXPECT_EQ(jpegScaleFor({6000, 4000}, {32, 21}), 1);
    EXPECT_EQ(jpegScaleFor({7, 7}, {1, 1}), 1);             // 1/8 of 7 rounds up to 1
    EXPECT_EQ(jpegScaleFor({640, 480}, {640, 480}), 8);
}

} // namespace
