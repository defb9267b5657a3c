#pragma once
// Large text drawn from a kept coverage mask. Qt's raster engine keeps no glyph cache for
// text of 64 device pixels and more: it loads, hints and fills every glyph's outline on
// each paint. The tiles' numbers are that large in the desktop style and on HiDPI
// screens, and they repaint on every slide step and flight tick (in a new colour each
// tick), so their coverage is made once and only coloured on each paint.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace platform {

class LargeText {
public:
    // Whether text in this font on a device of this pixel ratio is large enough that Qt
    // would draw it from outlines.
    static bool worthKeeping(const QFont& font, qreal devicePixelRatio);

    // Draws `text` in `rect` (origin 0,0) as painter.drawText(rect, flags, text) would,
    // in `colour`, for a painter that scales by `ratio` and moves by whole device pixels.
    void draw(QPainter& painter, const QRect& rect, int flags, const QString& text, const QFont& font,
              const QColor& colour, qreal ratio);

    // What the text drawn last covers, in the label's own coordinates and rounded out to
    // whole pixels; empty when nothing was drawn at this label size, or nothing covered.
    // The text and font are those drawn last: a change of either repaints the whole label.
    QRect coveredArea(QSize labelSize) const;
    // Drops the kept coverage: the label drew its text some other way.
    void forget() { mask_ = QImage(); coloured_ = QImage(); }

private:
    const QImage& coverage(const QRect& rect, int flags, const QString& text, const QFont& font, qreal ratio);

    QImage mask_; // Alpha8 coverage, in device pixels
    QRect inked_; // the part of mask_ with any coverage
    QString text_;
    QFont font_;
    QSize size_;
    int flags_ = 0;
    qreal ratio_ = 0;
    QImage coloured_; // the last colouring of inked_, reused while colour and mask stay
    QRgb colour_ = 0;
};

} // namespace platform
