/*
 * Builds small EMF and WMF files byte by byte and checks what Picture makes of them. The byte
 * writer feeds the record builders, whose records are joined and wrapped in a file header and an
 * end record. Picture then loads the bytes, from memory or through a temporary file, and the tests
 * sample pixels of the rendered image. Most drawings describe a one-inch frame and are rendered at
 * 200 x 200, so expected positions come from scaling record coordinates to that size. Record order
 * matters: objects must be created before they are selected, and mappings, clips and selections
 * must precede the shapes they affect.
 */
#include "PictureTestSupport.h"

#include "picture/Picture.h"

#include <QPainter>
#include <QtEndian>

#include <array>
#include <initializer_list>
#include <stop_token>
#include <string>
#include <utility>

using picture_test::Files;
using platform::Picture;

namespace {

// Little-endian record bytes, written field by field.
class Bytes {
public:
    // Takes an int so that callers need no casts; only the low 16 bits are written.
    Bytes& u16(int v) { return raw<quint16>(quint16(v)); }
    Bytes& u32(quint32 v) { return raw<quint32>(v); }
    Bytes& i32s(std::initializer_list<int> values)
    {
        for (int v : values)
            raw<qint32>(v);
        return *this;
    }
    Bytes& i16s(std::initializer_list<int> values)
    {
        for (int v : values)
            raw<qint16>(qint16(v));
        return *this;
    }
    // A string literal passed here arrives without its terminating zero, so a caller that needs
    // one writes it separately.
    Bytes& bytes(const QByteArray& b)
    {
        data.append(b);
        return *this;
    }
    // Public so that a chain can end in .data. The chain runs on a temporary, so the bytes have to
    // be copied or used before the full expression ends.
    QByteArray data;

private:
    template <class T>
    Bytes& raw(T v)
    {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        data.append(b, sizeof(T));
        return *this;
    }
};

// A packed 2 x 2 bottom-up 24-bit DIB of one colour.
QByteArray dib(QColor c)
{
    Bytes b;
    // The positive height of 2 makes the rows bottom-up. The image size of 16 is two rows of 8
    // bytes: 2 pixels of 3 bytes, plus 2 bytes that pad the row to a multiple of 4.
    b.u32(40).i32s({2, 2}).u16(1).u16(24).u32(0).u32(16).i32s({0, 0}).u32(0).u32(0);
    for (int row = 0; row < 2; ++row) {
        // Pixels are stored blue, green, red. Starting from a QByteArray makes + append bytes;
        // adding plain chars would sum them as integers.
        for (int x = 0; x < 2; ++x)
            b.bytes(QByteArray(1, char(c.blue())) + char(c.green()) + char(c.red()));
        b.bytes(QByteArray(2, '\0'));
    }
    return b.data;
}

// Red sits in the low byte and blue in the third, the reverse of Qt's QRgb: Qt::red gives 0x0000FF
// and Qt::blue gives 0xFF0000.
quint32 colorRef(QColor c) { return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16; }

QByteArray emfRecord(quint32 type, const QByteArray& body)
{
    // EMF records must be a multiple of 4 bytes long. The size written counts the 8 bytes of type
    // and size as well as the padded body, since a reader steps by it to the next record: a 4-byte
    // body gives 12.
    QByteArray padded = body;
    while (padded.size() % 4)
        padded.append('\0');
    return Bytes().u32(type).u32(quint32(8 + padded.size())).bytes(padded).data;
}

// An EMF whose frame is one inch square (96 x 96 pixels; 100 x 100 pixels of its reference device
// of 1000 pixels across 254 mm) holding the records.
QByteArray emfFile(const QByteArray& records)
{
    Bytes header;
    // The second rectangle is the frame in hundredths of a millimetre: 2540 is 25.4 mm, one inch.
    // The last two pairs give the device as 1000 pixels over 254 mm, so the frame spans 25.4 / 254
    // * 1000 = 100 reference pixels.
    header.i32s({0, 0, 100, 100}).i32s({0, 0, 2540, 2540}).u32(0x464D4520).u32(0x10000)
        .u32(0).u32(0).u16(3).u16(0).u32(0).u32(0).u32(0).i32s({1000, 1000}).i32s({254, 254});
    // The end record closes with its own length, 20: 8 bytes of type and size plus three 4-byte
    // fields.
    QByteArray file = emfRecord(1, header.data) + records + emfRecord(14, Bytes().u32(0).u32(16).u32(20).data);
    // The total length is known only once all the parts are joined, so it is patched in
    // afterwards. Its field is at 48: 8 bytes of type and size, 32 of rectangles, 4 of signature
    // and 4 of version.
    qToLittleEndian<quint32>(quint32(file.size()), file.data() + 48);
    return file;
}

// An EMF whose frame is one inch square (96 x 96 pixels) on a 1000-pixel, 254 mm reference device:
// left half red, a green bitmap in the bottom-right quarter, black text at the top right.
QByteArray shapesEmf()
{
    QByteArray records;
    records += emfRecord(39, Bytes().u32(1).u32(0).u32(colorRef(Qt::red)).u32(0).data);  // CREATEBRUSHINDIRECT
    records += emfRecord(37, Bytes().u32(1).data);                                       // SELECTOBJECT
    records += emfRecord(37, Bytes().u32(0x80000008).data);                              // NULL_PEN
    records += emfRecord(43, Bytes().i32s({0, 0, 50, 100}).data);                        // RECTANGLE
    const QByteArray bitmap = dib(Qt::green);
    Bytes stretch;  // STRETCHDIBITS into (50,50)-(100,100)
    // Offsets count from the start of the record. The fixed fields take 72 bytes after the 8 of
    // type and size, so the bitmap header starts at 80 and its pixels at 80 + 40 = 120. Adding a
    // field before the bitmap means changing both.
    stretch.i32s({0, 0, 100, 100}).i32s({50, 50}).i32s({0, 0, 2, 2}).u32(80).u32(40).u32(120).u32(16).u32(0)
        .u32(0x00CC0020).i32s({50, 50}).bytes(bitmap);
    records += emfRecord(81, stretch.data);
    const QString word = QStringLiteral("WW");
    Bytes text;  // EXTTEXTOUTW at (55, 5), top-left aligned, 30 units high
    // The font is object 2, the brush having taken 1. The 32 zero characters at the end are an
    // empty face name of the fixed length the record requires.
    records += emfRecord(82, [] {
        Bytes font;
        font.u32(2).i32s({-30, 0, 0, 0, 700}).u32(0).u32(0);
        for (int i = 0; i < 32; ++i)
            font.u16(0);
        return font.data;
    }());
    records += emfRecord(37, Bytes().u32(2).data);
    // The string offset 60 is 8 bytes of type and size plus the 52 bytes of fields written before
    // the characters.
    text.i32s({0, 0, 100, 100}).u32(1).u32(0).u32(0).i32s({55, 5}).u32(quint32(word.size())).u32(60).u32(0x100)
        .u32(0).u16(word[0].unicode()).u16(word[1].unicode());
    records += emfRecord(84, text.data);
    return emfFile(records);
}

QByteArray wmfRecord(int function, const QByteArray& params)
{
    // WMF sizes count 16-bit words, so an odd body gets one more byte. The 3 words added are the
    // 4-byte size and the 2-byte function; a record without parameters is therefore 3 words long.
    QByteArray padded = params;
    if (padded.size() % 2)
        padded.append('\0');
    return Bytes().u32(quint32(3 + padded.size() / 2)).u16(function).bytes(padded).data;
}

// `objects` goes into the header as the number of object slots, so it must cover every brush, pen,
// font and region the records hold at once. `placeable` puts a 22-byte header carrying the
// bounding box in front; without it the size has to come from the window records.
QByteArray wmfFile(const QByteArray& records, int objects, bool placeable)
{
    QByteArray body = records + wmfRecord(0, {});
    Bytes header;
    // The file size is in words too and leaves out the placeable header: 9 words of standard
    // header plus the body with its end record.
    header.u16(1).u16(9).u16(0x300).u32(quint32(9 + body.size() / 2)).u16(objects).u32(100).u16(0);
    if (!placeable)
        return header.data + body;
    Bytes place;  // one inch square box at 1440 units per inch: 96 x 96 pixels
    place.u32(0x9AC6CDD7).u16(0).i16s({0, 0, 1440, 1440}).u16(1440).u32(0).u16(0);
    return place.data + header.data + body;
}

// Left half blue, a green bitmap in the bottom-right quarter, black text at the top right.
QByteArray shapesWmf()
{
    // WMF parameters are stored last to first, so y comes before x and a rectangle reads bottom,
    // right, top, left. Created objects take the lowest free slot, and the selections below depend
    // on that order.
    QByteArray r;
    r += wmfRecord(0x02FC, Bytes().u16(0).u32(colorRef(Qt::blue)).u16(0).data);  // CREATEBRUSHINDIRECT -> 0
    r += wmfRecord(0x012D, Bytes().u16(0).data);
    r += wmfRecord(0x02FA, Bytes().u16(5).i16s({0, 0}).u32(0).data);              // null pen -> 1
    r += wmfRecord(0x012D, Bytes().u16(1).data);
    r += wmfRecord(0x041B, Bytes().i16s({1440, 720, 0, 0}).data);                 // RECTANGLE
    r += wmfRecord(0x0F43, Bytes().u32(0x00CC0020).u16(0).i16s({2, 2, 0, 0, 720, 720, 720, 720})
                               .bytes(dib(Qt::green)).data);                      // STRETCHDIB
    Bytes font;
    // The face name needs its terminator, which the final u16(0) supplies.
    font.i16s({-400, 0, 0, 0, 700}).u16(0).u16(0).u16(0).u16(0).bytes("Liberation Sans").u16(0);
    r += wmfRecord(0x02FB, font.data);                                            // font -> 2
    r += wmfRecord(0x012D, Bytes().u16(2).data);
    // The characters must fill whole words, because the y and x that follow them start on a word
    // boundary; two letters do.
    r += wmfRecord(0x0521, Bytes().i16s({2}).bytes("WW").i16s({60, 800}).data);    // TEXTOUT at (800, 60)
    return r;
}

// The alpha test leaves out the half-transparent edge pixels of smoothed text, so only a fully
// covered dark pixel counts. QRect::bottom() and right() are the last row and column inside the
// area, hence <=.
bool hasDarkPixel(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80 && qAlpha(image.pixel(x, y)) == 255)
                return true;
    return false;
}

