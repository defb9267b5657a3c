// The kinds read beyond JPEG, BMP, ICO and the metafiles: each made here by its own encoder,
// loaded whole and at a reduced size, turned upright, its colours converted to sRGB, and refused
// when damaged, cut short or past the limits.
#include "PictureTestSupport.h"
#include "PictureWriters.h"

#include "picture/ExifOrientation.h"
#include "picture/Picture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <zlib.h>

using picture_test::Files;
using picture_writers::Extras;
using platform::Picture;

namespace {

using Writer = std::function<QByteArray(const QImage&, const Extras&)>;

// One row of the table that the tests loop over. The writer turns an image into a whole file's
// bytes; the extension becomes a file suffix or is passed straight to loadFromData. Extensions are
// deliberately not all lower case in kinds(), so a loader that compared them case by case would
// fail.
struct Kind {
    const char* name;
    const char* extension;
    Writer write;
    // Largest difference allowed on each colour channel, where 0 demands exact colours. The
    // transparency test also uses it as the highest alpha that still counts as clear.
    int tolerance;         // lossy codecs move colours a little
    // When false the writer ignores Extras, so a test that stores turned pixels or a foreign
    // profile must skip the kind: nothing in its file would say how to undo them.
    bool carriesExtras;    // orientation and an ICC profile
};

// Encodes through ImageMagick's convert by way of a PNG in a scratch folder that disappears on
// return, so only the bytes outlive the call. If convert fails, run() records it and returns here,
// and the read then gives empty bytes, which written() reports as well.
QByteArray gif(const QImage& image)
{
    Files files;
    files.save("source.png", image);
    picture_test::run("convert", {files.path("source.png"), files.path("out.gif")});
    return files.read("out.gif");
}

// Only the size of the image is used, never its pixels. Sides should be even: a width of 65 gives
// two rectangles of 32 and leaves the last column undrawn.
QByteArray svg(const QImage& image)
{
    // The four quadrants drawn as rectangles: only quadrants() pictures are written this way.
    const int w = image.width(), h = image.height();
    // Each arg() fills every copy of the lowest marker left, so the order must be width, height,
    // half width, half height. For 64 x 48 the halves are 32 and 24.
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                          "<rect x='0' y='0' width='%3' height='%4' fill='#ff0000'/>"
                          "<rect x='%3' y='0' width='%3' height='%4' fill='#0000ff'/>"
                          "<rect x='0' y='%4' width='%3' height='%4' fill='#00ff00'/>"
                          "<rect x='%3' y='%4' width='%3' height='%4' fill='#ffff00'/></svg>")
        .arg(w).arg(h).arg(w / 2).arg(h / 2).toUtf8();
}

