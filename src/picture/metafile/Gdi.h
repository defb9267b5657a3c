#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>
#include <QTransform>

#include <optional>
#include <vector>

namespace platform::picture {

// The drawing state and the drawing operations that EMF and WMF records share, drawn with
// QPainter. Geometry comes in logical units and is mapped, as the Windows graphics device
// interface maps it, through the world transform and the window/viewport mapping to device
// units, then from the device frame of the picture onto the target rectangle.
namespace gdi {

struct PenSpec {
    bool null = false;
    std::uint32_t style = 0;  // PS_* style, end cap and join bits
    double width = 0;         // logical units; 0 draws one pixel wide
    QColor colour = Qt::black;
};

struct BrushSpec {
    bool null = false;
    QBrush brush{Qt::white};
};

struct FontSpec {
    double height = 0;        // logical units: negative is the character height, positive the cell height
    int escapement = 0;       // tenths of a degree, counter-clockwise
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    int charset = 0;          // how 8-bit text in this font reads
    QString face;
};

// A region as the rectangles it is made of, right and bottom edges outside.
using Rects = std::vector<QRectF>;

// What a metafile object slot holds.
struct Object {
    enum class Kind { Pen, Brush, Font, Region, Other } kind = Kind::Other;
    PenSpec pen;
    BrushSpec brush;
    FontSpec font;
    Rects region;  // logical units
};

enum MapMode { Text = 1, LoMetric, HiMetric, LoEnglish, HiEnglish, Twips, Isotropic, Anisotropic };

// The reference device a metafile was made for: its size in pixels and in millimetres. The fixed
// mapping modes and the aspect an isotropic mapping keeps are taken from it.
struct Device {
    QSizeF pixels;
    QSizeF millimetres;
};

struct State {
    int mapMode = Text;
    QPointF windowOrg, viewportOrg;
    QSizeF windowExt{1, 1}, viewportExt{1, 1};
    QTransform world;
    PenSpec pen;
    BrushSpec brush;
    FontSpec font;
    QColor textColour = Qt::black, backgroundColour = Qt::white;
    bool opaqueBackground = true;
    std::uint32_t textAlign = 0;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    bool clockwiseArcs = false;
    QPointF position;
    std::optional<QRegion> clip;  // in target coordinates; none means the whole target
};

enum class ClipMode { And = 1, Or, Xor, Diff, Copy };

class Context {
public:
    // deviceToTarget maps the metafile's device units onto the target rectangle.
    Context(QPainter& painter, const QRectF& target, const QTransform& deviceToTarget, const Device& device);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    State& state() { return state_; }
    const State& state() const { return state_; }
    QTransform logicalToTarget() const;
    const QTransform& deviceToTarget() const { return deviceToTarget_; }

    // The window/viewport mapping, as the graphics device interface keeps it: a fixed mode sets
    // both extents to its scale (y up) and ignores later extents; an isotropic mapping shrinks the
    // viewport extent on one axis so that a logical unit is as long across as up.
    void setMapMode(int mode);
    void setWindowOrg(QPointF origin) { state_.windowOrg = origin; }
    void setViewportOrg(QPointF origin) { state_.viewportOrg = origin; }
    void offsetWindowOrg(QPointF offset) { state_.windowOrg += offset; }
    void offsetViewportOrg(QPointF offset) { state_.viewportOrg += offset; }
    void setWindowExt(QSizeF extent);
    void setViewportExt(QSizeF extent);
    void scaleWindowExt(double xNum, double xDen, double yNum, double yDen);
    void scaleViewportExt(double xNum, double xDen, double yNum, double yDen);

    void saveDc();
    void restoreDc(int which);  // negative: relative to the top of the stack; positive: absolute

    void select(const Object& object);

    // Shapes in logical units; each fills with the brush and strokes with the pen where asked.
    void shape(const QPainterPath& logical, bool fill, bool stroke);
    void moveTo(QPointF point);
    void lineTo(QPointF point);
    void polyline(const QPolygonF& points, bool fromPosition);
    void polyBezier(const QPolygonF& points, bool fromPosition);
    void polygon(const QPolygonF& points);
    void polyPolygon(const std::vector<QPolygonF>& polygons, bool closed);
    void rectangle(const QRectF& box);
    void roundRect(const QRectF& box, QSizeF corner);
    void ellipse(const QRectF& box);
    enum class ArcKind { Arc, ArcTo, Chord, Pie };
    void arc(const QRectF& box, QPointF start, QPointF end, ArcKind kind);
    void setPixel(QPointF point, QColor colour);

    // Text at a logical reference point; advances, when given, are logical units per character.
    void text(QPointF reference, const QString& text, const std::vector<double>& advances, std::uint32_t options,
              const std::optional<QRectF>& box);

    // A bitmap into a logical destination rectangle; src in bitmap pixels. rop is a ternary raster operation.
    void image(const QRectF& destination, const QImage& image, const QRectF& source, std::uint32_t rop);
    // The same into the parallelogram with corners upper-left, upper-right and lower-left.
    void image(QPointF upperLeft, QPointF upperRight, QPointF lowerLeft, const QImage& image, const QRectF& source,
               std::uint32_t rop);

    // Regions in logical units: filled with a brush, framed by a brush stroke of a logical width
    // and height inside their edge, or their pixels inverted.
    void fillRegion(const Rects& logical, const BrushSpec& brush);
    void frameRegion(const Rects& logical, const BrushSpec& brush, QSizeF stroke);
    void invertRegion(const Rects& logical);
    void patternBlt(const QRectF& destination, std::uint32_t rop);

    // Path brackets.
    void beginPath();
    void endPath();
    void abortPath();
    void closeFigure();
    void fillPath();
    void strokePath();
    void strokeAndFillPath();
    void selectClipPath(ClipMode mode);

    // Clipping.
    void intersectClip(const QRectF& logical);
    void excludeClip(const QRectF& logical);
    void clipToDeviceRegion(const std::optional<Rects>& device, ClipMode mode);
    void clipToRegion(const Rects& logical, ClipMode mode);
    void offsetClip(QPointF logicalOffset);

private:
    void drawImage(const QTransform& placement, const QRectF& destination, const QImage& image, const QRectF& source,
                   std::uint32_t rop);
    QRegion targetRegion(const Rects& logical) const;
    bool extentsApply() const { return state_.mapMode == Isotropic || state_.mapMode == Anisotropic; }
    void scaleExtent(QSizeF& extent, double xNum, double xDen, double yNum, double yDen);
    void fixIsotropic();
    void combineClip(const QRegion& target, ClipMode mode);
    void applyClip();
    QPen pen(const QTransform& toTarget) const;
    QFont font(double pixelHeight) const;
    void paint(const QPainterPath& target, bool fill, bool stroke);

    QPainter& painter_;
    QTransform base_;
    QRegion bounds_;
    QTransform deviceToTarget_;
    Device device_;
    State state_;
    std::vector<State> saved_;
    bool inPath_ = false;
    QPainterPath path_;       // in target coordinates
    bool havePath_ = false;   // a finished path waits for fill, stroke or clip
};

QColor colourRef(std::uint32_t value);

} // namespace gdi
} // namespace platform::picture
