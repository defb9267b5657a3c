/*
 * Reads a WMF picture from memory and draws it with a QPainter, or works out its size in pixels.
 * Both entry points go through readLayout first, which checks the headers and that libuemf loads;
 * the record walk relies on that check. forEachRecord then cuts the bytes into records and hands
 * them to a visitor: a short one that looks for the first window extent, or the player, which
 * turns records into calls on a gdi::Context. The player owns the object table that records
 * address by index and the counters that bound region work, while the drawing state lives in the
 * Context.
 */
#include "picture/metafile/WmfPlayer.h"

#include "picture/metafile/Dib.h"
#include "picture/metafile/Gdi.h"
#include "picture/Limits.h"
#include "picture/metafile/RecordView.h"
#include "picture/metafile/UemfLibrary.h"

#include <uwmf.h>

#include <QStringDecoder>

#include <cmath>
#include <functional>

namespace platform::picture {

namespace {

using gdi::Context;
using gdi::Object;

// Also the size of the smallest whole record, three 16-bit words, which forEachRecord uses as its
// lower bound.
constexpr std::size_t kParams = 6;  // record: size in words (4 bytes), function (2 bytes), parameters
// Either bit in the options of an extended text record means that a rectangle of four 16-bit
// values stands before the string.
constexpr std::uint16_t kEtoClipped = 4, kEtoOpaque = 2;
constexpr int kRussianCharset = 204;
constexpr std::size_t kMaxRegionRects = 4096;       // in one region
// Room for 64 regions of the full 4096 rectangles (64 * 4096 = 262144); without it only the number
// of table slots would limit the memory regions take.
constexpr std::size_t kMaxHeldRegionRects = 1 << 18;  // in all the regions of the object table at once
// Rectangles of regions drawn or clipped to in one playing: a short record can use a large region
// again and again; this bound keeps a small file from holding the player for long.
constexpr std::size_t kMaxRegionRectsUsed = 1 << 18;

struct Layout {
    std::size_t recordsAt = 0;   // first record after the headers
    int objects = 0;             // size of the object table
    std::optional<QRectF> box;   // placeable box in logical units
    int unitsPerInch = 1440;
};

std::optional<Layout> readLayout(const QByteArray& bytes)
{
    U_WMRPLACEABLE placeable{};
    U_WMRHEADER header{};
    const char* data = bytes.constData();
    // The order of the tests matters: uemfLibrary() must be seen to be non-null before libuemf()
    // dereferences it. The length asked for includes the placeable header even where the file has
    // none, so a very short plain file is rejected too.
    if (bytes.size() < qsizetype(U_SIZE_WMRPLACEABLE + U_SIZE_WMRHEADER + kParams) || !uemfLibrary()
        || libuemf().wmfheader_get(data, data + bytes.size(), &placeable, &header) <= 0)
        return std::nullopt;
    Layout layout;
    const RecordView file(data, std::size_t(bytes.size()));
    std::size_t at = 0;
    if (placeable.Key == 0x9AC6CDD7) {
        at = U_SIZE_WMRPLACEABLE;
        const U_RECT16 r = placeable.Dst;
        // The corners are taken as stored, so width or height can be negative here; wmfNaturalSize
        // takes absolute values and playWmf normalizes the box.
        layout.box = QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
        // A zero keeps the default of 1440, since both entry points divide by this value.
        if (placeable.Inch)
            layout.unitsPerInch = placeable.Inch;
    }
    // The header states its own length in 16-bit words, and nine (18 bytes) is the least accepted.
    // Behind a 22-byte placeable header, nine words put the first record at 22 + 18 = 40.
    const std::uint16_t headerWords = file.u16(at + 2);
    if ((header.iType != 1 && header.iType != 2) || headerWords < 9)
        return std::nullopt;
    layout.recordsAt = at + std::size_t(headerWords) * 2;
    // The count comes from the file and the player allocates that many slots up front, so it is
    // capped.
    layout.objects = std::min<int>(header.nObjects, kMaxMetafileObjects);
    return layout;
}

// Calls each record, in order, with its bytes, until the end record or a record that does not fit.
void forEachRecord(const QByteArray& bytes, std::size_t at, const std::function<bool(std::uint8_t, const RecordView&)>& visit)
{
    const char* data = bytes.constData();
    const char* end = data + bytes.size();
    // Comparing the size with the offset before subtracting keeps the unsigned difference from
    // wrapping when the header length points past the end of the file.
    while (std::size_t(bytes.size()) > at && std::size_t(bytes.size()) - at >= kParams) {
        const std::size_t size = libuemf().U_WMRRECSAFE_get(data + at, end);
        // A size of zero would leave the offset where it is and loop forever, and one larger than
        // the remaining bytes would let the visitor read outside the file.
        if (size < kParams || size > std::size_t(bytes.size()) - at)
            return;
        const RecordView record(data + at, size);
        // Only the low byte is kept as the function, so 0x020C reaches the visitor as 0x0C; case
        // labels must be values of that short form. A visitor that returns false ends the walk.
        const std::uint8_t function = std::uint8_t(record.u16(4) & 0xff);
        if (function == U_WMR_EOF || !visit(function, record))
            return;
        at += size;
    }
}

// Both encodings take one byte per character, which keeps the per-character advances that text()
// reads in step with the string. Where Qt has no windows-1251 converter, Russian text falls
// through to Latin-1 and shows other letters, but the string keeps its length.
QString decodeAnsi(const char* text, qsizetype length, int charset)
{
    if (charset == kRussianCharset) {
        QStringDecoder cp1251("windows-1251");
        if (cp1251.isValid())
            return cp1251.decode(QByteArrayView(text, length));
    }
    return QString::fromLatin1(text, length);
}

// Plays records one at a time, in file order, since each may depend on state or objects that
// earlier ones set up. An empty optional in objects_ is a free slot, and the vector keeps its size
// for the whole playing. The Context is held by reference and must outlive the player.
class WmfPlayer {
public:
    WmfPlayer(Context& dc, int objects) : dc_(dc), objects_(std::size_t(objects)) {}
    bool record(std::uint8_t function, const RecordView& r);

private:
    // Points and sizes are stored y first.
    QPointF point(const RecordView& r, std::size_t at) const { return QPointF(r.i16(at + 2), r.i16(at)); }
    QSizeF size(const RecordView& r, std::size_t at) const { return QSizeF(r.i16(at + 2), r.i16(at)); }
    // Rectangles are stored bottom, right, top, left.
    QRectF rect(const RecordView& r, std::size_t at) const
    {
        return QRectF(QPointF(r.i16(at + 6), r.i16(at + 4)), QPointF(r.i16(at + 2), r.i16(at)));
    }
    // Points in these arrays are stored x first, unlike the single points read by point(). The
    // whole array must lie inside the record, or the result is empty; checking before reserve()
    // also keeps a false count from allocating memory.
    QPolygonF points(const RecordView& r, std::size_t at, std::uint64_t count) const
    {
        QPolygonF result;
        if (!r.has(at, count * 4))
            return result;
        result.reserve(qsizetype(count));
        for (std::uint64_t i = 0; i < count; ++i)
            result.append(QPointF(r.i16(at + 4 * i), r.i16(at + 4 * i + 2)));
        return result;
    }
    // A record that creates an object does not say where it goes: the lowest free slot is implied,
    // and later records use that index. With slots 0, 1 and 2 taken and 1 deleted, the next object
    // lands in 1. When the table is full the object is dropped.
    void create(Object object)
    {
        for (auto& slot : objects_) {
            if (!slot) {
                slot = std::move(object);
                return;
            }
        }
    }
    // Null for an index outside the table, a free slot or an object of another kind, so callers
    // need only one test.
    const Object* object(std::size_t index, Object::Kind kind) const
    {
        return index < objects_.size() && objects_[index] && objects_[index]->kind == kind ? &*objects_[index]
                                                                                          : nullptr;
    }
    // The region object at index, when there is one and the bound on region work allows its use.
    const Object* regionToUse(std::size_t index)
    {
        const Object* o = object(index, Object::Kind::Region);
        // The subtraction cannot wrap, because the counter grows only after this test and so never
        // passes the bound. Each use is charged in full: a region of 4096 rectangles can be used
        // 64 times in one playing.
        if (!o || o->region.size() > kMaxRegionRectsUsed - regionRectsUsed_)
            return nullptr;
        regionRectsUsed_ += o->region.size();
        return o;
    }
    void createRegion(const RecordView& r);
    void region(std::uint8_t function, const RecordView& r);
    void text(const RecordView& r, bool extended);
    void bitmap(const RecordView& r, std::uint8_t function);