// Packs data as one gzip member in a single deflate call, which is what turns an SVG into an SVGZ.
QByteArray gzipped(const QByteArray& data)
{
    z_stream stream{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer instead of its own
    // wrapper.
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the stream's settings, so it is asked for after deflateInit2. With that
    // much room, one Z_FINISH call can write everything and no loop is needed.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // The bound is usually larger than the result; without the cut, zero bytes would trail the
    // gzip data.
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Written by Qt, at quality 95. Only the profile is taken from extras; an orientation set there is
// ignored.
QByteArray jpeg(const QImage& image, const Extras& extras)
{
    QImage tagged = image;
    // Setting the colour space labels the pixels without converting them, so a stored pure red
    // stays 255, 0, 0 and only its meaning changes.
    if (!extras.icc.isEmpty())
        tagged.setColorSpace(QColorSpace::fromIccProfile(extras.icc));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tagged.save(&buffer, "JPEG", 95);
    return bytes;
}

// The table is built on the first call and shared by reference afterwards. Each lambda fits a
// writer to the common signature, dropping the extras where the format's writer takes none.
const std::vector<Kind>& kinds()
{
    namespace w = picture_writers;
    // The rows named lossy pass false as the last argument of the same writer that the exact rows
    // use. The heic, heif and avif rows also share one writer, told apart by its second argument,
    // and are all given a tolerance of 40.
    static const std::vector<Kind> all = {
        {"png", "png", [](const QImage& i, const Extras& e) { return w::png(i, e); }, 0, true},
        {"gif", "GIF", [](const QImage& i, const Extras&) { return gif(i); }, 0, false},
        {"webp", "webp", [](const QImage& i, const Extras& e) { return w::webp(i, e); }, 0, true},
        {"lossy webp", "WebP", [](const QImage& i, const Extras& e) { return w::webp(i, e, false); }, 40, true},
        {"animated webp", "webp", [](const QImage& i, const Extras&) { return w::animatedWebp(i); }, 0, false},
        {"tiff", "tiff", [](const QImage& i, const Extras& e) { return w::tiff(i, e); }, 0, true},
        {"tif", "TIF", [](const QImage& i, const Extras& e) { return w::tiff(i, e); }, 0, true},
        {"heic", "heic", [](const QImage& i, const Extras& e) { return w::heif(i, true, e); }, 40, true},
        {"heif", "HEIF", [](const QImage& i, const Extras& e) { return w::heif(i, true, e); }, 40, true},
        {"avif", "avif", [](const QImage& i, const Extras& e) { return w::heif(i, false, e); }, 40, true},
        {"jxl", "jxl", [](const QImage& i, const Extras& e) { return w::jxl(i, e); }, 0, true},
        {"lossy jxl", "JXL", [](const QImage& i, const Extras& e) { return w::jxl(i, e, false); }, 40, true},
        {"svg", "svg", [](const QImage& i, const Extras&) { return svg(i); }, 0, false},
        {"svgz", "svgz", [](const QImage& i, const Extras&) { return gzipped(svg(i)); }, 0, false},
    };
    return all;
}

// The centre of each quadrant of an image of that size.
void expectQuadrants(const QImage& image, int tolerance)
{
    const int w = image.width(), h = image.height();
    // Sampling at the quarters keeps clear of the borders, where scaling or a lossy codec mixes
    // neighbouring colours. For a 128 x 48 image the points are (32,12), (96,12), (32,36) and
    // (96,36).
    const struct {
        QPoint at;
        QColor colour;
    } expected[] = {{{w / 4, h / 4}, Qt::red}, {{3 * w / 4, h / 4}, Qt::blue}, {{w / 4, 3 * h / 4}, Qt::green},
                    {{3 * w / 4, 3 * h / 4}, Qt::yellow}};
    for (const auto& [at, colour] : expected) {
        const QColor actual = image.pixelColor(at);
        EXPECT_TRUE(picture_test::near(actual, colour, tolerance))
            << "at " << at.x() << "," << at.y() << " got " << picture_test::describe(actual) << ", want "
            << picture_test::describe(colour);
    }
}

// An empty result is recorded as a failure naming the kind, but the test goes on, so the loader
// may then be handed empty bytes.
QByteArray written(const Kind& kind, const QImage& image, const Extras& extras = {})
{
    QByteArray bytes = kind.write(image, extras);
    EXPECT_FALSE(bytes.isEmpty()) << kind.name << " could not be written";
    return bytes;
}

// The stored pixels that orientation o turns into upright.
QImage storedFor(const QImage& upright, int o)
{
    // Orientations 6 and 8 are quarter turns in opposite directions, so each undoes the other. The
    // remaining ones, being mirrorings, the half turn and the two transpositions, undo themselves
    // and are passed unchanged.
    return platform::picture::orientImage(upright, o == 6 ? 8 : o == 8 ? 6 : o);
}

} // namespace

TEST(PictureNewKinds, EachKindLoadsAtItsSizeAndDrawsStretched)
{
    Files files;
    const QImage source = picture_test::quadrants(64, 48);
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // The suffix keeps the table's letter case, giving names such as picture.GIF and
        // picture.WebP.
        const QString path = files.write(QStringLiteral("picture.%1").arg(kind.extension), written(kind, source));
        Picture picture;
        ASSERT_TRUE(picture.loadFromFile(path));
        EXPECT_EQ(picture.size(), QSize(64, 48));
        // Drawn into a rectangle of another shape, it fills it: stretched, as a metafile is played.
        expectQuadrants(picture.render(QSize(128, 48)), kind.tolerance);
    }
}

TEST(PictureNewKinds, LargePicturesAreDecodedAtAReducedSize)
{
    Files files;
    const QImage source = picture_test::quadrants(800, 600);
    for (const Kind& kind : kinds()) {
        // Lower-casing catches the GIF row, and the prefix catches both svg and svgz.
        if (QByteArray(kind.extension).toLower().startsWith("svg") || QByteArray(kind.extension).toLower() == "gif")
            continue; // drawn from their text, or small by nature
        SCOPED_TRACE(kind.name);
        // Turned a quarter where the kind can say so: reducing and turning go together.
        Extras turned;
        // Orientation 6 swaps the sides: the file holds 600 x 800 pixels while the picture must
        // still report 800 x 600. The animated WebP row carries no orientation and stays at 1.
        turned.orientation = kind.carriesExtras ? 6 : 1;
        Picture picture;
        // The callback answers with the size the picture is wanted at, here an eighth of the
        // natural size on each side.
        ASSERT_TRUE(picture.loadFromData(written(kind, storedFor(source, turned.orientation), turned), kind.extension,
                                         [](QSize) { return QSize(100, 75); }));
        EXPECT_EQ(picture.size(), QSize(800, 600));
        // No exact size is demanded, since decoders may reduce only in coarse steps. The width
        // must have dropped below 800, and neither side may fall under the wanted 100 x 75, or
        // drawing would have to enlarge the image again.
        const QSize decoded = picture.decodedImage().size();
        EXPECT_LT(decoded.width(), 800);
        EXPECT_GE(decoded.width(), 100);
        EXPECT_GE(decoded.height(), 75);
        expectQuadrants(picture.render(QSize(100, 75)), kind.tolerance);
    }
}