// Empty when every pixel two or more inside `painted` has the colour and every pixel two or more
// outside it is untouched; otherwise where the first pixel that is not so lies.
std::string paintedOnly(const QImage& image, const QRect& painted, QColor colour)
{
    // A band around each edge goes unchecked, so rounding and antialiasing there cannot fail a
    // case. For an expected x range of 100 to 199, columns 102 to 197 must have the colour, those
    // up to 97 must be clear, and 98 to 101 may hold anything.
    const QRect inside = painted.adjusted(2, 2, -2, -2), outside = painted.adjusted(-2, -2, 2, 2);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor got = image.pixelColor(x, y);
            if ((inside.contains(x, y) && got != colour) || (!outside.contains(x, y) && got.alpha() != 0))
                return QStringLiteral("pixel (%1, %2) is rgba(%3, %4, %5, %6)")
                    .arg(x).arg(y).arg(got.red()).arg(got.green()).arg(got.blue()).arg(got.alpha()).toStdString();
        }
    }
    return {};
}

// A mapping and a red rectangle at logical left, top, right, bottom; where the rectangle must land
// in a 200 x 200 rendering of the one-inch frame.
struct MappingCase {
    const char* name;
    // Holds only the mapping set-up; the test appends the red box, so the box is drawn under that
    // mapping.
    QByteArray records;
    std::array<int, 4> box;
    QRect expected;
};

