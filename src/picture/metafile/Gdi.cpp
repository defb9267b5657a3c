/*
 * Carries out GDI-style drawing calls on a QPainter, keeping a device context's mapping, tools,
 * clip and current position in state_. Logical coordinates go through logicalToTarget() into
 * target space, and drawing then happens under base_, the transform the painter had at
 * construction. Outlines and fills meet in paint(), unless a path is open, when their geometry is
 * collected in path_ in target coordinates until a fill, stroke or clip call uses it up. Clip
 * changes end in applyClip(), which holds the painter within bounds_. The constructor saves the
 * painter and the destructor restores it, so the painter must outlive the context.
 */
#include "picture/metafile/Gdi.h"

#include "picture/Limits.h"

#include <QFontMetricsF>
#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::picture::gdi {

namespace {

// Centre (6) contains the bit of right (2), and baseline (24) that of bottom (8). text() therefore
// compares the full value of centre and baseline before it tests the single bits.
constexpr std::uint32_t kTaUpdateCp = 1, kTaRight = 2, kTaCenter = 6, kTaBottom = 8, kTaBaseline = 24;
constexpr std::uint32_t kEtoOpaque = 2, kEtoClipped = 4;
// Matched by exact value. A code without a case is drawn as a plain source-over copy by
// drawImage() and draws nothing in patternBlt().
constexpr std::uint32_t kSrcCopy = 0x00CC0020, kSrcAnd = 0x008800C6, kSrcPaint = 0x00EE0086,
                        kSrcInvert = 0x00660046, kNotSrcCopy = 0x00330008, kPatCopy = 0x00F00021,
                        kBlackness = 0x00000042, kWhiteness = 0x00FF0062;
// A font's cell height is about this many times its character height in common typefaces.
constexpr double kCellToEm = 1.15;
// In logical units, for a font whose height is 0.
constexpr double kDefaultFontHeight = 12;

// Rejects NaN and infinity, and also magnitudes above 1e12, in the six affine elements.
bool finite(const QTransform& t)
{
    for (double v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()}) {
        if (!std::isfinite(v) || std::abs(v) > 1e12)
            return false;
    }
    return true;
}

// The square root of the area scale, since a QPen has one width for both axes: scales of 2 and 8
// give 4.
double scaleOf(const QTransform& t) { return std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21())); }

// Qt's arc angle of point p on the ellipse in box: the radial line through p, in the ellipse's own parameter.
double arcAngle(const QRectF& box, QPointF p)
{
    const QPointF c = box.center();
    // A flat box would divide by zero; the tiny floor keeps the quotients finite.
    const double w = std::max(box.width() / 2, 1e-9), h = std::max(box.height() / 2, 1e-9);
    // The y term is negated because y grows downwards while Qt's angles run counterclockwise. In a
    // box from (0, 0) to (100, 50), the point (50, 0) gives atan2(1, 0), or 90 degrees.
    return std::atan2(-(p.y() - c.y()) / h, (p.x() - c.x()) / w) * 180 / std::numbers::pi;
}

// Beyond this many pixels from the target nothing is visible, and integer conversions would overflow.
constexpr double kFarAway = 1e6;

bool farAway(const QRectF& r)
{
    // Written as a negated "all inside" test so that a NaN edge, which fails every comparison,
    // counts as far away.
    return !(r.left() > -kFarAway && r.top() > -kFarAway && r.right() < kFarAway && r.bottom() < kFarAway);
}

// Cuts to a square of half kFarAway on each side of the origin, so the result passes farAway().
// Intersecting treats a path as an area, which suits fills and clips but not outlines.
QPainterPath nearPart(const QPainterPath& target)
{
    if (!farAway(target.controlPointRect()))
        return target;
    QPainterPath window;
    window.addRect(QRectF(-kFarAway / 2, -kFarAway / 2, kFarAway, kFarAway));
    return target.intersected(window);
}

// The part of a clip shape that can matter: inside the drawing bounds. Converting only that part
// keeps the scan conversion as small as the target, however large the shape.
QRegion regionOf(const QPainterPath& target, const QRect& bounds)
{
    // The two-pixel margin puts the edges made by the cut outside the bounds, where rounding to
    // whole pixels can't shift a visible edge.
    const QRectF window = QRectF(bounds).adjusted(-2, -2, 2, 2);
    QPainterPath near = target;
    if (!window.contains(target.controlPointRect())) {
        QPainterPath windowPath;
        windowPath.addRect(window);
        near = farAway(target.controlPointRect()) ? nearPart(target).intersected(windowPath)
                                                  : target.intersected(windowPath);
    }
    // An empty region means that no pixel is covered: combined with And or Copy it hides
    // everything, with Diff it changes nothing.
    if (near.isEmpty() || farAway(near.controlPointRect()))
        return {};
    // The curves are flattened and the corners rounded to whole pixels here, so clip edges are not
    // antialiased.
    return QRegion(near.toFillPolygon().toPolygon(), near.fillRule());
}

} // namespace