// Decoders give three channels for an opaque picture and four for a translucent one: both must
// come out right, whole and reduced.
TEST(PictureNewKinds, TransparencyIsKeptWholeAndReduced)
{
    // The left half is fully clear with red stored beneath it, and the right half is opaque blue.
    QImage source(64, 48, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, x < 32 ? qRgba(255, 0, 0, 0) : qRgba(0, 0, 255, 255));
    // Matched against the row's name, not its extension, so rows such as lossy webp, tif and heif
    // are left out.
    const QByteArray translucentKinds[] = {"png", "webp", "tiff", "heic", "avif", "jxl"};
    for (const Kind& kind : kinds()) {
        if (std::find(std::begin(translucentKinds), std::end(translucentKinds), QByteArray(kind.name)) == std::end(translucentKinds))
            continue;
        const QByteArray bytes = written(kind, source);
        // The first size asks for the whole picture and the second for a quarter of each side.
        for (const QSize drawn : {QSize(64, 48), QSize(16, 12)}) {
            SCOPED_TRACE(std::string(kind.name) + " drawn at " + std::to_string(drawn.width()));
            Picture picture;
            ASSERT_TRUE(picture.loadFromData(bytes, kind.extension, [drawn](QSize) { return drawn; }));
            const QImage image = picture.decodedImage().convertToFormat(QImage::Format_ARGB32);
            // The sample points follow the decoded size, which need not equal the size asked for.
            const int w = image.width(), h = image.height();
            EXPECT_LE(qAlpha(image.pixel(w / 4, h / 2)), kind.tolerance);
            EXPECT_TRUE(picture_test::near(image.pixelColor(3 * w / 4, h / 2), QColor(0, 0, 255), kind.tolerance))
                << picture_test::describe(image.pixelColor(3 * w / 4, h / 2));
        }
    }
}

// An animation whose first frame covers part of its canvas shows that frame in its place on
// a transparent canvas, whole and reduced, as libwebp's animation decoder shows it.
TEST(PictureNewKinds, AnAnimationsFirstFrameStandsInItsPlaceOnTheCanvas)
{
    const QImage frame = picture_test::quadrants(24, 16);
    // The frame covers canvas columns 40 to 63 and rows 30 to 45.
    const QRect place(QPoint(40, 30), frame.size());
    const QByteArray bytes = picture_writers::animatedWebpPart(frame, QSize(96, 64), place.topLeft());
    ASSERT_FALSE(bytes.isEmpty());
    // All the offsets and sides are even, so halving is exact: the frame then stands at (20,15)
    // and measures 12 x 8, and its colours can be compared with no tolerance.
    for (const int factor : {1, 2}) {
        SCOPED_TRACE(factor);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(bytes, "webp", [factor](QSize natural) { return natural / factor; }));
        EXPECT_EQ(picture.size(), QSize(96, 64));
        const QImage image = picture.decodedImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(96, 64) / factor);
        const QRect shown(place.topLeft() / factor, place.size() / factor);
        expectQuadrants(image.copy(shown), 0);
        // Two points near the canvas corners and three just left, right and above the frame.
        // Halved, (38,40) becomes (19,20), the column directly beside the frame's first one at 20,
        // so a frame shifted by one pixel to the left would be noticed.
        for (const QPoint outside : {QPoint(2, 2), QPoint(94, 62), QPoint(38, 40), QPoint(66, 40), QPoint(50, 28)})
            EXPECT_EQ(qAlpha(image.pixel(outside / factor)), 0) << outside.x() << "," << outside.y();
    }
    // A quarter: the band of canvas rows 28 to 31 holds two empty rows and the frame's first
    // two, so its pixels over the frame's red are red at half cover; the band below is whole.
    Picture quarter;
    ASSERT_TRUE(quarter.loadFromData(bytes, "webp", [](QSize natural) { return natural / 4; }));
    const QImage image = quarter.decodedImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(24, 16));
    // Column 11 averages canvas columns 44 to 47, well inside the red quadrant's 40 to 51, so only
    // the rows decide the cover. Row 8 averages canvas rows 32 to 35, which are all red.
    const QColor edge = image.pixelColor(11, 7), inside = image.pixelColor(11, 8);
    EXPECT_NEAR(edge.alpha(), 128, 1);
    // The colour must stay full red although the alpha is halved. Averaging the channels without
    // weighting them by alpha would mix in the empty rows and give a red of about 128.
    EXPECT_TRUE(picture_test::near(QColor(edge.red(), edge.green(), edge.blue()), Qt::red, 2))
        << picture_test::describe(edge);
    EXPECT_TRUE(picture_test::near(inside, Qt::red, 0)) << picture_test::describe(inside);
    EXPECT_EQ(inside.alpha(), 255);
    // Row 6 stands for canvas rows 24 to 27, all above the frame, so nothing may bleed into it.
    EXPECT_EQ(image.pixelColor(11, 6).alpha(), 0);
}