// The null pen keeps an outline from adding pixels around the box. The brush uses object index 1,
// so the records placed before this must leave that index free.
QByteArray emfRedBox(const std::array<int, 4>& box)
{
    return emfRecord(39, Bytes().u32(1).u32(0).u32(colorRef(Qt::red)).u32(0).data)  // CREATEBRUSHINDIRECT
           + emfRecord(37, Bytes().u32(1).data) + emfRecord(37, Bytes().u32(0x80000008).data)
           + emfRecord(43, Bytes().i32s({box[0], box[1], box[2], box[3]}).data);
}

QByteArray emfMode(int mode) { return emfRecord(17, Bytes().u32(quint32(mode)).data); }
QByteArray emfPair(quint32 type, int x, int y) { return emfRecord(type, Bytes().i32s({x, y}).data); }

// The EMF frame is 100 reference pixels across (1000 pixels per 254 mm); the rendering, 2 per pixel.
TEST(PictureMetafile, EmfMappingModesPlaceShapes)
{
    constexpr quint32 windowExt = 9, windowOrg = 10, viewportExt = 11, viewportOrg = 12;
    // Arguments are numerator and denominator for x, then for y. A 1/2 and 1/4 scale turns a 100 x
    // 100 viewport into 50 x 25 reference pixels, which is 100 x 50 in the rendering.
    const auto scale = [](quint32 type, int xNum, int xDen, int yNum, int yDen) {
        return emfRecord(type, Bytes().i32s({xNum, xDen, yNum, yDen}).data);
    };
    // The metric, English and twips modes count y upwards, so without this shift positive y would
    // lie above the frame. In low metric, 127 units of 0.1 mm are 50 reference pixels: logical y 0
    // to 127 covers device y 100 up to 50, the lower half.
    const QByteArray yUp = emfPair(viewportOrg, 0, 100);  // logical y 0 at the frame's bottom
    // An isotropic mapping uses the smaller of the two scales. A 10 x 20 window in a 100 x 100
    // viewport would give 10 pixels a unit across and 5 down, so 5 serves for both and the box
    // covers 50 x 100 reference pixels, 100 x 200 rendered. When only the window extent is set,
    // the viewport keeps its low metric size of 1000 pixels: a window of 100 gives 10 pixels a
    // unit, and 5 units reach 50.
    const MappingCase cases[] = {
        {"text, viewport origin", emfPair(viewportOrg, 50, 50), {0, 0, 50, 50}, QRect(100, 100, 100, 100)},
        {"text, window origin", emfPair(windowOrg, -50, 0), {0, 0, 50, 50}, QRect(100, 0, 100, 100)},
        {"text ignores extents", emfPair(windowExt, 10, 10) + emfPair(viewportExt, 50, 50), {0, 0, 50, 50},
         QRect(0, 0, 100, 100)},
        {"low metric, y up", emfMode(2) + yUp, {0, 0, 127, 127}, QRect(0, 100, 100, 100)},
        {"high metric", emfMode(3) + yUp, {1270, 0, 2540, 1270}, QRect(100, 100, 100, 100)},
        {"low English", emfMode(4) + yUp, {0, 0, 50, 100}, QRect(0, 0, 100, 200)},
        {"high English", emfMode(5) + yUp, {500, 0, 1000, 500}, QRect(100, 100, 100, 100)},
        {"twips", emfMode(6) + yUp, {0, 720, 720, 1440}, QRect(0, 0, 100, 100)},
        {"metric ignores extents", emfMode(2) + yUp + emfPair(windowExt, 1, 1), {0, 0, 127, 127},
         QRect(0, 100, 100, 100)},
        {"anisotropic", emfMode(8) + emfPair(windowExt, 10, 10) + emfPair(viewportExt, 50, 100), {0, 0, 10, 10},
         QRect(0, 0, 100, 200)},
        {"anisotropic, origins", emfMode(8) + emfPair(windowExt, 10, 10) + emfPair(viewportExt, 50, 50)
                                     + emfPair(windowOrg, 10, 10) + emfPair(viewportOrg, 50, 0),
         {10, 10, 20, 20}, QRect(100, 0, 100, 100)},
        {"anisotropic, scaled viewport", emfMode(8) + emfPair(windowExt, 10, 10) + emfPair(viewportExt, 100, 100)
                                             + scale(31, 1, 2, 1, 4),
         {0, 0, 10, 10}, QRect(0, 0, 100, 50)},
        {"isotropic narrows the viewport", emfMode(7) + emfPair(windowExt, 10, 20) + emfPair(viewportExt, 100, 100),
         {0, 0, 10, 20}, QRect(0, 0, 100, 200)},
        {"extents set in text mode are dropped", emfPair(windowExt, 10, 10) + emfMode(8), {0, 0, 50, 50},
         QRect(0, 0, 100, 100)},
        {"isotropic starts at the low metric scale", emfMode(7) + yUp + emfPair(windowExt, 100, 100), {0, 0, 5, 5},
         QRect(0, 100, 100, 100)},
        {"isotropic after a scaled window", emfMode(7) + emfPair(windowExt, 10, 10) + emfPair(viewportExt, 100, 100)
                                                + scale(32, 2, 1, 1, 1),
         {0, 0, 20, 10}, QRect(0, 0, 200, 100)},
    };
    Files files;
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(emfFile(c.records + emfRedBox(c.box)), QStringLiteral("emf")));
        EXPECT_EQ(paintedOnly(picture.render(QSize(200, 200)), c.expected, Qt::red), "");
    }
}

