/*
 * Plays an EMF picture, a list of drawing records, onto a QPainter. readHeader checks the first
 * record and yields the frame and the reference device, from which emfNaturalSize derives a pixel
 * size and playEmf a mapping onto the target. EmfPlayer then walks the records in order: those
 * that create objects fill a numbered table, those that set state change the gdi::Context, and
 * those that draw call it with coordinates read at fixed byte offsets. Counts and offsets come
 * from the file, so they are checked against the record before they are used.
 */
#include "picture/metafile/EmfPlayer.h"

#include "picture/metafile/Dib.h"
#include "picture/metafile/Gdi.h"
#include "picture/Limits.h"
#include "picture/metafile/RecordView.h"
#include "picture/metafile/UemfLibrary.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

namespace platform::picture {

namespace {

using gdi::Context;
using gdi::Object;

// Field offsets used below, checked against libuemf's record layouts.
static_assert(offsetof(U_EMRHEADER, rclFrame) == 24 && offsetof(U_EMRHEADER, szlDevice) == 72
              && offsetof(U_EMRHEADER, szlMillimeters) == 80);
static_assert(offsetof(U_EMRSTRETCHDIBITS, cDest) == 72 && offsetof(U_EMRSTRETCHDIBITS, dwRop) == 68);
// blt reads both of these records with the same offsets; the source size at 100 is what a
// stretching copy has in addition.
static_assert(offsetof(U_EMRSTRETCHBLT, cSrc) == 100 && offsetof(U_EMRBITBLT, offBmiSrc) == 84);
static_assert(offsetof(U_EMRSETDIBITSTODEVICE, cScans) == 72);
static_assert(offsetof(U_EMREXTCREATEPEN, elp) == 28 && offsetof(U_EMRCREATEDIBPATTERNBRUSHPT, cbBits) == 28);
static_assert(offsetof(U_EMREXTCREATEFONTINDIRECTW, elfw) == 12 && offsetof(U_LOGFONT, lfFaceName) == 28);
// text relies on this: the text block starts at 36 and ends at 56, where the optional rectangle or
// the offset of the advances follows.
static_assert(offsetof(U_EMREXTTEXTOUTW, emrtext) == 36 && sizeof(U_EMRTEXT) == 20);
static_assert(offsetof(U_EMREXTSELECTCLIPRGN, RgnData) == 16 && sizeof(U_RGNDATAHEADER) == 32);
static_assert(offsetof(U_EMRFILLRGN, ihBrush) == 28 && offsetof(U_EMRFILLRGN, RgnData) == 32);
static_assert(offsetof(U_EMRFRAMERGN, szlStroke) == 32 && offsetof(U_EMRFRAMERGN, RgnData) == 40);
static_assert(offsetof(U_EMRPAINTRGN, RgnData) == 28 && offsetof(U_EMRINVERTRGN, RgnData) == 28);
static_assert(offsetof(U_EMRMASKBLT, offBmiSrc) == 84 && offsetof(U_EMRMASKBLT, dwRop) == 40);
static_assert(offsetof(U_EMRPLGBLT, Src) == 48 && offsetof(U_EMRPLGBLT, cSrc) == 56
              && offsetof(U_EMRPLGBLT, offBmiSrc) == 96 && offsetof(U_EMRPLGBLT, cbBitsSrc) == 108);

constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
// This bit in an object number marks one of the system's ready-made objects, which no record
// creates.
constexpr std::uint32_t kStockObject = 0x80000000;
// The furthest field readHeader uses is the size in millimetres, at 80 and 8 bytes long.
constexpr std::size_t kHeaderMin = 88;
constexpr std::uint32_t kEtoNoRect = 0x100, kEtoPdy = 0x2000, kEtoGlyphIndex = 0x10;
// Bounds the work one record can ask for; regionAt refuses a larger region outright instead of
// cutting it short.
constexpr std::uint32_t kMaxRegionRects = 4096;
constexpr std::uint32_t kMwtSet = 4;

// The record types this player draws or keeps state from.
bool isPlayed(std::uint32_t type)
{
    // These types lie inside the range tested below but change nothing here, so they are named one
    // by one. A type added to the switch in record must be missing from this list and inside the
    // range, or it is never reached.
    switch (type) {
    case U_EMR_HEADER: case U_EMR_COMMENT: case U_EMR_EOF: case U_EMR_SETCOLORADJUSTMENT: case U_EMR_SETMAPPERFLAGS:
    case U_EMR_SETROP2: case U_EMR_SETSTRETCHBLTMODE: case U_EMR_SETBRUSHORGEX: case U_EMR_SETMETARGN:
    case U_EMR_SELECTPALETTE: case U_EMR_CREATEPALETTE: case U_EMR_SETPALETTEENTRIES: case U_EMR_RESIZEPALETTE:
    case U_EMR_REALIZEPALETTE: case U_EMR_EXTFLOODFILL: case U_EMR_POLYDRAW: case U_EMR_SETMITERLIMIT:
    case U_EMR_FLATTENPATH: case U_EMR_WIDENPATH: case U_EMR_UNDEF69:
        return false;
    default:
        // One past the pattern brush is U_EMR_EXTCREATEPEN, the highest type that record handles.
        return type >= U_EMR_POLYBEZIER && type <= U_EMR_CREATEDIBPATTERNBRUSHPT + 1;
    }
}

struct Header {
    QRect frame;       // 0.01 mm
    QSize device;      // reference device pixels
    QSize millimetres; // reference device size
};

std::optional<Header> readHeader(const QByteArray& bytes)
{
    const RecordView file(bytes.constData(), std::size_t(bytes.size()));
    const std::uint32_t size = file.u32(4);
    // The size is held against the file here because U_emf_record_safe gets only a pointer and
    // goes by the size that the record itself states.
    if (file.u32(0) != U_EMR_HEADER || size < kHeaderMin || size % 4 || !file.has(0, size)
        || file.u32(40) != kEmfSignature)
        return std::nullopt;
    // Loading is tested here once for the whole playback: playEmf calls readHeader first, and
    // record then uses libuemf() without asking again.
    if (!uemfLibrary() || !libuemf().U_emf_record_safe(bytes.constData()))
        return std::nullopt;
    Header header;
    // Built from two corners, so the extent is right() - left(). QRect::width() would count one
    // more, which is why the callers subtract for themselves.
    header.frame = QRect(QPoint(file.i32(24), file.i32(28)), QPoint(file.i32(32), file.i32(36)));
    header.device = QSize(file.i32(72), file.i32(76));
    header.millimetres = QSize(file.i32(80), file.i32(84));
    return header;
}

QRectF rectAt(const RecordView& r, std::size_t at)
{
    // The corners are taken as stored. A rectangle whose right lies left of its left gets a
    // negative width.
    return QRectF(QPointF(r.i32(at), r.i32(at + 4)), QPointF(r.i32(at + 8), r.i32(at + 12)));
}

QPointF pointAt(const RecordView& r, std::size_t at) { return QPointF(r.i32(at), r.i32(at + 4)); }

QPointF point16At(const RecordView& r, std::size_t at) { return QPointF(r.i16(at), r.i16(at + 2)); }

// Points of a POLY* record: count at 24, points from 28, 8 or 4 bytes each.
QPolygonF points(const RecordView& r, bool small)
{
    // Held in 64 bits so that count * each cannot wrap: the largest 32-bit count times 8 still
    // fits. The check that follows also keeps reserve within what the record can really hold.
    const std::uint64_t count = r.u32(24);
    const std::uint64_t each = small ? 4 : 8;
    if (!r.has(28, count * each))
        return {};
    QPolygonF result;
    result.reserve(qsizetype(count));
    for (std::uint64_t i = 0; i < count; ++i)
        result.append(small ? point16At(r, 28 + i * 4) : pointAt(r, 28 + i * 8));
    return result;
}

std::vector<QPolygonF> polyPoints(const RecordView& r, bool small)
{
    const std::uint64_t polys = r.u32(24), total = r.u32(28);
    const std::uint64_t each = small ? 4 : 8;
    // The table of counts comes first. With two polygons of 3 and 4 small points, the counts are
    // at 32 and 36, the points start at 40, and the second polygon at 40 + 3 * 4 = 52.
    const std::uint64_t first = 32 + polys * 4;
    if (!r.has(32, polys * 4) || !r.has(first, total * each))
        return {};
    std::vector<QPolygonF> result;
    std::uint64_t at = 0;
    for (std::uint64_t p = 0; p < polys; ++p) {
        const std::uint64_t n = r.u32(32 + p * 4);
        // at never exceeds total, so the subtraction cannot wrap. One count too large drops the
        // whole record, including the polygons already read.
        if (n > total - at)
            return {};
        QPolygonF polygon;
        polygon.reserve(qsizetype(n));
        for (std::uint64_t i = 0; i < n; ++i, ++at)
            polygon.append(small ? point16At(r, first + at * 4) : pointAt(r, first + at * 8));
        result.push_back(std::move(polygon));
    }
    return result;
}

QTransform xformAt(const RecordView& r, std::size_t at)
{
    // Both sides use the order m11, m12, m21, m22, dx, dy, so the six floats go over without
    // rearranging.
    return QTransform(r.f32(at), r.f32(at + 4), r.f32(at + 8), r.f32(at + 12), r.f32(at + 16), r.f32(at + 20));
}

// The rectangles of the region data (a 32-byte header, then left, top, right, bottom each) at `at`;
// none when they do not lie inside the record or are too many.
std::optional<gdi::Rects> regionAt(const RecordView& r, std::size_t at)
{
    const std::uint64_t count = r.u32(at + 8);
    // A region with no rectangles gives an empty list, which callers can tell from the nullopt of
    // an unreadable one.
    if (count > kMaxRegionRects || !r.has(at + 32, count * 16))
        return std::nullopt;
    gdi::Rects rects;
    rects.reserve(std::size_t(count));
    for (std::uint64_t i = 0; i < count; ++i)
        rects.push_back(rectAt(r, at + 32 + i * 16));
    return rects;
}

Object stockObject(std::uint32_t index)
{
    Object o;
    const auto brush = [&](QColor c) { o.kind = Object::Kind::Brush; o.brush.brush = QBrush(c); };
    const auto pen = [&](QColor c) { o.kind = Object::Kind::Pen; o.pen.colour = c; };
    // The flag is taken off to get the object's number. Numbers without a case, such as 9 and 15,
    // give an Object as it was constructed.
    switch (index & ~kStockObject) {
    case 0: brush(Qt::white); break;
    case 1: brush(QColor(192, 192, 192)); break;
    case 2: brush(QColor(128, 128, 128)); break;
    case 3: brush(QColor(64, 64, 64)); break;
    case 4: brush(Qt::black); break;
    case 5: o.kind = Object::Kind::Brush; o.brush.null = true; break;
    case 6: pen(Qt::white); break;
    case 7: pen(Qt::black); break;
    case 8: o.kind = Object::Kind::Pen; o.pen.null = true; break;
    case 10: case 11: case 12: case 13: case 14: case 16: case 17:
        o.kind = Object::Kind::Font;
        // A negative height asks for the height of the characters without the internal leading, as
        // in GDI.
        o.font.height = -12;
        // Compared with the flag still set, since index was not changed above. 10, 11 and 16 are
        // the fixed-pitch fonts; the others leave the face empty.
        o.font.face = index == (kStockObject | 10) || index == (kStockObject | 11) || index == (kStockObject | 16)
                          ? QStringLiteral("monospace") : QString();
        break;
    // 18 and 19 are the brush and pen whose colour the device context sets; they get its initial
    // colours, white and black.
    case 18: brush(Qt::white); break;
    case 19: pen(Qt::black); break;
    default: break;
    }
    return o;
}

QBrush hatchBrush(std::uint32_t hatch, QColor colour)
{
    // The order is that of GDI's hatch numbers, so the number is the index. A number past the
    // table gives a solid brush.
    static const Qt::BrushStyle styles[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                            Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(colour, hatch < 6 ? styles[hatch] : Qt::SolidPattern);
}

// Holds what lasts from record to record beyond the drawing state: the objects the file created,
// by number. The context is only referred to, so it must outlive the player.
class EmfPlayer {
public:
    EmfPlayer(Context& dc) : dc_(dc) {}
    void play(const QByteArray& bytes, const std::stop_token& stop);

private:
    void record(std::uint32_t type, const RecordView& r);
    void store(std::uint32_t index, Object object)
    {
        // The limit keeps a file from growing the map without end; an object beyond it is dropped,
        // and selecting it later finds nothing. A number in use is overwritten.
        if (index < std::uint32_t(kMaxMetafileObjects))
            objects_[index] = std::move(object);
    }
    const Object* object(std::uint32_t index)
    {
        if (index & kStockObject) {
            // The stock object is built anew in stock_, so a pointer returned earlier for another
            // stock object now shows this one. Callers use the result at once and do not keep it.
            stock_ = stockObject(index);
            return &stock_;
        }
        const auto found = objects_.find(index);
        return found != objects_.end() ? &found->second : nullptr;
    }
    void region(std::uint32_t type, const RecordView& r);
    void blt(const RecordView& r, bool stretch, std::uint32_t ropMask = 0xFFFFFFFF);
    void parallelogramBlt(const RecordView& r);
    void text(const RecordView& r, bool wide);
    void clipRegion(const RecordView& r);

    Context& dc_;
    std::map<std::uint32_t, Object> objects_;
    Object stock_;
};

void EmfPlayer::play(const QByteArray& bytes, const std::stop_token& stop)
{
    const char* data = bytes.constData();
    const std::size_t size = std::size_t(bytes.size());
    std::size_t at = 0;
    // at grows only by lengths that fit, so size - at cannot wrap. The stop request is looked at
    // between records, so the record being drawn is finished first.
    while (size - at >= 8 && !stop.stop_requested()) {
        const RecordView head(data + at, size - at);
        const std::uint32_t type = head.u32(0), length = head.u32(4);
        // A length under 8 could hold the loop in place, and one past the end would read outside
        // the file. Playing ends there, and what was drawn before stays.
        if (length < 8 || length % 4 || length > size - at)
            return;
        const RecordView r(data + at, length);
        if (type == U_EMR_EOF)
            return;
        record(type, r);
        at += length;
    }
}

void EmfPlayer::record(std::uint32_t type, const RecordView& r)
{
    // Records this player does not draw are skipped without a look; the others must pass
    // libuemf's check of their counts and offsets against the record's size.
    if (!isPlayed(type) || !libuemf().U_emf_record_safe(r.data()))
        return;
    gdi::State& s = dc_.state();
    switch (type) {
    // The 16-bit twins differ only in reading points of 4 bytes instead of 8. The ...TO records
    // pass true as the last argument, as they go on from the current position.
    case U_EMR_POLYBEZIER: dc_.polyBezier(points(r, false), false); break;
    case U_EMR_POLYBEZIER16: dc_.polyBezier(points(r, true), false); break;
    case U_EMR_POLYBEZIERTO: dc_.polyBezier(points(r, false), true); break;
    case U_EMR_POLYBEZIERTO16: dc_.polyBezier(points(r, true), true); break;
    case U_EMR_POLYGON: dc_.polygon(points(r, false)); break;
    case U_EMR_POLYGON16: dc_.polygon(points(r, true)); break;
    case U_EMR_POLYLINE: dc_.polyline(points(r, false), false); break;
    case U_EMR_POLYLINE16: dc_.polyline(points(r, true), false); break;
    case U_EMR_POLYLINETO: dc_.polyline(points(r, false), true); break;
    case U_EMR_POLYLINETO16: dc_.polyline(points(r, true), true); break;
    case U_EMR_POLYPOLYLINE: dc_.polyPolygon(polyPoints(r, false), false); break;
    case U_EMR_POLYPOLYLINE16: dc_.polyPolygon(polyPoints(r, true), false); break;
    case U_EMR_POLYPOLYGON: dc_.polyPolygon(polyPoints(r, false), true); break;
    case U_EMR_POLYPOLYGON16: dc_.polyPolygon(polyPoints(r, true), true); break;
    case U_EMR_SETWINDOWEXTEX: dc_.setWindowExt(QSizeF(r.i32(8), r.i32(12))); break;
    case U_EMR_SETWINDOWORGEX: dc_.setWindowOrg(pointAt(r, 8)); break;
    case U_EMR_SETVIEWPORTEXTEX: dc_.setViewportExt(QSizeF(r.i32(8), r.i32(12))); break;
    case U_EMR_SETVIEWPORTORGEX: dc_.setViewportOrg(pointAt(r, 8)); break;
    case U_EMR_SCALEVIEWPORTEXTEX: dc_.scaleViewportExt(r.i32(8), r.i32(12), r.i32(16), r.i32(20)); break;
    case U_EMR_SCALEWINDOWEXTEX: dc_.scaleWindowExt(r.i32(8), r.i32(12), r.i32(16), r.i32(20)); break;
    case U_EMR_SETPIXELV: dc_.setPixel(pointAt(r, 8), gdi::colourRef(r.u32(16))); break;
    // Capped before the cast so that a huge value cannot turn into a negative int.
    case U_EMR_SETMAPMODE: dc_.setMapMode(int(std::min<std::uint32_t>(r.u32(8), 0xFFFF))); break;
    case U_EMR_SETBKMODE: s.opaqueBackground = r.u32(8) == U_OPAQUE; break;
    case U_EMR_SETPOLYFILLMODE: s.fillRule = r.u32(8) == U_WINDING ? Qt::WindingFill : Qt::OddEvenFill; break;
    case U_EMR_SETTEXTALIGN: s.textAlign = r.u32(8); break;
    case U_EMR_SETTEXTCOLOR: s.textColour = gdi::colourRef(r.u32(8)); break;
    case U_EMR_SETBKCOLOR: s.backgroundColour = gdi::colourRef(r.u32(8)); break;
    case U_EMR_SETARCDIRECTION: s.clockwiseArcs = r.u32(8) == U_AD_CLOCKWISE; break;
    case U_EMR_MOVETOEX: dc_.moveTo(pointAt(r, 8)); break;
    case U_EMR_LINETO: dc_.lineTo(pointAt(r, 8)); break;
    case U_EMR_OFFSETCLIPRGN: dc_.offsetClip(pointAt(r, 8)); break;
    case U_EMR_EXCLUDECLIPRECT: dc_.excludeClip(rectAt(r, 8)); break;
    case U_EMR_INTERSECTCLIPRECT: dc_.intersectClip(rectAt(r, 8)); break;
    case U_EMR_SAVEDC: dc_.saveDc(); break;
    case U_EMR_RESTOREDC: dc_.restoreDc(r.i32(8)); break;
    case U_EMR_SETWORLDTRANSFORM: s.world = xformAt(r, 8); break;
    case U_EMR_MODIFYWORLDTRANSFORM: {
        const QTransform x = xformAt(r, 8);
        switch (r.u32(32)) {
        case U_MWT_IDENTITY: s.world = QTransform(); break;
        // Qt multiplies row vectors as GDI does, so x * world applies x first and the old
        // transform after it. The right multiplication is the reverse, and swapping the two would
        // misplace each rotated or scaled part.
        case U_MWT_LEFTMULTIPLY: s.world = x * s.world; break;
        case U_MWT_RIGHTMULTIPLY: s.world = s.world * x; break;
        case kMwtSet: s.world = x; break;
        default: break;
        }
        break;
    }
    case U_EMR_SELECTOBJECT:
        // A number never stored, or already deleted, finds nothing and leaves the current
        // selection as it is.
        if (const Object* selected = object(r.u32(8)))
            dc_.select(*selected);
        break;
    // Erasing a number that is not in the map does nothing, so a repeated delete has no effect.
    case U_EMR_DELETEOBJECT: objects_.erase(r.u32(8)); break;
    case U_EMR_CREATEPEN: {
        Object o;
        o.kind = Object::Kind::Pen;
        o.pen.style = r.u32(12) & 0xF;
        o.pen.null = o.pen.style == U_PS_NULL;
        // The width is stored as a point, of which only the x part at 16 counts; the colour
        // therefore follows at 24.
        o.pen.width = r.i32(16);
        o.pen.colour = gdi::colourRef(r.u32(24));
        store(r.u32(8), o);
        break;
    }
    case U_EMR_EXTCREATEPEN: {
        Object o;
        o.kind = Object::Kind::Pen;
        // Kept whole, unlike in the plain pen above, because the bits over the low four carry the
        // pen's type, caps and joins.
        o.pen.style = r.u32(28);
        // The pen draws nothing if its line style says so or if the brush it paints with is empty.
        o.pen.null = (o.pen.style & 0xF) == U_PS_NULL || r.u32(36) == U_BS_NULL;
        // A cosmetic pen (type bits zero) is one pixel wide whatever its width says.
        o.pen.width = (o.pen.style & 0xF0000) ? double(r.u32(32)) : 0.0;
        o.pen.colour = gdi::colourRef(r.u32(40));
        store(r.u32(8), o);
        break;
    }
    case U_EMR_CREATEBRUSHINDIRECT: {
        Object o;
        o.kind = Object::Kind::Brush;
        const std::uint32_t style = r.u32(12);
        const QColor colour = gdi::colourRef(r.u32(16));
        o.brush.null = style == U_BS_NULL;
        // The hatch number at 20 matters only for the hatched style; each other style falls back
        // to the plain colour.
        o.brush.brush = style == U_BS_HATCHED ? hatchBrush(r.u32(20), colour) : QBrush(colour);
        store(r.u32(8), o);
        break;
    }
    case U_EMR_CREATEMONOBRUSH:
    case U_EMR_CREATEDIBPATTERNBRUSHPT: {
        Object o;
        o.kind = Object::Kind::Brush;
        // The four numbers are the offset and size of the bitmap's header and then of its bits,
        // counted from the record's start.
        const QImage pattern = decodeDib(r, r.u32(16), r.u32(20), r.u32(24), r.u32(28));
        // A pattern that cannot be decoded becomes plain gray, so the shapes it fills still show.
        o.brush.brush = pattern.isNull() ? QBrush(Qt::gray) : QBrush(pattern);
        store(r.u32(8), o);
        break;
    }
    case U_EMR_EXTCREATEFONTINDIRECTW: {
        Object o;
        o.kind = Object::Kind::Font;
        // The font description starts at 12, so its face name, 28 bytes in, is read from 40.
        o.font.height = r.i32(12);
        o.font.escapement = r.i32(20);
        o.font.weight = r.i32(28);
        o.font.italic = r.get<std::uint8_t>(32);
        o.font.underline = r.get<std::uint8_t>(33);
        o.font.strikeOut = r.get<std::uint8_t>(34);
        // The name has a fixed room and may fill it without a closing zero, so both the room and a
        // zero end the loop.
        for (int i = 0; i < U_LF_FACESIZE; ++i) {
            const char16_t c = char16_t(r.u16(40 + 2 * i));
            if (!c)
                break;
            o.font.face.append(QChar(c));
        }
        store(r.u32(8), o);
        break;
    }
    case U_EMR_ANGLEARC: {
        const QPointF centre = pointAt(r, 8);
        const double radius = r.u32(16), start = r.f32(20), sweep = r.f32(24);
        // Angles that are infinite or not a number would spoil the path's points, so the record is
        // skipped and the position stays.
        if (!std::isfinite(start) || !std::isfinite(sweep))
            break;
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        QPainterPath path(dc_.state().position);
        QPainterPath arc;
        arc.arcMoveTo(box, start);
        // The line joins the old current position to the arc's first point, which the separate arc
        // path was made to find.
        path.lineTo(arc.currentPosition());
        // The remainder keeps the sign and bounds the sweep to ten turns: 7290 degrees become 90,
        // while -400 stays as it is.
        path.arcTo(box, start, std::fmod(sweep, 3600.0));
        // Set to the arc's end so that a following line starts there. The path above had to be
        // begun with the old position first.
        dc_.state().position = path.currentPosition();
        dc_.shape(path, false, true);
        break;
    }
    case U_EMR_ELLIPSE: dc_.ellipse(rectAt(r, 8)); break;
    case U_EMR_RECTANGLE: dc_.rectangle(rectAt(r, 8)); break;
    case U_EMR_ROUNDRECT: dc_.roundRect(rectAt(r, 8), QSizeF(r.i32(24), r.i32(28))); break;
    case U_EMR_ARC: dc_.arc(rectAt(r, 8), pointAt(r, 24), pointAt(r, 32), Context::ArcKind::Arc); break;
    case U_EMR_ARCTO: dc_.arc(rectAt(r, 8), pointAt(r, 24), pointAt(r, 32), Context::ArcKind::ArcTo); break;
    case U_EMR_CHORD: dc_.arc(rectAt(r, 8), pointAt(r, 24), pointAt(r, 32), Context::ArcKind::Chord); break;
    case U_EMR_PIE: dc_.arc(rectAt(r, 8), pointAt(r, 24), pointAt(r, 32), Context::ArcKind::Pie); break;
    case U_EMR_BEGINPATH: dc_.beginPath(); break;
    case U_EMR_ENDPATH: dc_.endPath(); break;
    case U_EMR_CLOSEFIGURE: dc_.closeFigure(); break;
    case U_EMR_ABORTPATH: dc_.abortPath(); break;
    case U_EMR_FILLPATH: dc_.fillPath(); break;
    case U_EMR_STROKEPATH: dc_.strokePath(); break;
    case U_EMR_STROKEANDFILLPATH: dc_.strokeAndFillPath(); break;
    case U_EMR_SELECTCLIPPATH:
        // Only 1 to 5 are clip modes, so the number is checked before it is cast to the
        // enumeration.
        if (r.u32(8) >= 1 && r.u32(8) <= 5)
            dc_.selectClipPath(gdi::ClipMode(r.u32(8)));
        break;
    case U_EMR_EXTSELECTCLIPRGN: clipRegion(r); break;
    case U_EMR_FILLRGN:
    case U_EMR_FRAMERGN:
    case U_EMR_INVERTRGN:
    case U_EMR_PAINTRGN:
        region(type, r);
        break;
    case U_EMR_BITBLT: blt(r, false); break;
    case U_EMR_STRETCHBLT: blt(r, true); break;
    // The mask of a masked copy is not applied: the source is copied whole, with the foreground
    // operation in the low three bytes of the four-part one.
    case U_EMR_MASKBLT: blt(r, false, 0x00FFFFFF); break;
    case U_EMR_PLGBLT: parallelogramBlt(r); break;
    case U_EMR_STRETCHDIBITS: {
        const QImage image = decodeDib(r, r.u32(48), r.u32(52), r.u32(56), r.u32(60));
        // The destination's size stands at the record's end, at 72, apart from its corner at 24;
        // the size at 40 is the source's.
        const QRectF destination(pointAt(r, 24), QSizeF(r.i32(72), r.i32(76)));
        dc_.image(destination, image, QRectF(pointAt(r, 32), QSizeF(r.i32(40), r.i32(44))), r.u32(68));
        break;
    }
    case U_EMR_SETDIBITSTODEVICE: {
        const QImage image = decodeDib(r, r.u32(48), r.u32(52), r.u32(56), r.u32(60));
        // This record copies without scaling: one size serves source and destination. It has no
        // raster operation of its own either, so the plain copy is passed.
        const QSizeF size(r.i32(40), r.i32(44));
        dc_.image(QRectF(pointAt(r, 24), size), image, QRectF(pointAt(r, 32), size), 0x00CC0020);
        break;
    }
    case U_EMR_EXTTEXTOUTA: text(r, false); break;
    case U_EMR_EXTTEXTOUTW: text(r, true); break;
    default: break;  // palettes, colour management, EMF+ comments and the rest draw nothing here
    }
}

void EmfPlayer::region(std::uint32_t type, const RecordView& r)
{
    // The offset depends on what precedes the region: a fill has a brush number at 28, a frame has
    // that and an 8-byte stroke size, the other two nothing.
    const std::size_t at = type == U_EMR_FILLRGN ? 32 : type == U_EMR_FRAMERGN ? 40 : 28;
    const auto rects = regionAt(r, at);
    if (!rects)
        return;
    // Inverting and painting are dealt with before the brush is looked up, because in their
    // records the bytes at 28 already belong to the region.
    if (type == U_EMR_INVERTRGN) {
        dc_.invertRegion(*rects);
        return;
    }
    if (type == U_EMR_PAINTRGN) {
        // Painting uses the brush selected at this moment, while a fill or a frame names its own.
        dc_.fillRegion(*rects, dc_.state().brush);
        return;
    }
    const Object* brush = object(r.u32(28));
    // The number may name a pen or a font, whose brush member would mean nothing, so the kind is
    // checked as well.
    if (!brush || brush->kind != Object::Kind::Brush)
        return;
    if (type == U_EMR_FILLRGN)
        dc_.fillRegion(*rects, brush->brush);
    else
        dc_.frameRegion(*rects, brush->brush, QSizeF(r.i32(32), r.i32(36)));
}

void EmfPlayer::blt(const RecordView& r, bool stretch, std::uint32_t ropMask)
{
    const QRectF destination(pointAt(r, 24), QSizeF(r.i32(32), r.i32(36)));
    // For a masked copy the mask takes off the top byte, the operation for the background:
    // 0xAACC0020 becomes 0x00CC0020. The default mask changes nothing.
    const std::uint32_t rop = r.u32(40) & ropMask;
    if (r.u32(88) == 0) {  // no source bitmap: the brush paints the rectangle
        dc_.patternBlt(destination, rop);
        return;
    }
    const QImage image = decodeDib(r, r.u32(84), r.u32(88), r.u32(92), r.u32(96));
    // Without stretching the record has no source size, and the bytes at 100 mean something else
    // or are not there, so the destination's size is taken.
    const QSizeF sourceSize = stretch ? QSizeF(r.i32(100), r.i32(104)) : destination.size();
    dc_.image(destination, image, QRectF(pointAt(r, 44), sourceSize), rop);
}

// A copy of the source rectangle into a parallelogram; its mask, as with a masked copy, is not applied.
void EmfPlayer::parallelogramBlt(const RecordView& r)
{
    const QImage image = decodeDib(r, r.u32(96), r.u32(100), r.u32(104), r.u32(108));
    const QRectF source(pointAt(r, 48), QSizeF(r.i32(56), r.i32(60)));
    // The three points are where the source's top left, top right and bottom left corners land;
    // the fourth corner follows from them.
    dc_.image(pointAt(r, 24), pointAt(r, 32), pointAt(r, 40), image, source, 0x00CC0020);
}

void EmfPlayer::text(const RecordView& r, bool wide)
{
    constexpr std::size_t kText = 36;
    const QPointF reference = pointAt(r, kText);
    const std::uint64_t count = r.u32(kText + 8);
    const std::uint64_t stringOffset = r.u32(kText + 12);
    const std::uint32_t options = r.u32(kText + 16);
    std::optional<QRectF> box;
    // The offset of the advances moves with the rectangle: it stands at 56 without one and at 72
    // with its 16 bytes in front.
    std::size_t dxField = kText + 20;
    if (!(options & kEtoNoRect)) {
        box = rectAt(r, kText + 20);
        dxField += 16;
    }
    if (options & kEtoGlyphIndex)
        return;  // glyph numbers of a font we do not have
    // Checked before the string is reserved, so a false count cannot ask for more memory than the
    // record justifies.
    if (!r.has(stringOffset, count * (wide ? 2 : 1)))
        return;
    QString string;
    string.reserve(qsizetype(count));
    // A single byte becomes the character of the same number, so 0xE9 gives U+00E9; no code page
    // is applied.
    for (std::uint64_t i = 0; i < count; ++i)
        string.append(wide ? QChar(char16_t(r.u16(stringOffset + 2 * i))) : QChar(r.get<std::uint8_t>(stringOffset + i)));
    std::vector<double> advances;
    const std::uint64_t dx = r.u32(dxField);
    // With this option each character has a pair of advances, across and down. The step passes
    // over the second, so only the one across is used.
    const std::uint64_t step = options & kEtoPdy ? 8 : 4;
    // Missing or unreadable advances leave the list empty, and the text is drawn all the same.
    if (dx && r.has(dx, count * step)) {
        advances.reserve(std::size_t(count));
        for (std::uint64_t i = 0; i < count; ++i)
            advances.push_back(r.i32(dx + i * step));
    }
    dc_.text(reference, string, advances, options, box);
}

void EmfPlayer::clipRegion(const RecordView& r)
{
    const std::uint32_t mode = r.u32(12);
    if (mode < 1 || mode > 5)
        return;
    // The region's size is at 8 and its rectangle count at 24. If either is 0 there is no region,
    // which the context is told by nullopt; a region that is there but cannot be read leaves the
    // clip untouched.
    if (r.u32(8) == 0 || r.u32(16 + 8) == 0) {
        dc_.clipToDeviceRegion(std::nullopt, gdi::ClipMode(mode));
        return;
    }
    if (const auto rects = regionAt(r, 16))
        dc_.clipToDeviceRegion(*rects, gdi::ClipMode(mode));
}

} // namespace

std::optional<QSize> emfNaturalSize(const QByteArray& bytes)
{
    const auto header = readHeader(bytes);
    if (!header)
        return std::nullopt;
    // 2540 hundredths of a millimetre make an inch, so that many give 96 pixels; a width of 210 mm
    // is 21000 * 96 / 2540, rounded to 794.
    const auto pixels = [](long long hundredthsOfMm) { return int(std::llround(hundredthsOfMm * 96.0 / 2540.0)); };
    // Subtracted in 64 bits, as two 32-bit corners far apart would overflow an int.
    const long long w = (long long)header->frame.right() - header->frame.left();
    const long long h = (long long)header->frame.bottom() - header->frame.top();
    const QSize size(pixels(w), pixels(h));
    // A side may be 65536 pixels at most. A frame turned inside out, or too thin for half a pixel,
    // gives no size.
    if (size.width() <= 0 || size.height() <= 0 || size.width() > 1 << 16 || size.height() > 1 << 16)
        return std::nullopt;
    return size;
}

void playEmf(const QByteArray& bytes, QPainter& painter, const QRectF& target, const std::stop_token& stop)
{
    const auto header = readHeader(bytes);
    // An empty device or millimetre size would make the divisions below meaningless, so nothing is
    // drawn.
    if (!header || header->device.isEmpty() || header->millimetres.isEmpty())
        return;
    // The frame in reference device pixels is what lands on the target.
    const double pxPerMmX = double(header->device.width()) / header->millimetres.width();
    const double pxPerMmY = double(header->device.height()) / header->millimetres.height();
    // Hundredths of a millimetre become device pixels. With 1920 pixels on 480 mm there are 4 to
    // the millimetre, so a frame 10000 wide, 100 mm, is 400 pixels.
    const QRectF frame(header->frame.left() * pxPerMmX / 100, header->frame.top() * pxPerMmY / 100,
                       ((long long)header->frame.right() - header->frame.left()) * pxPerMmX / 100,
                       ((long long)header->frame.bottom() - header->frame.top()) * pxPerMmY / 100);
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    const double sx = target.width() / frame.width(), sy = target.height() / frame.height();
    // Scales, then shifts so that the frame's corner meets the target's. With sx 2, a frame
    // starting at 100 and a target at 10, the shift is 10 - 200 = -190, and 100 * 2 - 190 is 10.
    const QTransform deviceToTarget(sx, 0, 0, sy, target.left() - frame.left() * sx, target.top() - frame.top() * sy);
    // Lives until play returns, as the player holds only a reference to it.
    Context dc(painter, target, deviceToTarget, gdi::Device{QSizeF(header->device), QSizeF(header->millimetres)});
    EmfPlayer(dc).play(bytes, stop);
}

} // namespace platform::picture
