// A HEIF picture that is one coded image, decoded straight from libde265 or dav1d and reduced as its
// rows come: it must show what libheif's whole decode shows, turned upright and in its colours,
// whatever matrix and range the file states; what it cannot give the same goes the whole way.
#include "PictureTestSupport.h"
#include "HeifBoxWriter.h"
#include "PictureWriters.h"

#include "picture/heif/HeifColour.h"
#include "picture/heif/HeifDecoder.h"
#include "picture/heif/HeifHandles.h"
#include "picture/Picture.h"
#include "picture/codecs/YcbcrRows.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

using picture_writers::Extras;
using picture_writers::Nclx;
using platform::picture::HeifWay;
using platform::picture::YcbcrRows;

namespace {

// Something different in every part, with colours strong enough that a wrong matrix shows.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x / 16 + y / 16) % 2 * 200 + 40));
    return image;
}

QImage decoded(const QByteArray& bytes, HeifWay way, QSize drawn, bool* ours = nullptr)
{
    const auto content = platform::picture::decodeHeif(bytes, [drawn](QSize natural) { return drawn.isEmpty() ? natural : drawn; },
                                                       way, ours);
    return content ? content->image().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Whether the primary item is cropped (a clap property).
bool hasCrop(const QByteArray& file)
{
    const auto properties = heif_box_writer::primaryItem(file).properties;
    return std::any_of(properties.begin(), properties.end(), [](const QByteArray& p) { return p.mid(4, 4) == "clap"; });
}

// The file with its colr nclx box stating sRGB's primaries and curve, its matrix and range
// kept: decoded, it gives the same samples as the file, with no colour conversion after.
QByteArray withSrgbColours(QByteArray file)
{
    const qsizetype at = file.indexOf("colrnclx");
    if (at >= 0) {
        file[at + 8] = 0, file[at + 9] = 1;   // colour_primaries: BT.709
        file[at + 10] = 0, file[at + 11] = 13; // transfer_characteristics: sRGB
    }
    return file;
}

// The colours the file's primary item states, as the decoders take them from it.
platform::picture::ColourSpace colourOf(const QByteArray& file)
{
    using namespace platform::picture;
    const HeifContext context(heif_context_alloc());
    heif_image_handle* raw = nullptr;
    if (!context || !heifOk(heif_context_read_from_memory_without_copy(context.get(), file.constData(), std::size_t(file.size()), nullptr))
        || !heifOk(heif_context_get_primary_image_handle(context.get(), &raw)) || !raw)
        return {};
    const HeifHandle handle(raw);
    return heifColour(handle.get(), nullptr);
}

// The largest difference of a channel between the two, with where it is; -1 when the sizes differ.
struct Difference {
    int most = -1;
    QPoint at;
};
Difference difference(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size() || a.isNull())
        return d;
    d.most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            if (most > d.most)
                d = {most, {x, y}};
        }
    return d;
}

} // namespace

