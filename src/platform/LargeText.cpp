#include "platform/LargeText.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Qt's raster engine draws glyphs of this many device pixels and more from their outlines.
constexpr qreal kUncachedGlyphPixels = 64;

// The smallest rectangle holding every covered pixel of an Alpha8 mask: a tile's number
// covers a small part of its label, and only that part need be coloured and blended.
QRect inkedPart(const QImage& mask)
{
    const int width = mask.width(), height = mask.height();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const uchar* row = mask.constScanLine(y);
        int first = 0;
        while (first < width && row[first] == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (row[last] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

bool LargeText::worthKeeping(const QFont& font, qreal devicePixelRatio)
{
    return QFontInfo(font).pixelSize() * devicePixelRatio >= kUncachedGlyphPixels;
}

const QImage& LargeText::coverage(const QRect& rect, int flags, const QString& text, const QFont& font, qreal ratio)
{
    if (!mask_.isNull() && text == text_ && font == font_ && rect.size() == size_ && flags == flags_ && ratio == ratio_)
        return mask_;
    text_ = text;
    font_ = font;
    size_ = rect.size();
    flags_ = flags;
    ratio_ = ratio;
    coloured_ = QImage();
    mask_ = QImage(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)), QImage::Format_Alpha8);
    mask_.setDevicePixelRatio(ratio);
    mask_.fill(0);
    {
        QPainter painter(&mask_);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect, flags, text);
    }
    inked_ = inkedPart(mask_);
    return mask_;
}

QRect LargeText::coveredArea(QSize labelSize) const
{
    if (mask_.isNull() || inked_.isEmpty() || labelSize != size_)
        return {};
    const int left = int(std::floor(inked_.left() / ratio_)), top = int(std::floor(inked_.top() / ratio_));
    const int right = int(std::ceil((inked_.left() + inked_.width()) / ratio_));
    const int bottom = int(std::ceil((inked_.top() + inked_.height()) / ratio_));
    return QRect(left, top, right - left, bottom - top);
}

void LargeText::draw(QPainter& painter, const QRect& rect, int flags, const QString& text, const QFont& font,
                     const QColor& colour, qreal ratio)
{
    const QImage& mask = coverage(rect, flags, text, font, ratio);
    if (mask.isNull() || inked_.isEmpty())
        return;
    const QRgb premultiplied = qPremultiply(colour.rgba());
    if (coloured_.isNull() || premultiplied != colour_) {
        colour_ = premultiplied;
        if (coloured_.size() != inked_.size()) {
            coloured_ = QImage(inked_.size(), QImage::Format_ARGB32_Premultiplied);
            coloured_.setDevicePixelRatio(ratio);
        }
        // Each pixel is the colour times its coverage, as the engine blends a solid pen:
        // one colouring per coverage value.
        const uint r = qRed(premultiplied), g = qGreen(premultiplied), b = qBlue(premultiplied),
                   a = qAlpha(premultiplied);
        const auto times = [](uint channel, uint cover) { return (channel * cover + 127) / 255; };
        std::array<QRgb, 256> byCoverage;
        for (uint cover = 0; cover < 256; ++cover)
            byCoverage[cover] = qRgba(times(r, cover), times(g, cover), times(b, cover), times(a, cover));
        const int width = inked_.width(), height = inked_.height();
        for (int y = 0; y < height; ++y) {
            const uchar* in = mask.constScanLine(inked_.top() + y) + inked_.left();
            auto* out = reinterpret_cast<QRgb*>(coloured_.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = byCoverage[in[x]];
        }
    }
    // At the inked part's own device pixel: the painter moves by whole device pixels.
    painter.drawImage(QPointF(inked_.left() / ratio, inked_.top() / ratio), coloured_);
}

} // namespace platform