// Assumes empty slots: the brush lands in 0 and the pen in 1, which are then selected by number.
// The box is given as left, top, right, bottom and stored in reverse.
QByteArray wmfRedBox(const std::array<int, 4>& box)
{
    return wmfRecord(0x02FC, Bytes().u16(0).u32(colorRef(Qt::red)).u16(0).data) + wmfRecord(0x012D, Bytes().u16(0).data)
           + wmfRecord(0x02FA, Bytes().u16(5).i16s({0, 0}).u32(0).data) + wmfRecord(0x012D, Bytes().u16(1).data)
           + wmfRecord(0x041B, Bytes().i16s({box[3], box[2], box[1], box[0]}).data);
}

QByteArray wmfMode(int mode) { return wmfRecord(0x0103, Bytes().u16(mode).data); }
// Takes x first like emfPair, but stores y first as the format wants.
QByteArray wmfPair(int function, int x, int y) { return wmfRecord(function, Bytes().i16s({y, x}).data); }

// The placeable box is one inch at 1440 units per inch: a frame of 96 device pixels, each drawn
// 200 / 96 pixels wide, so 48 device pixels make half the rendering.
TEST(PictureMetafile, WmfMappingModesPlaceShapes)
{
    constexpr int windowOrg = 0x020B, windowExt = 0x020C, viewportOrg = 0x020D, viewportExt = 0x020E,
                  offsetWindowOrg = 0x020F, offsetViewportOrg = 0x0211;
    // Stored y denominator, y numerator, x denominator, x numerator.
    const auto scale = [](int function, int xNum, int xDen, int yNum, int yDen) {
        return wmfRecord(function, Bytes().i16s({yDen, yNum, xDen, xNum}).data);
    };
    // Here the bottom of the frame is 96, since WMF viewport units are the 96 device pixels of the
    // inch and not the 100 reference pixels of the EMF tests.
    const QByteArray yUp = wmfPair(viewportOrg, 0, 96);
    // Without window records the box of 1440 units spans the frame, so 720 units reach rendered
    // pixel 100. Halving the viewport and doubling the window extent have the same effect: 1440
    // units then cover 48 device pixels, half the width. In the offset case the viewport moves
    // right by 48 pixels and the window down by 720 units, which puts the box in the top right
    // quarter.
    const MappingCase cases[] = {
        {"placeable box", {}, {0, 0, 720, 720}, QRect(0, 0, 100, 100)},
        {"window from the records", wmfPair(windowOrg, 100, 100) + wmfPair(windowExt, 200, 200), {200, 100, 300, 200},
         QRect(100, 0, 100, 100)},
        {"viewport extent", wmfPair(windowExt, 1000, 1000) + wmfPair(viewportExt, 48, 48), {0, 0, 1000, 1000},
         QRect(0, 0, 100, 100)},
        {"viewport origin", wmfPair(viewportOrg, 48, 48), {0, 0, 720, 720}, QRect(100, 100, 100, 100)},
        {"offset origins", wmfPair(offsetViewportOrg, 48, 0) + wmfPair(offsetWindowOrg, 0, 720), {0, 720, 720, 1440},
         QRect(100, 0, 100, 100)},
        {"scaled viewport", scale(0x0412, 1, 2, 1, 1), {0, 0, 1440, 1440}, QRect(0, 0, 100, 200)},
        {"scaled window", scale(0x0410, 2, 1, 1, 1), {0, 0, 1440, 1440}, QRect(0, 0, 100, 200)},
        {"isotropic narrows the viewport", wmfMode(7) + wmfPair(windowExt, 100, 200) + wmfPair(viewportExt, 96, 96),
         {0, 0, 100, 200}, QRect(0, 0, 100, 200)},
        {"text: a unit to the pixel", wmfMode(1) + wmfPair(windowExt, 10, 10), {0, 0, 48, 48}, QRect(0, 0, 100, 100)},
        {"low metric, y up", wmfMode(2) + yUp, {0, 0, 127, 127}, QRect(0, 100, 100, 100)},
        {"twips", wmfMode(6) + yUp, {720, 0, 1440, 720}, QRect(100, 100, 100, 100)},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(wmfFile(c.records + wmfRedBox(c.box), 2, true), QStringLiteral("wmf")));
        EXPECT_EQ(paintedOnly(picture.render(QSize(200, 200)), c.expected, Qt::red), "");
    }
}