    Context& dc_;
    std::vector<std::optional<Object>> objects_;
    // The sum of the region sizes in the table. createRegion adds and the delete record subtracts
    // the same size; if the two got out of step, this unsigned counter would wrap and refuse later
    // regions.
    std::size_t heldRegionRects_ = 0;
    std::size_t regionRectsUsed_ = 0;
};

// Returns true on every path, so a malformed or unknown record is passed over and the walk goes
// on. Fields beyond the end of a short record read as zero through RecordView.
bool WmfPlayer::record(std::uint8_t function, const RecordView& r)
{
    gdi::State& s = dc_.state();
    constexpr std::size_t p = kParams;
    switch (function) {
    case U_WMR_SETBKCOLOR: s.backgroundColour = gdi::colourRef(r.u32(p)); break;
    case U_WMR_SETBKMODE: s.opaqueBackground = r.u16(p) == 2; break;
    case U_WMR_SETMAPMODE: dc_.setMapMode(r.u16(p)); break;
    case U_WMR_SETPOLYFILLMODE: s.fillRule = r.u16(p) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
    case U_WMR_SETTEXTCOLOR: s.textColour = gdi::colourRef(r.u32(p)); break;
    case U_WMR_SETTEXTALIGN: s.textAlign = r.u16(p); break;
    case U_WMR_SETWINDOWORG: dc_.setWindowOrg(point(r, p)); break;
    case U_WMR_SETWINDOWEXT: dc_.setWindowExt(size(r, p)); break;
    case U_WMR_OFFSETWINDOWORG: dc_.offsetWindowOrg(point(r, p)); break;
    case U_WMR_SETVIEWPORTORG: dc_.setViewportOrg(point(r, p)); break;
    case U_WMR_SETVIEWPORTEXT: dc_.setViewportExt(size(r, p)); break;
    case U_WMR_OFFSETVIEWPORTORG: dc_.offsetViewportOrg(point(r, p)); break;
    // Parameters in reverse: y denominator, y numerator, x denominator, x numerator.
    case U_WMR_SCALEWINDOWEXT: dc_.scaleWindowExt(r.i16(p + 6), r.i16(p + 4), r.i16(p + 2), r.i16(p)); break;
    case U_WMR_SCALEVIEWPORTEXT: dc_.scaleViewportExt(r.i16(p + 6), r.i16(p + 4), r.i16(p + 2), r.i16(p)); break;
    case U_WMR_LINETO: dc_.lineTo(point(r, p)); break;
    case U_WMR_MOVETO: dc_.moveTo(point(r, p)); break;
    case U_WMR_EXCLUDECLIPRECT: dc_.excludeClip(rect(r, p)); break;
    case U_WMR_INTERSECTCLIPRECT: dc_.intersectClip(rect(r, p)); break;
    case U_WMR_OFFSETCLIPRGN: dc_.offsetClip(point(r, p)); break;
    // Arc, pie and chord records store the end point first, then the start point, then the box, so
    // the offsets run against the argument order of arc().
    case U_WMR_ARC: dc_.arc(rect(r, p + 8), point(r, p + 4), point(r, p), Context::ArcKind::Arc); break;
    case U_WMR_PIE: dc_.arc(rect(r, p + 8), point(r, p + 4), point(r, p), Context::ArcKind::Pie); break;
    case U_WMR_CHORD: dc_.arc(rect(r, p + 8), point(r, p + 4), point(r, p), Context::ArcKind::Chord); break;
    case U_WMR_ELLIPSE: dc_.ellipse(rect(r, p)); break;
    case U_WMR_RECTANGLE: dc_.rectangle(rect(r, p)); break;
    case U_WMR_ROUNDRECT: dc_.roundRect(rect(r, p + 4), QSizeF(r.i16(p + 2), r.i16(p))); break;
    case U_WMR_PATBLT:
        // The raster operation takes the first four bytes, followed by height, width, y and x.
        dc_.patternBlt(QRectF(point(r, p + 8), QSizeF(r.i16(p + 6), r.i16(p + 4))), r.u32(p));
        break;
    case U_WMR_SAVEDC: dc_.saveDc(); break;
    case U_WMR_RESTOREDC: dc_.restoreDc(r.i16(p)); break;
    case U_WMR_SETPIXEL: dc_.setPixel(point(r, p + 4), gdi::colourRef(r.u32(p))); break;
    case U_WMR_POLYGON: dc_.polygon(points(r, p + 2, r.u16(p))); break;
    case U_WMR_POLYLINE: dc_.polyline(points(r, p + 2, r.u16(p)), false); break;
    case U_WMR_POLYPOLYGON: {
        const std::uint64_t polys = r.u16(p);
        // All point counts come first, then the points of all polygons in one run. With two
        // polygons of 3 and 4 points, the counts lie at p + 2 and p + 4, the points at p + 6 and p
        // + 6 + 12 = p + 18.
        if (!r.has(p + 2, polys * 2))
            break;
        std::vector<QPolygonF> polygons;
        std::uint64_t at = p + 2 + polys * 2;
        for (std::uint64_t i = 0; i < polys; ++i) {
            const std::uint64_t n = r.u16(p + 2 + 2 * i);
            // One polygon that does not fit drops the whole record, so no part of the figure is
            // drawn.
            if (!r.has(at, n * 4))
                return true;
            polygons.push_back(points(r, at, n));
            at += n * 4;
        }
        dc_.polyPolygon(polygons, true);
        break;
    }
    case U_WMR_TEXTOUT: text(r, false); break;
    case U_WMR_EXTTEXTOUT: text(r, true); break;
    case U_WMR_SELECTOBJECT: {
        const std::size_t index = r.u16(p);
        // Selecting a region counts against the bound on region work, like drawing with one; other
        // kinds skip regionToUse through the short circuit.
        if (index < objects_.size() && objects_[index]
            && (objects_[index]->kind != Object::Kind::Region || regionToUse(index)))
            dc_.select(*objects_[index]);
        break;
    }
    case U_WMR_DELETEOBJECT: {
        const std::size_t index = r.u16(p);
        if (index < objects_.size() && objects_[index]) {
            // For pens, brushes and fonts the region is empty, so this takes away nothing. It must
            // run before reset(), which destroys the size being read.
            heldRegionRects_ -= objects_[index]->region.size();
            objects_[index].reset();
        }
        break;
    }
    case U_WMR_CREATEPENINDIRECT: {
        Object o;
        o.kind = Object::Kind::Pen;
        o.pen.style = r.u16(p);
        // Only the low four bits choose the line style; end cap and join bits sit above them, so a
        // style of 0x105 is a null pen as well.
        o.pen.null = (o.pen.style & 0xF) == 5;
        o.pen.width = r.i16(p + 2);
        o.pen.colour = gdi::colourRef(r.u32(p + 6));
        create(o);
        break;
    }
    case U_WMR_CREATEBRUSHINDIRECT: {
        Object o;
        o.kind = Object::Kind::Brush;
        const std::uint16_t style = r.u16(p);
        const QColor colour = gdi::colourRef(r.u32(p + 2));
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        const std::uint16_t hatch = r.u16(p + 6);
        o.brush.null = style == 1;
        // A hatch number indexes the table only when it is below 6. Any other hatch, and any style
        // other than 2, gives a solid brush of the record's colour; for style 1 the null flag set
        // above marks it as not painting.
        o.brush.brush = QBrush(colour, style == 2 && hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
        create(o);
        break;
    }
    case U_WMR_DIBCREATEPATTERNBRUSH: {
        Object o;
        o.kind = Object::Kind::Brush;
        const QImage pattern = decodePackedDib(r, p + 4);
        // A pattern that cannot be decoded becomes plain gray, so the brush still exists for the
        // records that select it.
        o.brush.brush = pattern.isNull() ? QBrush(Qt::gray) : QBrush(pattern);
        create(o);
        break;
    }
    case U_WMR_CREATEFONTINDIRECT: {
        Object o;
        o.kind = Object::Kind::Font;
        o.font.height = r.i16(p);
        o.font.escapement = r.i16(p + 4);
        o.font.weight = r.i16(p + 8);
        o.font.italic = r.get<std::uint8_t>(p + 10);
        o.font.underline = r.get<std::uint8_t>(p + 11);
        o.font.strikeOut = r.get<std::uint8_t>(p + 12);
        o.font.charset = r.get<std::uint8_t>(p + 13);
        QByteArray face;
        // The face name ends at a zero byte, after 32 bytes or at the end of the record, whichever
        // comes first. The charset has to be read before this, as it decides how the bytes decode.
        for (std::size_t i = 0; i < 32 && r.has(p + 18 + i, 1); ++i) {
            const char c = r.get<char>(p + 18 + i);
            if (!c)
                break;
            face.append(c);
        }
        o.font.face = decodeAnsi(face.constData(), face.size(), o.font.charset);
        create(o);
        break;
    }
    case U_WMR_CREATEPALETTE:
    case U_WMR_CREATEPATTERNBRUSH:
        create(Object{});  // takes its slot so that later indices stay right
        break;
    case U_WMR_CREATEREGION: createRegion(r); break;
    case U_WMR_SELECTCLIPREGION:
    case U_WMR_FILLREGION:
    case U_WMR_FRAMEREGION:
    case U_WMR_PAINTREGION:
    case U_WMR_INVERTREGION:
        region(function, r);
        break;
    case U_WMR_DIBBITBLT:
    case U_WMR_DIBSTRETCHBLT:
    case U_WMR_STRETCHDIB:
    case U_WMR_SETDIBTODEV:
        bitmap(r, function);
        break;
    default: break;  // palettes, escapes, regions and the rest draw nothing here
    }
    return true;
}

// A region object: after a 22-byte header (its scan count at 10), scans of a count of x
// coordinates, top, bottom, the count/2 left-right pairs and the count again. Read as far as the
// scans lie whole inside the record; past the size bounds the region keeps what it has.
void WmfPlayer::createRegion(const RecordView& r)
{
    Object o;
    o.kind = Object::Kind::Region;
    const char* regionData = nullptr;
    if (libuemf().U_WMRCREATEREGION_get(r.data(), &regionData) > 0) {
        const std::size_t p = kParams;
        const unsigned scans = r.u16(p + 10);
        std::uint64_t at = p + 22;
        for (unsigned scan = 0; scan < scans; ++scan) {
            const std::uint64_t count = r.u16(at);
            // An odd count cannot form pairs and ends the reading, keeping the scans before it. A
            // count of 4 takes 8 + 4 * 2 = 16 bytes: pairs at offsets 6 and 10, the repeated count
            // at 14, and the next scan at 16.
            if (count % 2 || !r.has(at, 8 + count * 2))
                break;
            const double top = r.i16(at + 2), bottom = r.i16(at + 4);
            for (std::uint64_t i = 0; i < count / 2 && o.region.size() < kMaxRegionRects; ++i)
                o.region.emplace_back(QPointF(r.i16(at + 6 + 4 * i), top), QPointF(r.i16(at + 8 + 4 * i), bottom));
            at += 8 + count * 2;
        }
    }
    // A region that would break the bound on the whole table is emptied rather than dropped,
    // because the file's numbering expects it to fill a slot.
    if (heldRegionRects_ + o.region.size() > kMaxHeldRegionRects)
        o.region.clear();
    // The search is written out instead of calling create() because the rectangles may be counted
    // only if a free slot is found.
    for (auto& slot : objects_) {
        if (!slot) {
            heldRegionRects_ += o.region.size();
            slot = std::move(o);
            return;
        }
    }
}

// Region coordinates are taken as logical units, those the drawing program gave: a metafile
// records them unmapped.
void WmfPlayer::region(std::uint8_t function, const RecordView& r)
{
    std::uint16_t index = 0, brushIndex = 0;
    std::int16_t height = 0, width = 0;
    switch (function) {
    case U_WMR_SELECTCLIPREGION:
        if (libuemf().U_WMRSELECTCLIPREGION_get(r.data(), &index) <= 0)
            return;
        // A null result removes the clip altogether instead of leaving the previous one in force.
        if (const Object* o = regionToUse(index))
            dc_.clipToRegion(o->region, gdi::ClipMode::Copy);
        else
            dc_.clipToDeviceRegion(std::nullopt, gdi::ClipMode::Copy);  // no region: no clipping
        return;
    case U_WMR_PAINTREGION:
        // This record names no brush of its own, so the one in the current drawing state is used.
        if (libuemf().U_WMRPAINTREGION_get(r.data(), &index) > 0)
            if (const Object* o = regionToUse(index))
                dc_.fillRegion(o->region, dc_.state().brush);
        return;
    case U_WMR_INVERTREGION:
        if (libuemf().U_WMRINVERTREGION_get(r.data(), &index) > 0)
            if (const Object* o = regionToUse(index))
                dc_.invertRegion(o->region);
        return;
    case U_WMR_FILLREGION:
        if (libuemf().U_WMRFILLREGION_get(r.data(), &index, &brushIndex) <= 0)
            return;
        break;
    case U_WMR_FRAMEREGION:
        if (libuemf().U_WMRFRAMEREGION_get(r.data(), &index, &brushIndex, &height, &width) <= 0)
            return;
        break;
    default: return;
    }
    // Only fill and frame get this far, as the other functions return inside the switch. Both
    // pointers lead into objects_ and stay valid because nothing below changes the table.
    const Object* o = regionToUse(index);
    const Object* brush = object(brushIndex, Object::Kind::Brush);
    if (!o || !brush)
        return;
    if (function == U_WMR_FILLREGION)
        dc_.fillRegion(o->region, brush->brush);
    else
        dc_.frameRegion(o->region, brush->brush, QSizeF(width, height));
}

// The two text records differ in layout. The extended one puts the reference point, length,
// options and perhaps a rectangle before the string, and may have advances after it; the plain one
// has its length, the string and then the reference point.
void WmfPlayer::text(const RecordView& r, bool extended)
{
    constexpr std::size_t p = kParams;
    QPointF reference;
    std::int64_t length = 0;
    std::uint16_t options = 0;
    std::optional<QRectF> box;
    std::uint64_t stringAt = 0;
    if (extended) {
        reference = point(r, p);
        length = r.i16(p + 4);
        options = r.u16(p + 6);
        stringAt = p + 8;
        if (options & (kEtoClipped | kEtoOpaque)) {
            // This rectangle is stored left, top, right, bottom, so rect(), which expects the
            // reverse, cannot read it. Its 8 bytes push the string from p + 8 to p + 16.
            box = QRectF(QPointF(r.i16(p + 8), r.i16(p + 10)), QPointF(r.i16(p + 12), r.i16(p + 14)));
            stringAt += 8;
        }
    } else {
        length = r.i16(p);
        stringAt = p + 2;
    }
    // The length is a signed 16-bit field: a negative one must be refused before the cast, which
    // would turn it into a huge unsigned number.
    if (length < 0 || !r.has(stringAt, std::uint64_t(length)))
        return;
    // Strings are padded to an even number of bytes. In a plain record with 5 characters the
    // string starts at p + 2, takes 6 bytes, and the reference point follows at p + 8.
    const std::uint64_t padded = (std::uint64_t(length) + 1) & ~std::uint64_t(1);
    if (!extended)
        reference = point(r, stringAt + padded);
    // The bytes are read in the charset of the font now in the state, so the font must have been
    // selected before its text arrives.
    const QString string = decodeAnsi(r.data() + stringAt, qsizetype(length), dc_.state().font.charset);
    std::vector<double> advances;
    const std::uint64_t dx = stringAt + padded;
    // Advances are optional and taken all or none: a record too short for one per character leaves
    // the list empty.
    if (extended && r.has(dx, std::uint64_t(length) * 2)) {
        for (std::int64_t i = 0; i < length; ++i)
            advances.push_back(r.i16(dx + 2 * std::uint64_t(i)));
    }
    dc_.text(reference, string, advances, options, box);
}

// Each record type has its own offsets, but all store sizes and points y first, and the packed
// bitmap runs to the end of the record. The local size() hides the member of that name and reads
// from this record.
void WmfPlayer::bitmap(const RecordView& r, std::uint8_t function)
{
    constexpr std::size_t p = kParams;
    const std::uint32_t rop = r.u32(p);
    const auto size = [&](std::size_t at) { return QSizeF(r.i16(at + 2), r.i16(at)); };
    switch (function) {
    case U_WMR_DIBBITBLT:
        // The form without a bitmap has one extra word before the height, so its size and
        // destination sit two bytes later than in the other form. Its fields end at p + 18, and a
        // longer record must therefore carry a bitmap.
        if (r.size() <= p + 18) {  // no bitmap: the brush paints the rectangle
            dc_.patternBlt(QRectF(point(r, p + 14), size(p + 10)), rop);
        } else {
            // One extent serves source and destination, since this record copies without scaling.
            const QSizeF extent = size(p + 8);
            dc_.image(QRectF(point(r, p + 12), extent), decodePackedDib(r, p + 16), QRectF(point(r, p + 4), extent), rop);
        }
        break;
    case U_WMR_DIBSTRETCHBLT:
        if (r.size() <= p + 22)
            dc_.patternBlt(QRectF(point(r, p + 18), size(p + 14)), rop);
        else
            dc_.image(QRectF(point(r, p + 16), size(p + 12)), decodePackedDib(r, p + 20),
                      QRectF(point(r, p + 8), size(p + 4)), rop);
        break;
    case U_WMR_STRETCHDIB:
        dc_.image(QRectF(point(r, p + 18), size(p + 14)), decodePackedDib(r, p + 22),
                  QRectF(point(r, p + 10), size(p + 6)), rop);
        break;
    case U_WMR_SETDIBTODEV: {
        const QSizeF extent = size(p + 10);
        // This record carries no raster operation, so a fixed one is passed and the value read at
        // the top is not used. Source and destination again share one extent.
        dc_.image(QRectF(point(r, p + 14), extent), decodePackedDib(r, p + 18), QRectF(point(r, p + 6), extent),
                  0x00CC0020);
        break;
    }
    default: break;
    }
}

} // namespace

// With a placeable box, the units are turned into pixels at 96 per inch: 2880 by 1440 units at
// 1440 per inch give 192 by 96. Without one, the first window extent is read as pixels, and
// returning false from the visitor ends the walk there.
std::optional<QSize> wmfNaturalSize(const QByteArray& bytes)
{
    const auto layout = readLayout(bytes);
    if (!layout)
        return std::nullopt;
    QSizeF size;
    if (layout->box) {
        size = layout->box->size() * 96.0 / layout->unitsPerInch;
    } else {
        forEachRecord(bytes, layout->recordsAt, [&](std::uint8_t function, const RecordView& r) {
            if (function != U_WMR_SETWINDOWEXT)
                return true;
            size = QSizeF(r.i16(kParams + 2), r.i16(kParams));
            return false;
        });
    }
    // Extents may be negative where an axis runs the other way, so the sign is dropped before
    // rounding. A side that rounds to zero makes the size empty, and no size is returned.
    const QSize natural(int(std::lround(std::abs(size.width()))), int(std::lround(std::abs(size.height()))));
    if (natural.isEmpty())
        return std::nullopt;
    return natural;
}

void playWmf(const QByteArray& bytes, QPainter& painter, const QRectF& target, const std::stop_token& stop)
{
    const auto layout = readLayout(bytes);
    if (!layout)
        return;
    // The device is the picture's frame in pixels at 96 per inch: the placeable box at its units
    // per inch, or else the first window extent the records set, one pixel to the unit. The
    // player starts as a program playing a metafile does: anisotropic, that window onto the frame.
    QRectF window;
    QSizeF frame;
    if (layout->box) {
        window = layout->box->normalized();
        frame = window.size() * 96.0 / layout->unitsPerInch;
    } else {
        forEachRecord(bytes, layout->recordsAt, [&](std::uint8_t function, const RecordView& r) {
            if (function != U_WMR_SETWINDOWEXT)
                return true;
            window = QRectF(QPointF(0, 0), QSizeF(r.i16(kParams + 2), r.i16(kParams)));
            return false;
        });
        // Only the frame loses its sign; the window keeps a negative extent, so that the mapping
        // set up below still mirrors that axis. If no record sets an extent, both stay zero and
        // nothing is drawn.
        frame = QSizeF(std::abs(window.width()), std::abs(window.height()));
    }
    if (frame.isEmpty())
        return;
    // The axes scale separately, so the picture fills the target even if its proportions change. A
    // frame of 192 by 96 on a target of 384 by 96 at (10, 20) gives factors 2 and 1, and device
    // point (96, 48) lands on (202, 68).
    const double sx = target.width() / frame.width(), sy = target.height() / frame.height();
    const QTransform deviceToTarget(sx, 0, 0, sy, target.left(), target.top());
    Context dc(painter, target, deviceToTarget, gdi::Device{frame, frame * 25.4 / 96.0});
    // The mode must come first: a Context starts in Text mode, and a fixed mode ignores the
    // extents set after it.
    dc.setMapMode(gdi::Anisotropic);
    dc.setWindowOrg(window.topLeft());
    dc.setWindowExt(window.size());
    dc.setViewportExt(frame);
    WmfPlayer player(dc, layout->objects);
    // The walk starts again from the first record, so the window extent found above is also played
    // as an ordinary record. The stop request is looked at before each record; what has been drawn
    // by then stays on the painter.
    forEachRecord(bytes, layout->recordsAt,
                  [&](std::uint8_t function, const RecordView& r) {
                      return !stop.stop_requested() && player.record(function, r);
                  });
}

} // namespace platform::picture