TEST(HeifCodedImage, GivesTheSamePixelsAsTheWholeDecode)
{
    const Nclx linear{1, 8};
    const Nclx bt709Limited{1, 13, 1, false};
    const Nclx bt601Limited{1, 13, 6, false};
    const Nclx bt2020{9, 13, 9, true};
    const Nclx identity{1, 13, 0, true};
    const struct {
        const char* name;
        bool heic;
        QSize size;
        int orientation;
        const Nclx* nclx;
        QSize drawn; // empty: whole size
        bool fullChroma = false;
    } cases[] = {
        {"HEVC without a colour box", true, QSize(200, 150), 1, nullptr, {}},
        {"AV1 without a colour box", false, QSize(200, 150), 1, nullptr, {}},
        // libheif 1.15 writes it padded, as a grid of one tile; later ones as one image with a
        // crop (clap), which our way leaves to libheif's whole decode.
        {"HEVC, odd sides", true, QSize(201, 151), 1, nullptr, {}},
        {"AV1, odd sides, reduced by three", false, QSize(201, 151), 1, nullptr, QSize(67, 51)},
        {"HEVC, linear nclx", true, QSize(200, 150), 1, &linear, {}},
        {"HEVC, BT.709 limited range", true, QSize(200, 150), 1, &bt709Limited, {}},
        {"AV1, BT.709 limited range", false, QSize(200, 150), 1, &bt709Limited, {}},
        {"HEVC, BT.601 limited range", true, QSize(200, 150), 1, &bt601Limited, {}},
        {"AV1, BT.2020", false, QSize(200, 150), 1, &bt2020, {}},
        {"HEVC turned a quarter, reduced by two", true, QSize(200, 150), 6, nullptr, QSize(75, 100)},
        {"AV1 mirrored", false, QSize(200, 150), 2, nullptr, {}},
        {"HEVC transposed", true, QSize(200, 150), 5, nullptr, {}},
        {"AV1 turned half", false, QSize(200, 150), 3, nullptr, {}},
        {"HEVC 4:4:4", true, QSize(200, 150), 1, nullptr, {}, true},
        {"AV1 4:4:4, BT.709 limited range", false, QSize(201, 151), 1, &bt709Limited, {}, true},
        {"AV1 4:4:4, red, green and blue as they are", false, QSize(200, 150), 1, &identity, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Extras extras;
        extras.orientation = c.orientation;
        extras.fullChroma = c.fullChroma;
        const QByteArray bytes = picture_writers::heif(pattern(c.size.width(), c.size.height()), c.heic, extras, c.nclx);
        ASSERT_FALSE(bytes.isEmpty());
        bool ours = false;
        const QImage straight = decoded(bytes, HeifWay::OursWherePossible, c.drawn, &ours);
        const QImage whole = decoded(bytes, HeifWay::Whole, c.drawn);
        ASSERT_FALSE(whole.isNull());
        EXPECT_EQ(ours, !hasCrop(bytes)) << "decoded whole";
        // The samples within a level (libheif rounds its own way, 1.23 more often than 1.15),
        // compared before the colour conversion, which would widen a level near black; then
        // each way converts them to the colours the file states.
        const QByteArray plain = withSrgbColours(bytes);
        const QImage straightPlain = decoded(plain, HeifWay::OursWherePossible, c.drawn);
        const QImage wholePlain = decoded(plain, HeifWay::Whole, c.drawn);
        const Difference d = difference(straightPlain, wholePlain);
        EXPECT_TRUE(d.most >= 0 && d.most <= 1) << "differs by " << d.most << " at " << d.at.x() << "," << d.at.y();
        const platform::picture::ColourSpace colour = colourOf(bytes);
        EXPECT_EQ(difference(straight, colour.toSrgb(straightPlain)).most, 0);
        EXPECT_EQ(difference(whole, colour.toSrgb(wholePlain)).most, 0);
    }
}

TEST(HeifCodedImage, TheStreamsMatrixServesWhenTheContainerStatesNone)
{
    // BT.709 in limited range, stated by the AV1 sequence header alone once the colr box is
    // made a free box.
    const Nclx bt709Limited{1, 13, 1, false};
    QByteArray bytes = picture_writers::heif(pattern(64, 48), false, {}, &bt709Limited);
    const qsizetype colr = bytes.indexOf("colr");
    ASSERT_GT(colr, 0);
    bytes.replace(colr, 4, "free");
    bool ours = false;
    const QImage straight = decoded(bytes, HeifWay::OursWherePossible, {}, &ours);
    const QImage whole = decoded(bytes, HeifWay::Whole, {});
    EXPECT_TRUE(ours);
    const Difference d = difference(straight, whole);
    EXPECT_TRUE(d.most >= 0 && d.most <= 1) << "differs by " << d.most;
}

TEST(YcbcrRows, TurnsTheMatricesItCanTurnExactlyAndNoOthers)
{
    for (const int matrix : {1, 2, 4, 5, 6, 7, 9})
        for (const bool full : {true, false})
            EXPECT_TRUE(YcbcrRows::make(matrix, full)) << "matrix " << matrix;
    EXPECT_TRUE(YcbcrRows::make(0, true));
    // YCgCo, the constant-luminance and chroma-derived ones, ICtCp, reserved codes, and
    // red, green and blue as they are in limited range: left to libheif.
    for (const int matrix : {3, 8, 10, 11, 12, 13, 14, 15, 255})
        EXPECT_FALSE(YcbcrRows::make(matrix, true)) << "matrix " << matrix;
    EXPECT_FALSE(YcbcrRows::make(0, false));
}

TEST(YcbcrRows, KnownColoursComeOutRight)
{
    const struct {
        const char* name;
        int matrix;
        bool full;
        std::uint8_t y, cb, cr;
        QRgb expected;
    } cases[] = {
        {"BT.709 limited red", 1, false, 63, 102, 240, qRgb(255, 0, 0)},
        {"BT.709 limited white", 1, false, 235, 128, 128, qRgb(255, 255, 255)},
        {"BT.709 limited black", 1, false, 16, 128, 128, qRgb(0, 0, 0)},
        {"BT.601 full green", 6, true, 150, 44, 21, qRgb(0, 255, 0)},
        {"BT.601 full mid grey", 6, true, 128, 128, 128, qRgb(128, 128, 128)},
        {"red, green and blue as they are", 0, true, 20, 30, 10, qRgb(10, 20, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = YcbcrRows::make(c.matrix, c.full);
        ASSERT_TRUE(rows);
        // Two pixels sharing one chroma sample, as in 4:2:0.
        const std::uint8_t y[2] = {c.y, c.y}, cb[1] = {c.cb}, cr[1] = {c.cr};
        std::uint8_t rgb[6] = {};
        rows->convert(y, cb, cr, 2, 1, rgb);
        for (int x = 0; x < 2; ++x)
            EXPECT_TRUE(picture_test::near(QColor(rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2]), QColor(c.expected), 2))
                << "pixel " << x << " got " << int(rgb[3 * x]) << "," << int(rgb[3 * x + 1]) << "," << int(rgb[3 * x + 2]);
    }
    // Without chroma the row is grey, limited range widened to full.
    const auto limited = YcbcrRows::make(1, false);
    const std::uint8_t y[3] = {16, 126, 235};
    std::uint8_t rgb[9] = {};
    limited->convert(y, nullptr, nullptr, 3, 0, rgb);
    EXPECT_EQ(std::vector<int>(rgb, rgb + 9), (std::vector<int>{0, 0, 0, 128, 128, 128, 255, 255, 255}));
}

TEST(HeifCodedImage, DamagedOrMissingCodedDataIsALoadFailure)
{
    for (const bool heic : {true, false}) {
        SCOPED_TRACE(heic ? "HEVC" : "AV1");
        const QByteArray whole = picture_writers::heif(pattern(96, 64), heic);
        const qsizetype mdat = whole.indexOf("mdat");
        ASSERT_GT(mdat, 0);
        platform::Picture picture;
        // The container whole, the coded picture cut short inside it.
        EXPECT_FALSE(picture.loadFromData(whole.left(mdat + 4 + (whole.size() - mdat) / 2), heic ? "heic" : "avif"));
        EXPECT_TRUE(picture.isEmpty());
        if (!heic)
            continue; // dav1d takes garbage for a picture, as libheif's decode does
        // The container whole, the coded picture after its first quarter garbage: libde265 sees
        // the errors, and a picture with errors is not shown.
        QByteArray damaged = whole;
        for (qsizetype i = mdat + 4 + (whole.size() - mdat) / 4; i < damaged.size(); ++i)
            damaged[i] = char(damaged[i] ^ 0x5a ^ (i * 7));
        EXPECT_FALSE(picture.loadFromData(damaged, "heic"));
        EXPECT_TRUE(picture.isEmpty());
    }
}

// NAL units after one- or two-byte lengths are read as hvcC states them: the straight decode
// gives the same picture as from libheif's four-byte lengths. libheif itself would read them
// as four bytes, other units than the size check has seen: it is not asked.
TEST(HeifCodedImage, NalUnitsAreReadWithTheLengthSizeHvcCStates)
{
    // Two plain halves: every unit fits a one-byte length.
    QImage image(96, 64, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    QPainter(&image).fillRect(48, 0, 48, 64, qRgb(40, 40, 200));
    const QImage fourBytes = decoded(picture_writers::heif(image, true), HeifWay::OursWherePossible, {});
    ASSERT_FALSE(fourBytes.isNull());
    for (const int lengthBytes : {1, 2}) {
        SCOPED_TRACE(lengthBytes);
        const QByteArray file = picture_writers::heicWithNalLengths(image, lengthBytes);
        ASSERT_FALSE(file.isEmpty());
        bool ours = false;
        EXPECT_EQ(difference(decoded(file, HeifWay::OursWherePossible, {}, &ours), fourBytes).most, 0);
        EXPECT_TRUE(ours);
        EXPECT_TRUE(decoded(file, HeifWay::Whole, {}).isNull());
    }
}