// Empty when the four quadrants of the image, but for a margin of 3 pixels, each hold their colour
// (transparent for none); otherwise the first pixel that does not.
std::string quadrantsAre(const QImage& image, const std::array<QColor, 4>& colours)
{
    const int w = image.width() / 2, h = image.height() / 2;
    for (int q = 0; q < 4; ++q) {
        // The quadrant number gives the column by its remainder and the row by its half: 2 is
        // column 0, row 1, the bottom left.
        const QRect area = QRect((q % 2) * w, (q / 2) * h, w, h).adjusted(3, 3, -3, -3);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor got = image.pixelColor(x, y);
                // A default-constructed QColor is invalid and stands for a quadrant that must stay
                // fully transparent.
                if (colours[q].isValid() ? got != colours[q] : got.alpha() != 0)
                    return QStringLiteral("quadrant %1: pixel (%2, %3) is rgba(%4, %5, %6, %7)")
                        .arg(q).arg(x).arg(y).arg(got.red()).arg(got.green()).arg(got.blue()).arg(got.alpha())
                        .toStdString();
            }
        }
    }
    return {};
}

struct RegionCase {
    const char* name;
    QByteArray records;
    std::array<QColor, 4> quadrants;  // top left, top right, bottom left, bottom right
};

// EMF region data: header, then each rectangle as left, top, right, bottom.
QByteArray emfRegion(std::initializer_list<std::array<int, 4>> rects)
{
    Bytes b;
    // The header is 32 bytes: four 4-byte fields and the bounds. The fourth field is the size of
    // the rectangles alone, 16 bytes each. The bounds are the whole frame whatever the rectangles
    // are.
    b.u32(32).u32(1).u32(quint32(rects.size())).u32(quint32(rects.size() * 16)).i32s({0, 0, 100, 100});
    for (const auto& r : rects)
        b.i32s({r[0], r[1], r[2], r[3]});
    return b.data;
}