TEST(PictureNewKinds, EveryOrientationIsTurnedUpright)
{
    const QImage upright = picture_test::quadrants(64, 48);
    for (const Kind& kind : kinds()) {
        if (!kind.carriesExtras)
            continue;
        // These are all the values EXIF defines. From 5 to 8 the sides are swapped, so the file
        // holds 48 x 64 pixels and the loaded size must still be 64 x 48. With four different
        // colours, any wrong turn or mirroring puts at least one quadrant out of place.
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(testing::Message() << kind.name << " orientation " << orientation);
            Extras extras;
            extras.orientation = orientation;
            Picture picture;
            ASSERT_TRUE(picture.loadFromData(written(kind, storedFor(upright, orientation), extras), kind.extension));
            EXPECT_EQ(picture.size(), QSize(64, 48));
            expectQuadrants(picture.render(QSize(64, 48)), kind.tolerance);
        }
    }
}

TEST(PictureNewKinds, AnEmbeddedProfileIsConvertedToSrgb)
{
    // Pure red in a space whose red is sRGB's green: shown green, never red.
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    Extras extras;
    extras.icc = picture_writers::swappedPrimariesProfile();
    // Without a profile the files would go out untagged, and the failures below would wrongly
    // point at the loader.
    ASSERT_FALSE(extras.icc.isEmpty());
    // JPEG is not in kinds(), so it is added here with the writer above; the rest are the kinds
    // that can hold a profile.
    std::vector<Kind> tagged = {{"jpeg", "jpg", jpeg, 24, true}};
    for (const Kind& kind : kinds())
        if (kind.carriesExtras)
            tagged.push_back(kind);
    for (const Kind& kind : tagged) {
        SCOPED_TRACE(kind.name);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(written(kind, red, extras), kind.extension));
        const QColor shown = picture.render(QSize(32, 32)).pixelColor(16, 16);
        // Even the exact kinds are given 24, because converting through a profile involves
        // rounding; the lossy ones keep their 40.
        EXPECT_TRUE(picture_test::near(shown, Qt::green, std::max(kind.tolerance, 24)))
            << "got " << picture_test::describe(shown);
    }
}