// Red sits in the lowest byte and the top byte is ignored: 0x00FF8000 becomes red 0, green 128,
// blue 255.
QColor colourRef(std::uint32_t value)
{
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

Context::Context(QPainter& painter, const QRectF& target, const QTransform& deviceToTarget, const Device& device)
    : painter_(painter), base_(painter.transform()), deviceToTarget_(deviceToTarget), device_(device)
{
    painter_.save();
    // Rounds outwards, so pixels the target covers only in part can still be drawn.
    bounds_ = QRegion(target.toAlignedRect());
    // applyClip() replaces the painter's clip, so a clip set by the caller has to be folded into
    // bounds_ before that call.
    if (painter_.hasClipping())
        bounds_ &= painter_.clipRegion();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    applyClip();
}

// Pairs with the save() in the constructor and gives the caller back its clip, transform and
// hints.
Context::~Context() { painter_.restore(); }

// Qt applies the left factor first: world, then page, then device to target. The page step puts
// the window origin on the viewport origin: with window extent 200 and origin 50, viewport extent
// 100 and origin 10, the scale is 0.5 and the shift 10 - 25 = -15, so logical 50 lands on 25 - 15
// = 10.
QTransform Context::logicalToTarget() const
{
    const State& s = state_;
    const double sx = s.windowExt.width() ? s.viewportExt.width() / s.windowExt.width() : 1;
    const double sy = s.windowExt.height() ? s.viewportExt.height() / s.windowExt.height() : 1;
    const QTransform page(sx, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * sx,
                          s.viewportOrg.y() - s.windowOrg.y() * sy);
    const QTransform total = s.world * page * deviceToTarget_;
    // A transform that overflows collapses the drawing to nothing rather than to garbage.
    return finite(total) ? total : QTransform(0, 0, 0, 0, 0, 0);
}

void Context::setMapMode(int mode)
{
    State& s = state_;
    // Modes out of range are ignored. Choosing the current mode again leaves its extents alone
    // while extentsApply() holds; otherwise an isotropic mapping would fall back to its starting
    // extents.
    if (mode < Text || mode > Anisotropic || (mode == s.mapMode && extentsApply()))
        return;
    s.mapMode = mode;
    // Logical units per millimetre of the fixed modes; an isotropic mapping starts at low metric.
    const auto fixed = [&](double unitsPerMillimetre) {
        // The window spans the whole device in logical units and the viewport spans it in pixels.
        // For a device 320 mm and 1280 pixels wide, low metric gives 3200 units over 1280 pixels,
        // so 100 units (10 mm) cover 40 pixels.
        s.windowExt = device_.millimetres * unitsPerMillimetre;
        // The negative height makes y grow upwards, as these modes require.
        s.viewportExt = QSizeF(device_.pixels.width(), -device_.pixels.height());
    };
    switch (mode) {
    case Text: s.windowExt = s.viewportExt = QSizeF(1, 1); break;
    case LoMetric:
    case Isotropic: fixed(10); break;
    case HiMetric: fixed(100); break;
    // The English modes and twips count units per inch, hence the division by 25.4 mm.
    case LoEnglish: fixed(100 / 25.4); break;
    case HiEnglish: fixed(1000 / 25.4); break;
    case Twips: fixed(1440 / 25.4); break;
    default: break;  // anisotropic keeps the extents it finds
    }
}

// A zero extent is refused because the page scale divides by the window extent. Negative values
// are accepted and mirror the axis.
void Context::setWindowExt(QSizeF extent)
{
    if (!extentsApply() || extent.width() == 0 || extent.height() == 0)
        return;
    state_.windowExt = extent;
    fixIsotropic();
}

void Context::setViewportExt(QSizeF extent)
{
    if (!extentsApply() || extent.width() == 0 || extent.height() == 0)
        return;
    state_.viewportExt = extent;
    // In isotropic mode this may shrink one of the two extents just stored, so the viewport can
    // end up smaller than asked for.
    fixIsotropic();
}

void Context::scaleWindowExt(double xNum, double xDen, double yNum, double yDen)
{
    scaleExtent(state_.windowExt, xNum, xDen, yNum, yDen);
}

void Context::scaleViewportExt(double xNum, double xDen, double yNum, double yDen)
{
    scaleExtent(state_.viewportExt, xNum, xDen, yNum, yDen);
}

// An extent times num / den, rounded as the device interface rounds; left alone when a factor or
// the result is 0.
void Context::scaleExtent(QSizeF& extent, double xNum, double xDen, double yNum, double yDen)
{
    if (!extentsApply() || xNum == 0 || xDen == 0 || yNum == 0 || yDen == 0)
        return;
    // Multiplying first leaves a single rounding at the end: 300 * 1 / 2 gives 150, while 1 * 1 /
    // 3 rounds to 0 and is refused below.
    const QSizeF result(std::round(extent.width() * xNum / xDen), std::round(extent.height() * yNum / yDen));
    // Both axes change or neither does; a bad result on one leaves the other untouched too.
    if (result.width() == 0 || result.height() == 0 || !std::isfinite(result.width())
        || !std::isfinite(result.height()))
        return;
    extent = result;
    fixIsotropic();
}

// Makes a logical unit equally long on both axes by shrinking the viewport, never the window. With
// 1000 x 1000 pixels on 250 x 250 mm, a window of 100 x 100 and a viewport of 400 x 300, xDim is 1
// and yDim 0.75, so the viewport width drops to 300.
void Context::fixIsotropic()
{
    State& s = state_;
    if (s.mapMode != Isotropic || device_.pixels.isEmpty() || device_.millimetres.isEmpty())
        return;
    // Millimetres of the device per logical unit on each axis; the longer one is brought down.
    const double xDim = std::abs(s.viewportExt.width() * device_.millimetres.width()
                                 / (s.windowExt.width() * device_.pixels.width()));
    const double yDim = std::abs(s.viewportExt.height() * device_.millimetres.height()
                                 / (s.windowExt.height() * device_.pixels.height()));
    if (!std::isfinite(xDim) || !std::isfinite(yDim) || xDim == 0 || yDim == 0)
        return;
    // Rounds to a whole number but never to 0: a vanished extent becomes 1 with its old sign,
    // which keeps the axis direction and a usable scale.
    const auto shrink = [](double extent, double factor) {
        const double result = std::floor(extent * factor + 0.5);
        return result != 0 ? result : std::copysign(1.0, extent);
    };
    if (xDim > yDim)
        s.viewportExt.setWidth(shrink(s.viewportExt.width(), yDim / xDim));
    else
        s.viewportExt.setHeight(shrink(s.viewportExt.height(), xDim / yDim));
}

// Stores state_, clip included, but not the path under construction, which lies outside it. Saves
// beyond kMaxSaveDcDepth are ignored, which bounds the stack.
void Context::saveDc()
{
    if (int(saved_.size()) < kMaxSaveDcDepth)
        saved_.push_back(state_);
}

// A negative number counts back from the newest save, a positive one from the oldest, starting at
// 1. With three saves, -1 picks index 2 and 1 picks index 0; 0 or a number out of range does
// nothing.
void Context::restoreDc(int which)
{
    const long long depth = (long long)saved_.size();
    // The wider type keeps the arithmetic from overflowing at the limits of int.
    const long long index = which < 0 ? depth + which : (long long)which - 1;
    if (index < 0 || index >= depth)
        return;
    state_ = saved_[std::size_t(index)];
    // Drops the restored entry and all newer ones, so it has to come after the copy into state_.
    saved_.resize(std::size_t(index));
    // The painter still has the clip of the state just replaced.
    applyClip();
}

// Pens, brushes and fonts only change state_ and take effect at the next drawing call. A region
// changes the clip at once and is mapped with the transform in force now.
void Context::select(const Object& object)
{
    switch (object.kind) {
    case Object::Kind::Pen: state_.pen = object.pen; break;
    case Object::Kind::Brush: state_.brush = object.brush; break;
    case Object::Kind::Font: state_.font = object.font; break;
    case Object::Kind::Region: clipToRegion(object.region, ClipMode::Copy); break;  // as the clip region
    case Object::Kind::Other: break;
    }
}

QPen Context::pen(const QTransform& toTarget) const
{
    const PenSpec& chosen = state_.pen;
    QPen pen(chosen.colour);
    // Caps the width at a size that already covers the whole drawing: bounds of 800 x 600 allow 4
    // * 800 + 16 = 3216. A width of 0 or less becomes Qt's cosmetic pen, one pixel wide at any
    // scale.
    const double limit = 4.0 * std::max(bounds_.boundingRect().width(), bounds_.boundingRect().height()) + 16;
    pen.setWidthF(chosen.width <= 0 ? 0.0 : std::min(chosen.width * scaleOf(toTarget), limit));
    // The style word packs the line style in its low four bits, the cap in 0xF00 and the join in
    // 0xF000. The null style, 5, is handled in paint() and would come out solid here.
    switch (chosen.style & 0xF) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2:
    case 8: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    default: break;
    }
    switch (chosen.style & 0xF00) {
    case 0x100: pen.setCapStyle(Qt::SquareCap); break;
    case 0x200: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (chosen.style & 0xF000) {
    case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
    default: pen.setJoinStyle(Qt::RoundJoin); break;
    }
    return pen;
}

QFont Context::font(double pixelHeight) const
{
    const FontSpec& chosen = state_.font;
    QFont font;
    if (!chosen.face.isEmpty())
        font.setFamily(chosen.face);
    // Clamped before rounding, so an extreme height can't overflow the integer conversion and Qt
    // never gets a size of 0, which it rejects.
    font.setPixelSize(int(std::lround(std::clamp(pixelHeight, 1.0, 4000.0))));
    // A weight of 0 or less means unspecified and becomes normal, 400.
    font.setWeight(QFont::Weight(std::clamp(chosen.weight > 0 ? chosen.weight : 400, 100, 900)));
    font.setItalic(chosen.italic);
    font.setUnderline(chosen.underline);
    font.setStrikeOut(chosen.strikeOut);
    return font;
}

// Expects a path already in target coordinates. The fill goes first so that the outline lies on
// top of it.
void Context::paint(const QPainterPath& target, bool fill, bool stroke)
{
    // A far-reaching fill is cut to the visible neighbourhood; a far-reaching outline is left out.
    const bool far = farAway(target.controlPointRect());
    const QPainterPath near = far && fill ? nearPart(target) : target;
    // Leaves when there is only an outline to draw, or when the cut did not bring the fill into
    // range.
    if (far && (!fill || farAway(near.controlPointRect())))
        return;
    stroke = stroke && !far;
    painter_.setTransform(base_);
    // Qt uses the background colour and mode for the gaps of hatched brushes and dashed pens.
    painter_.setBackground(state_.backgroundColour);
    painter_.setBackgroundMode(state_.opaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    if (fill && !state_.brush.null)
        painter_.fillPath(near, state_.brush.brush);
    // The pen width follows the mapping at the time of stroking, even for a path recorded under
    // another one.
    if (stroke && !state_.pen.null && (state_.pen.style & 0xF) != 5)
        painter_.strokePath(target, pen(logicalToTarget()));
}

void Context::shape(const QPainterPath& logical, bool fill, bool stroke)
{
    QPainterPath target = logicalToTarget().map(logical);
    target.setFillRule(state_.fillRule);
    // Points are recorded after mapping, so a later change of the transform doesn't move what the
    // path already holds.
    if (inPath_) {
        path_.addPath(target);
        return;
    }
    paint(target, fill, stroke);
}

// Adds nothing to an open path. The next polyline or curve from the position sees that it differs
// from the end of the path and starts a new figure there.
void Context::moveTo(QPointF point) { state_.position = point; }

void Context::lineTo(QPointF point) { polyline(QPolygonF{point}, true); }

void Context::polyline(const QPolygonF& points, bool fromPosition)
{
    if (points.isEmpty())
        return;
    const QTransform t = logicalToTarget();
    QPolygonF line = points;
    if (fromPosition)
        line.prepend(state_.position);
    // The position moves on whether the line is painted or recorded. It has to follow the prepend
    // above, which needs the old one.
    if (fromPosition)
        state_.position = points.last();
    if (inPath_) {
        const QPointF start = t.map(line.first());
        // The line continues the current figure only if it starts exactly where the path ends.
        // Consecutive lineTo() calls thus form one figure that closeFigure() can close.
        if (!fromPosition || path_.elementCount() == 0 || path_.currentPosition() != start)
            path_.moveTo(start);
        for (qsizetype i = 1; i < line.size(); ++i)
            path_.lineTo(t.map(line[i]));
        return;
    }
    QPainterPath path;
    path.addPolygon(line);
    paint(t.map(path), false, true);
}

void Context::polyBezier(const QPolygonF& points, bool fromPosition)
{
    const QTransform t = logicalToTarget();
    QPolygonF curve = points;
    if (fromPosition)
        curve.prepend(state_.position);
    // One segment takes a start point and three more; anything shorter draws nothing and leaves
    // the position alone.
    if (curve.size() < 4)
        return;
    QPainterPath path(curve.first());
    qsizetype i = 1;
    // Points that don't fill a segment are dropped. Five points from the position make six in
    // curve: one segment uses 1 to 3, the loop ends with i = 4, and the position becomes curve[3].
    for (; i + 2 < curve.size(); i += 3)
        path.cubicTo(curve[i], curve[i + 1], curve[i + 2]);
    if (fromPosition)
        state_.position = curve[i - 1];
    const QPainterPath target = t.map(path);
    if (inPath_) {
        // Joins the curve to the open figure when the ends meet; addPath() would start a new
        // figure.
        if (fromPosition && path_.elementCount() > 0 && path_.currentPosition() == target.elementAt(0))
            path_.connectPath(target);
        else
            path_.addPath(target);
        return;
    }
    paint(target, false, true);
}

void Context::polygon(const QPolygonF& points)
{
    if (points.size() < 2)
        return;
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    shape(path, true, true);
}

void Context::polyPolygon(const std::vector<QPolygonF>& polygons, bool closed)
{
    // All figures share one path, so the fill rule decides how overlaps are filled and an inner
    // polygon can become a hole. Without closed they are outlines only.
    QPainterPath path;
    for (const QPolygonF& polygon : polygons) {
        if (polygon.size() < 2)
            continue;
        path.addPolygon(polygon);
        if (closed)
            path.closeSubpath();
    }
    shape(path, closed, true);
}

void Context::rectangle(const QRectF& box)
{
    QPainterPath path;
    path.addRect(box.normalized());
    shape(path, true, true);
}

void Context::roundRect(const QRectF& box, QSizeF corner)
{
    QPainterPath path;
    // The corner gives the full width and height of the rounding ellipse, while Qt takes radii: 20
    // x 10 becomes 10 and 5.
    path.addRoundedRect(box.normalized(), std::abs(corner.width()) / 2, std::abs(corner.height()) / 2);
    shape(path, true, true);
}

void Context::ellipse(const QRectF& box)
{
    QPainterPath path;
    path.addEllipse(box.normalized());
    shape(path, true, true);
}

void Context::arc(const QRectF& rawBox, QPointF start, QPointF end, ArcKind kind)
{
    const QRectF box = rawBox.normalized();
    const double from = arcAngle(box, start);
    double sweep = arcAngle(box, end) - from;
    // Brings the sweep into the range above 0 up to 360, counterclockwise. From 90 to 0 degrees
    // the difference is -90, so the sweep is 270.
    while (sweep <= 0)
        sweep += 360;
    while (sweep > 360)
        sweep -= 360;
    // Takes the other way round between the same points: 270 becomes -90.
    if (state_.clockwiseArcs)
        sweep -= 360;
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        // Starting at the centre makes arcTo() draw the first radius, and closing the figure draws
        // the second.
        path.moveTo(box.center());
        path.arcTo(box, from, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(box, from);
        if (kind == ArcKind::ArcTo) {
            // The probe with arcMoveTo() finds where the arc begins; the path is then rebuilt with
            // a line from the current position to that point.
            const QPointF arcStart = path.currentPosition();
            path = QPainterPath(state_.position);
            path.lineTo(arcStart);
        }
        path.arcTo(box, from, sweep);
        if (kind == ArcKind::Chord)
            path.closeSubpath();
    }
    // Still in logical units, as state_.position must be; shape() does the mapping afterwards.
    if (kind == ArcKind::ArcTo)
        state_.position = path.currentPosition();
    const bool closed = kind == ArcKind::Chord || kind == ArcKind::Pie;
    shape(path, closed, true);
}

void Context::setPixel(QPointF point, QColor colour)
{
    const QPointF p = logicalToTarget().map(point);
    if (farAway(QRectF(p, QSizeF(0, 0))))
        return;
    painter_.setTransform(base_);
    // Covers one unit square of target space whatever the logical scale, and is painted at once
    // even while a path is open.
    painter_.fillRect(QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1), colour);
}

void Context::text(QPointF reference, const QString& text, const std::vector<double>& advances,
                   std::uint32_t options, const std::optional<QRectF>& box)
{
    const QTransform t = logicalToTarget();
    const bool updatePosition = state_.textAlign & kTaUpdateCp;
    const QPointF anchor = t.map(updatePosition ? state_.position : reference);
    if (farAway(QRectF(anchor, QSizeF(0, 0))))
        return;
    // The lengths of the mapped unit vectors, so rotation or mirroring doesn't affect the text
    // size or the advances.
    const double xScale = std::hypot(t.m11(), t.m12());
    const double yScale = std::hypot(t.m21(), t.m22());
    const double height = state_.font.height;
    // A negative height is the character height itself, a positive one the cell height: -20 gives
    // 20, and 23 gives 23 / 1.15 = 20.
    const double em = height < 0 ? -height : (height > 0 ? height / kCellToEm : kDefaultFontHeight);
    const double pixels = em * yScale;

    painter_.save();
    painter_.setTransform(base_);
    // The box comes before the check for empty text, so an opaque box is filled even with no text
    // to draw. The clip lasts until the restore() below.
    if (box) {
        const QPainterPath mapped = t.map([&] { QPainterPath p; p.addRect(box->normalized()); return p; }());
        if (options & kEtoOpaque)
            painter_.fillPath(mapped, state_.backgroundColour);
        if (options & kEtoClipped)
            painter_.setClipPath(mapped, Qt::IntersectClip);
    }
    if (pixels < 0.5 || text.isEmpty()) {
        painter_.restore();
        return;
    }
    const QFont font = this->font(pixels);
    const QFontMetricsF metrics(font);
    double width = 0;
    if (advances.empty()) {
        width = metrics.horizontalAdvance(text);
    } else {
        // Advances are logical and the layout is in target units.
        for (double a : advances)
            width += a * xScale;
    }
    // The negated test also catches a NaN width from bad advances.
    if (!(std::abs(width) < kFarAway)) {
        painter_.restore();
        return;
    }
    // The offset from the anchor to the start of the baseline. Text 80 wide starts at -40 when
    // centred and at -80 when right-aligned; top alignment moves the baseline down by the ascent,
    // bottom alignment up by the descent.
    double x = 0, y = 0;
    if ((state_.textAlign & kTaCenter) == kTaCenter)
        x = -width / 2;
    else if (state_.textAlign & kTaRight)
        x = -width;
    if ((state_.textAlign & kTaBaseline) == kTaBaseline)
        y = 0;
    else if (state_.textAlign & kTaBottom)
        y = -metrics.descent();
    else
        y = metrics.ascent();

    // Moving to the anchor before rotating makes the alignment offsets turn with the text.
    // Escapement is in tenths of a degree counterclockwise and Qt rotates clockwise, so 900
    // becomes rotate(-90).
    painter_.translate(anchor);
    painter_.rotate(-(state_.font.escapement / 10.0));
    if (state_.opaqueBackground)
        painter_.fillRect(QRectF(x, y - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                          state_.backgroundColour);
    painter_.setFont(font);
    painter_.setPen(state_.textColour);
    if (advances.empty()) {
        painter_.drawText(QPointF(x, y), text);
    } else {
        double at = x;
        // Each character is placed by the given advances instead of the font's own, which keeps
        // the recorded spacing when another font is substituted. Characters beyond the list don't
        // move the pen.
        for (qsizetype i = 0; i < text.size(); ++i) {
            painter_.drawText(QPointF(at, y), QString(text[i]));
            if (std::size_t(i) < advances.size())
                at += advances[std::size_t(i)] * xScale;
        }
    }
    painter_.restore();
    // The width is in target units and the position is logical, hence the division, which the test
    // keeps from dividing by zero.
    if (updatePosition && xScale > 0)
        state_.position += QPointF(width / xScale, 0);
}

void Context::image(const QRectF& destination, const QImage& image, const QRectF& source, std::uint32_t rop)
{
    drawImage(QTransform(), destination, image, source, rop);
}

void Context::image(QPointF upperLeft, QPointF upperRight, QPointF lowerLeft, const QImage& image,
                    const QRectF& source, std::uint32_t rop)
{
    // The unit square onto the parallelogram.
    const QPointF across = upperRight - upperLeft, down = lowerLeft - upperLeft;
    // Sends (0, 0) to the upper left, (1, 0) to the upper right and (0, 1) to the lower left
    // corner; the fourth corner follows from these three.
    const QTransform placement(across.x(), across.y(), down.x(), down.y(), upperLeft.x(), upperLeft.y());
    drawImage(placement, QRectF(0, 0, 1, 1), image, source, rop);
}

void Context::drawImage(const QTransform& placement, const QRectF& destination, const QImage& image,
                        const QRectF& source, std::uint32_t rop)
{
    if (image.isNull())
        return;
    const QTransform toTarget = placement * logicalToTarget();
    if (!finite(toTarget))
        return;
    QImage picture = image;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    // Raster operations depend on the paint engine. Without them the three combining codes fall
    // back to drawing the image normally.
    const bool rasterOps = painter_.paintEngine() && painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    switch (rop) {
    case kSrcAnd: mode = rasterOps ? QPainter::RasterOp_SourceAndDestination : mode; break;
    case kSrcPaint: mode = rasterOps ? QPainter::RasterOp_SourceOrDestination : mode; break;
    case kSrcInvert: mode = rasterOps ? QPainter::RasterOp_SourceXorDestination : mode; break;
    // QImage shares its pixels until written to, so this detaches picture and leaves the caller's
    // image as it was.
    case kNotSrcCopy: picture.invertPixels(); break;
    default: break;
    }
    // Keeps the source within the image; a source that is empty or lies wholly outside stands for
    // the whole image.
    QRectF from = source.normalized() & QRectF(picture.rect());
    if (from.isEmpty())
        from = picture.rect();
    painter_.save();
    painter_.setTransform(toTarget * base_);
    painter_.setCompositionMode(mode);
    painter_.drawImage(destination, picture, from);
    painter_.restore();
}

QRegion Context::targetRegion(const Rects& logical) const
{
    QPainterPath path;
    // With winding fill, overlapping rectangles add up; the default odd-even rule would leave
    // holes where two of them overlap.
    path.setFillRule(Qt::WindingFill);
    for (const QRectF& rect : logical)
        path.addRect(rect.normalized());
    return regionOf(logicalToTarget().map(path), bounds_.boundingRect());
}

void Context::fillRegion(const Rects& logical, const BrushSpec& brush)
{
    if (brush.null)
        return;
    QPainterPath path;
    // The region is already in target pixels and cut to the bounds, so it is painted under base_
    // without further mapping.
    path.addRegion(targetRegion(logical));
    painter_.setTransform(base_);
    painter_.fillPath(path, brush.brush);
}

void Context::frameRegion(const Rects& logical, const BrushSpec& brush, QSizeF stroke)
{
    if (brush.null)
        return;
    const QTransform t = logicalToTarget();
    const QRegion region = targetRegion(logical);
    // At least one pixel, so a thin frame stays visible at small scales, and clamped before the
    // conversion to int.
    const auto pixels = [](double length) { return int(std::clamp(std::round(std::abs(length)), 1.0, kFarAway)); };
    const int w = pixels(stroke.width() * std::hypot(t.m11(), t.m12()));
    const int h = pixels(stroke.height() * std::hypot(t.m21(), t.m22()));
    // What stays inside when the region's edge moves in by the stroke on every side.
    const QRegion inner = region & region.translated(w, 0) & region.translated(-w, 0) & region.translated(0, h)
                          & region.translated(0, -h);
    QPainterPath path;
    // For a region from 0 to 10 with w = 2, the shifted copies share 2 to 8, which leaves a strip
    // two pixels wide at each side.
    path.addRegion(region - inner);
    painter_.setTransform(base_);
    painter_.fillPath(path, brush.brush);
}

void Context::invertRegion(const Rects& logical)
{
    // Without raster operations the fill below would paint solid black, so nothing is drawn.
    if (!painter_.paintEngine() || !painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        return;
    QPainterPath path;
    path.addRegion(targetRegion(logical));
    painter_.save();
    painter_.setTransform(base_);
    // This mode inverts what is already there and ignores the source colour, so the black brush is
    // arbitrary.
    painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter_.fillPath(path, Qt::black);
    painter_.restore();
}

void Context::patternBlt(const QRectF& destination, std::uint32_t rop)
{
    QPainterPath path;
    path.addRect(destination.normalized());
    const QPainterPath target = logicalToTarget().map(path);
    painter_.setTransform(base_);
    switch (rop) {
    // There is no source image here, so a source copy is treated like a pattern copy and uses the
    // current brush.
    case kPatCopy:
    case kSrcCopy:
        if (!state_.brush.null)
            painter_.fillPath(target, state_.brush.brush);
        break;
    case kBlackness: painter_.fillPath(target, Qt::black); break;
    case kWhiteness: painter_.fillPath(target, Qt::white); break;
    default: break;
    }
}

// Discards any earlier path, finished or not. From here on shape(), polyline() and polyBezier()
// record instead of painting, until endPath() or abortPath().
void Context::beginPath()
{
    inPath_ = true;
    havePath_ = false;
    path_ = QPainterPath();
}

void Context::endPath()
{
    if (!inPath_)
        return;
    inPath_ = false;
    // Fill, stroke and clip calls do nothing until this flag is set.
    havePath_ = true;
}

// Also the clean-up after a path has been used, so each finished path serves one fill, stroke or
// clip.
void Context::abortPath()
{
    inPath_ = false;
    havePath_ = false;
    path_ = QPainterPath();
}

void Context::closeFigure()
{
    if (inPath_)
        path_.closeSubpath();
}

void Context::fillPath()
{
    if (!havePath_)
        return;
    // The rule in force now applies, not the one at recording time. The path is already in target
    // coordinates and needs no mapping.
    path_.setFillRule(state_.fillRule);
    paint(path_, true, false);
    abortPath();
}

void Context::strokePath()
{
    if (!havePath_)
        return;
    paint(path_, false, true);
    abortPath();
}

void Context::strokeAndFillPath()
{
    if (!havePath_)
        return;
    path_.setFillRule(state_.fillRule);
    paint(path_, true, true);
    abortPath();
}

void Context::selectClipPath(ClipMode mode)
{
    if (!havePath_)
        return;
    path_.setFillRule(state_.fillRule);
    // The path is cut to the bounds before it becomes a region, and combined with the current clip
    // as mode says.
    combineClip(regionOf(path_, bounds_.boundingRect()), mode);
    abortPath();
}

void Context::intersectClip(const QRectF& logical)
{
    // Mapped as a path rather than a rectangle, so a rotated transform clips to the turned shape
    // and not to its bounding box.
    QPainterPath path;
    path.addRect(logical.normalized());
    combineClip(regionOf(logicalToTarget().map(path), bounds_.boundingRect()), ClipMode::And);
}

void Context::excludeClip(const QRectF& logical)
{
    QPainterPath path;
    path.addRect(logical.normalized());
    combineClip(regionOf(logicalToTarget().map(path), bounds_.boundingRect()), ClipMode::Diff);
}

void Context::clipToDeviceRegion(const std::optional<Rects>& device, ClipMode mode)
{
    // No region with Copy means no clip beyond the bounds; with another mode there is nothing to
    // combine.
    if (!device) {
        if (mode == ClipMode::Copy) {
            state_.clip.reset();
            applyClip();
        }
        return;
    }
    // Mapped and cut to the drawing bounds before any conversion to whole pixels: device
    // coordinates may lie near the integer limits.
    const QRectF window = QRectF(bounds_.boundingRect()).adjusted(-2, -2, 2, 2);
    QRegion target;
    for (const QRectF& rect : *device) {
        // Device coordinates skip the world and page transforms and need only the last step.
        const QRectF near = deviceToTarget_.mapRect(rect.normalized()) & window;
        if (!near.isEmpty())
            target += near.toAlignedRect();
    }
    // If no rectangle reaches the window, target is empty, and And or Copy then hides all drawing.
    combineClip(target, mode);
}

void Context::clipToRegion(const Rects& logical, ClipMode mode) { combineClip(targetRegion(logical), mode); }

void Context::offsetClip(QPointF logicalOffset)
{
    // Without a clip of its own the context is limited by bounds_ alone, which doesn't move.
    if (!state_.clip)
        return;
    const QTransform t = logicalToTarget();
    // Subtracting the mapped origin removes the translation. At scale 0.5 and shift (10, 10), an
    // offset of (20, 0) gives (20, 10) - (10, 10) = (10, 0).
    const QPointF offset = t.map(logicalOffset) - t.map(QPointF(0, 0));
    if (farAway(QRectF(offset, QSizeF(0, 0))))
        return;
    state_.clip->translate(offset.toPoint());
    applyClip();
}

void Context::combineClip(const QRegion& target, ClipMode mode)
{
    // Before a first clip is set, the whole drawing area stands in for it, so Diff cuts a hole in
    // the bounds.
    const QRegion current = state_.clip ? *state_.clip : bounds_;
    switch (mode) {
    case ClipMode::And: state_.clip = current & target; break;
    case ClipMode::Or: state_.clip = current | target; break;
    case ClipMode::Xor: state_.clip = current ^ target; break;
    case ClipMode::Diff: state_.clip = current - target; break;
    case ClipMode::Copy: state_.clip = target; break;
    }
    applyClip();
}

void Context::applyClip()
{
    // Qt reads a clip region in the painter's current coordinates, so base_ must be set first.
    painter_.setTransform(base_);
    // The stored clip may reach past the bounds, after an offset for example; intersecting here
    // keeps drawing inside them.
    painter_.setClipRegion(state_.clip ? (*state_.clip & bounds_) : bounds_);
}

} // namespace platform::picture::gdi