QByteArray emfClip(int mode, const QByteArray& region)
{
    return emfRecord(75, Bytes().u32(quint32(region.size())).u32(quint32(mode)).bytes(region).data);
}

TEST(PictureMetafile, EmfRegionsFillClipAndCopy)
{
    const QColor none, red(Qt::red), green(Qt::green), cyan(Qt::cyan);
    const QByteArray greenBrush = emfRecord(39, Bytes().u32(1).u32(0).u32(colorRef(green)).u32(0).data);
    const QByteArray redFill = emfRedBox({0, 0, 100, 100});
    const QByteArray left = emfRegion({{0, 0, 50, 100}}), top = emfRegion({{0, 0, 100, 50}});
    const QByteArray twoQuarters = emfRegion({{0, 0, 50, 50}, {50, 50, 100, 100}});
    const QByteArray topRight = emfRegion({{50, 0, 100, 50}});
    // Starts the fill, paint and invert records, which share the bounds and region size; each
    // caller then appends its own fields and the region. The auto return type yields a copy, so
    // the temporary writer may end here.
    const auto body = [](const QByteArray& region) {
        return Bytes().i32s({0, 0, 100, 100}).u32(quint32(region.size()));
    };
    // Sets the clip to the left half with mode 5, copy, then combines it with the top half.
    // Filling the whole frame red shows what survives: with mode 4, left without top leaves only
    // the bottom left quarter.
    const auto clipped = [&](int mode) { return emfClip(5, left) + emfClip(mode, top) + redFill; };
    // MASKBLT and PLGBLT of a 2 x 2 green bitmap; the mask fields stay empty.
    const QByteArray bitmap = dib(green);
    Bytes mask;
    // The bitmap follows 120 bytes of fields and the 8 of type and size, hence offset 128 for its
    // header and 168 for its pixels.
    mask.i32s({0, 0, 100, 100}).i32s({50, 50, 50, 50}).u32(0x00CC0020).i32s({0, 0}).i32s({0x10000, 0, 0, 0x10000, 0, 0})
        .u32(0).u32(0).u32(128).u32(40).u32(168).u32(16).i32s({0, 0}).u32(0).u32(0).u32(0).u32(0).u32(0).bytes(bitmap);
    Bytes parallelogram;
    // Three corners define the target: top left (50, 0), top right (100, 0) and bottom left (50,
    // 50); the fourth follows as (100, 50), giving the top right quarter. The fields take 132
    // bytes, so the bitmap header is at 140 and the pixels at 180.
    parallelogram.i32s({0, 0, 100, 100}).i32s({50, 0, 100, 0, 50, 50}).i32s({0, 0, 2, 2})
        .i32s({0x10000, 0, 0, 0x10000, 0, 0}).u32(0).u32(0).u32(140).u32(40).u32(180).u32(16).i32s({0, 0})
        .u32(0).u32(0).u32(0).u32(0).u32(0).bytes(bitmap);
    // Inverting red (255, 0, 0) gives cyan (0, 255, 255), so the left half changes and the right
    // stays red. Copying a region of zero size removes the clip, so the red fill reaches all four
    // quadrants.
    const RegionCase cases[] = {
        {"fill with a brush", greenBrush + emfRecord(71, body(twoQuarters).u32(1).bytes(twoQuarters).data),
         {green, none, none, green}},
        {"paint with the selected brush", greenBrush + emfRecord(37, Bytes().u32(1).data)
                                              + emfRecord(74, body(topRight).bytes(topRight).data),
         {none, green, none, none}},
        {"invert", redFill + emfRecord(73, body(left).bytes(left).data), {cyan, red, cyan, red}},
        {"clip and", clipped(1), {red, none, none, none}},
        {"clip or", clipped(2), {red, red, red, none}},
        {"clip xor", clipped(3), {none, red, red, none}},
        {"clip diff", clipped(4), {none, none, red, none}},
        {"clip copy", clipped(5), {red, red, none, none}},
        {"clip copy of no region", emfClip(5, left) + emfRecord(75, Bytes().u32(0).u32(5).data) + redFill,
         {red, red, red, red}},
        {"masked copy", emfRecord(78, mask.data), {none, none, none, green}},
        {"parallelogram copy", emfRecord(79, parallelogram.data), {none, green, none, none}},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(emfFile(c.records), QStringLiteral("emf")));
        EXPECT_EQ(quadrantsAre(picture.render(QSize(200, 200)), c.quadrants), "");
    }
}