TEST(PictureNewKinds, PngChunksDescribingColoursAreHonoured)
{
    QImage grey(16, 16, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    // PNG stores chunk integers with the highest byte first. Gamma and chromaticity values are
    // stored multiplied by 100000, so 45455 means 0.45455.
    const auto be32 = [](std::initializer_list<quint32> values) {
        QByteArray bytes;
        for (quint32 v : values) {
            char word[4];
            qToBigEndian(v, word);
            bytes.append(word, 4);
        }
        return bytes;
    };
    // A stored 128 is then about 0.50 of full light, which the sRGB curve encodes as 188, the grey
    // expected below.
    const QByteArray linear = be32({100000});     // gAMA 1.0: stored values are linear light
    const QByteArray usual = be32({45455});       // gAMA 1/2.2
    // The order is white point, red, green, blue, each as x then y. Red is given 0.30, 0.60, which
    // is where sRGB has its green, and green is given sRGB's red.
    const QByteArray swapped = be32({31270, 32900, 30000, 60000, 64000, 33000, 15000, 6000});
    // The third case holds two chunks that disagree: by the PNG standard sRGB outranks gAMA, so
    // the grey must stay at 128 and not rise to 188. Its single byte is the rendering intent.
    const struct {
        const char* name;
        QImage image;
        QList<QPair<QByteArray, QByteArray>> chunks;
        QColor shown;
    } cases[] = {
        {"linear gAMA", grey, {{"gAMA", linear}}, QColor(188, 188, 188)},
        {"usual gAMA", grey, {{"gAMA", usual}}, QColor(128, 128, 128)},
        {"sRGB over a gAMA", grey, {{"sRGB", QByteArray(1, '\0')}, {"gAMA", linear}}, QColor(128, 128, 128)},
        {"cHRM with red and green swapped", red, {{"gAMA", usual}, {"cHRM", swapped}}, QColor(Qt::green)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(picture_writers::withPngChunks(picture_writers::png(c.image), c.chunks), "png"));
        const QColor shown = picture.render(QSize(16, 16)).pixelColor(8, 8);
        // A gamma of 1/2.2 is only close to the sRGB curve and takes 128 to about 129, so a small
        // tolerance is needed; 8 is still far too little to confuse 128 with 188.
        EXPECT_TRUE(picture_test::near(shown, c.shown, 8)) << "got " << picture_test::describe(shown);
    }
}

TEST(PictureNewKinds, HeifNclxDescriptionIsHonoured)
{
    QImage grey(64, 64, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    // The two cases store the same grey and differ only in the second number, which selects the
    // transfer curve. Read as linear light, 128 comes out as 188, as with the linear gAMA chunk.
    const struct {
        const char* name;
        picture_writers::Nclx nclx;
        QColor shown;
    } cases[] = {{"sRGB", {1, 13}, QColor(128, 128, 128)}, {"linear", {1, 8}, QColor(188, 188, 188)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(picture_writers::heif(grey, true, {}, &c.nclx), "heic"));
        const QColor shown = picture.render(QSize(64, 64)).pixelColor(32, 32);
        EXPECT_TRUE(picture_test::near(shown, c.shown, 10)) << "got " << picture_test::describe(shown);
    }
}

TEST(PictureNewKinds, DamagedOrTruncatedFilesFail)
{
    const QImage source = picture_test::quadrants(64, 48);
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const QByteArray whole = written(kind, source);
        QByteArray damaged = whole;
        // The signature stays, so the file is taken for its kind; what follows is garbage.
        for (qsizetype i = 12; i < damaged.size(); ++i)
            damaged[i] = char(damaged[i] ^ 0x5a ^ (i * 7));
        Picture picture;
        // Half a file must be refused outright, not shown as a partly decoded picture. The same
        // object is used for both attempts and has to be empty after each.
        EXPECT_FALSE(picture.loadFromData(whole.left(whole.size() / 2), kind.extension)) << "truncated";
        EXPECT_TRUE(picture.isEmpty());
        EXPECT_FALSE(picture.loadFromData(damaged, kind.extension)) << "damaged";
        EXPECT_TRUE(picture.isEmpty());
    }
}

TEST(PictureNewKinds, StatedSizesPastTheLimitsAreRefused)
{
    // A PNG whose header claims 30000 x 30000 pixels, its checksum mended.
    QByteArray png = picture_writers::png(picture_test::quadrants(64, 48));
    // Width and height sit at bytes 16 and 20, after the 8-byte signature and the chunk's 4-byte
    // length and 4-byte type.
    qToBigEndian<quint32>(30000, png.data() + 16);
    qToBigEndian<quint32>(30000, png.data() + 20);
    // The checksum covers the type and the 13 data bytes, 17 in all from byte 12, and is stored
    // right behind them at 29. It must be computed after both sizes are set; otherwise the file
    // could be refused for its checksum and the limit would go untested.
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17)), png.data() + 29);
    // A PNG with an EXIF chunk stating 1.7 GB, the file ending a little after: libpng would
    // allocate the stated length before finding the end.
    QByteArray exif = picture_writers::png(picture_test::quadrants(64, 48));
    // Byte 33 is the end of the header chunk: 8 for the signature and 25 for the chunk. The stated
    // length stays below the 2 GB that PNG allows a chunk, so it is not invalid in itself.
    exif.insert(33, QByteArray::fromHex("6700001a") + "eXIf" + QByteArray(100, 'M'));
    // An svgz that inflates far past any drawing's text.
    const QByteArray bomb = gzipped("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                    + QByteArray(64 * 1024 * 1024, ' ') + "</svg>");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* extension;
    } cases[] = {{"png", png, "png"}, {"png exif", exif, "png"}, {"svgz", bomb, "svgz"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        EXPECT_FALSE(picture.loadFromData(c.bytes, c.extension));
    }
}