// A WMF region object of one scan per rectangle (left, top, right, bottom).
QByteArray wmfRegion(std::initializer_list<std::array<int, 4>> rects)
{
    Bytes b;
    b.u16(0).u16(6).u32(0).u16(22 + int(rects.size()) * 14).u16(int(rects.size())).u16(2).i16s({0, 0, 1440, 1440});
    // A scan is stored as its count of x values, top, bottom, left, right and the count again, so
    // the rectangle's members are reordered here.
    for (const auto& r : rects)
        b.u16(2).i16s({r[1], r[3], r[0], r[2]}).u16(2);
    return wmfRecord(0x06FF, b.data);
}

TEST(PictureMetafile, WmfRegionsFillAndClip)
{
    const QColor none, red(Qt::red), green(Qt::green), cyan(Qt::cyan);
    const QByteArray greenBrush = wmfRecord(0x02FC, Bytes().u16(0).u32(colorRef(green)).u16(0).data);
    // Writes a record whose parameters are only object slots. For the fill, {1, 0} names the
    // region first and the brush second.
    const auto use = [](int function, std::initializer_list<int> indices) {
        Bytes b;
        for (int i : indices)
            b.u16(i);
        return wmfRecord(function, b.data);
    };
    // The red box takes slots 0 and 1 for its brush and pen; these regions come after it.
    const RegionCase cases[] = {
        {"fill with a brush", greenBrush + wmfRegion({{0, 0, 720, 720}, {720, 720, 1440, 1440}}) + use(0x0228, {1, 0}),
         {green, none, none, green}},
        {"paint with the selected brush", greenBrush + use(0x012D, {0}) + wmfRegion({{720, 0, 1440, 720}})
                                              + use(0x012B, {1}),
         {none, green, none, none}},
        {"clip", wmfRegion({{0, 0, 720, 1440}}) + use(0x012C, {0}) + wmfRedBox({0, 0, 1440, 1440}),
         {red, none, red, none}},
        {"invert", wmfRedBox({0, 0, 1440, 1440}) + wmfRegion({{0, 0, 1440, 720}}) + use(0x012A, {2}),
         {cyan, cyan, red, red}},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(wmfFile(c.records, 3, true), QStringLiteral("wmf")));
        EXPECT_EQ(quadrantsAre(picture.render(QSize(200, 200)), c.quadrants), "");
    }
}

// A frame 20 pixels wide, in both formats, around a region filling the picture.
TEST(PictureMetafile, RegionFramesLieInsideTheEdge)
{
    const QByteArray emfRgn = emfRegion({{0, 0, 100, 100}});
    // Both frames come to 20 rendered pixels: 10 of 100 reference pixels here, and 144 of 1440
    // units in the WMF.
    const QByteArray emf = emfFile(emfRecord(39, Bytes().u32(1).u32(0).u32(colorRef(Qt::red)).u32(0).data)
                                   + emfRecord(72, Bytes().i32s({0, 0, 100, 100}).u32(quint32(emfRgn.size())).u32(1)
                                                       .i32s({10, 10}).bytes(emfRgn).data));
    const QByteArray wmf = wmfFile(wmfRecord(0x02FC, Bytes().u16(0).u32(colorRef(Qt::red)).u16(0).data)
                                       + wmfRegion({{0, 0, 1440, 1440}})
                                       + wmfRecord(0x0429, Bytes().u16(1).u16(0).i16s({144, 144}).data),
                                   2, true);
    for (const auto& [bytes, extension] : {std::pair(emf, "emf"), std::pair(wmf, "wmf")}) {
        SCOPED_TRACE(extension);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(bytes, QString::fromLatin1(extension)));
        const QImage image = picture.render(QSize(200, 200));
        // The strips cover pixels 0 to 19 and 180 to 199 on each axis. These points lie within
        // them, and those of the next loop, 23 and 176, lie just inside the frame where nothing
        // may be painted.
        for (QPoint edge : {QPoint(3, 100), QPoint(17, 100), QPoint(100, 3), QPoint(196, 100), QPoint(100, 183)})
            EXPECT_EQ(image.pixelColor(edge), QColor(Qt::red)) << edge.x() << ", " << edge.y();
        for (QPoint inside : {QPoint(23, 100), QPoint(100, 100), QPoint(176, 100)})
            EXPECT_EQ(image.pixelColor(inside).alpha(), 0) << inside.x() << ", " << inside.y();
    }
}

TEST(PictureMetafile, EmfNaturalSizeShapesBitmapAndText)
{
    Files files;
    Picture picture;
    // The upper-case extension must be accepted too.
    ASSERT_TRUE(picture.loadFromFile(files.write("shapes.EMF", shapesEmf())));
    EXPECT_EQ(picture.size(), QSize(96, 96));
    const QImage image = picture.render(QSize(200, 200));
    EXPECT_EQ(image.pixelColor(20, 100), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(150, 150), QColor(Qt::green));
    // Row 90 lies between the text, which ends near row 70, and the bitmap, which starts at row
    // 100.
    EXPECT_EQ(image.pixelColor(150, 90).alpha(), 0);  // untouched background stays clear
    EXPECT_TRUE(hasDarkPixel(image, QRect(110, 10, 80, 60)));
}

TEST(PictureMetafile, WmfPlaceableShapesBitmapAndText)
{
    Files files;
    Picture picture;
    ASSERT_TRUE(picture.loadFromFile(files.write("shapes.wmf", wmfFile(shapesWmf(), 3, true))));
    EXPECT_EQ(picture.size(), QSize(96, 96));
    const QImage image = picture.render(QSize(200, 200));
    EXPECT_EQ(image.pixelColor(20, 100), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(150, 150), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(150, 90).alpha(), 0);
    EXPECT_TRUE(hasDarkPixel(image, QRect(110, 5, 80, 60)));
}

// A playing stopped from another thread (a recent picture's icon, at the exit) draws no
// record after the stop.
TEST(PictureMetafile, AStoppedPlayingDrawsNothingMore)
{
    for (const auto& [bytes, extension] :
         {std::pair(shapesEmf(), "emf"), std::pair(wmfFile(shapesWmf(), 3, true), "wmf")}) {
        SCOPED_TRACE(extension);
        Picture picture;
        ASSERT_TRUE(picture.loadFromData(bytes, QString::fromLatin1(extension)));
        std::stop_source stop;
        // The stop is requested before draw() is called, so the outcome does not depend on thread
        // timing: even the first record must be skipped.
        stop.request_stop();
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        picture.draw(painter, image.rect(), stop.get_token());
        // Painting has to be finished before the image is compared.
        painter.end();
        QImage untouched(image.size(), image.format());
        untouched.fill(Qt::transparent);
        EXPECT_EQ(image, untouched);
    }
}

TEST(PictureMetafile, WmfWithoutPlaceableHeaderTakesItsSizeFromTheWindow)
{
    QByteArray r;
    r += wmfRecord(0x020B, Bytes().i16s({-50, 100}).data);   // SETWINDOWORG (100, -50)
    r += wmfRecord(0x020C, Bytes().i16s({100, 200}).data);   // SETWINDOWEXT 200 x 100
    r += wmfRecord(0x02FC, Bytes().u16(0).u32(colorRef(Qt::red)).u16(0).data);
    r += wmfRecord(0x012D, Bytes().u16(0).data);
    r += wmfRecord(0x041B, Bytes().i16s({0, 300, -50, 200}).data);  // right half of the window
    Files files;
    Picture picture;
    ASSERT_TRUE(picture.loadFromFile(files.write("window.wmf", wmfFile(r, 1, false))));
    // With no placeable box, the window extent is taken as the size, one unit to the pixel.
    EXPECT_EQ(picture.size(), QSize(200, 100));
    const QImage image = picture.render(QSize(200, 100));
    // Pixel (150, 20) is logical (250, -30) after adding the origin (100, -50), inside the box of
    // x 200 to 300 and y -50 to 0. Pixel (50, 20) is logical (150, -30), to its left.
    EXPECT_EQ(image.pixelColor(150, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 20).alpha(), 0);
}

TEST(PictureMetafile, DamagedOrEmptyMetafilesFailOrStopQuietly)
{
    Files files;
    Picture picture;
    const QByteArray emf = shapesEmf();
    // A record whose size runs past the end: the picture loads and plays up to that record.
    QByteArray cut = emf.left(emf.size() - 40);
    ASSERT_TRUE(picture.loadFromFile(files.write("cut.emf", cut)));
    EXPECT_EQ(picture.render(QSize(100, 100)).pixelColor(10, 50), QColor(Qt::red));

    QByteArray zeroFrame = emf;
    // The frame starts at 24, after 8 bytes of type and size and the 16-byte bounds; its right
    // edge is the third value, at 24 + 8 = 32. A frame without width gives no usable size, so
    // loading must fail.
    qToLittleEndian<qint32>(0, zeroFrame.data() + 32);  // frame right = left
    EXPECT_FALSE(picture.loadFromFile(files.write("zero.emf", zeroFrame)));
    // 60 bytes end inside the 88-byte header record.
    EXPECT_FALSE(picture.loadFromFile(files.write("header.emf", emf.left(60))));
    // Neither a placeable box nor a window record gives a size here, so loading must fail.
    EXPECT_FALSE(picture.loadFromFile(files.write("nowindow.wmf", wmfFile({}, 0, false))));
    // 30 bytes hold the 22-byte placeable header but only 8 of the 18 bytes of the standard
    // header.
    EXPECT_FALSE(picture.loadFromFile(files.write("short.wmf", wmfFile({}, 0, true).left(30))));
}

} // namespace
