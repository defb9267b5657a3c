#include "platform/LargeText.h"

#include <QFontInfo>
#include <QPainter>

#include <cmath>

namespace platform {

namespace {

// Qt's raster engine draws glyphs of this many device pixels and more from their outlines.
constexpr qreal kUncachedGlyphPixels = 64;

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
    QPainter painter(&mask_);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect, flags, text);
    return mask_;
}

void LargeText::draw(QPainter& painter, const QRect& rect, int flags, const QString& text, const QFont& font,
                     const QColor& colour, qreal ratio)
{
    const QImage& mask = coverage(rect, flags, text, font, ratio);
    if (mask.isNull())
        return;
    const QRgb premultiplied = qPremultiply(colour.rgba());
    if (coloured_.isNull() || premultiplied != colour_) {
        // Each pixel is the colour times its coverage, as the engine blends a solid pen.
        colour_ = premultiplied;
        if (coloured_.size() != mask.size()) {
            coloured_ = QImage(mask.size(), QImage::Format_ARGB32_Premultiplied);
            coloured_.setDevicePixelRatio(mask.devicePixelRatio());
        }
        const uint r = qRed(premultiplied), g = qGreen(premultiplied), b = qBlue(premultiplied),
                   a = qAlpha(premultiplied);
        const auto times = [](uint channel, uint cover) { return (channel * cover + 127) / 255; };
        for (int y = 0; y < mask.height(); ++y) {
            const uchar* in = mask.constScanLine(y);
            auto* out = reinterpret_cast<QRgb*>(coloured_.scanLine(y));
            for (int x = 0; x < mask.width(); ++x) {
                const uint cover = in[x];
                out[x] = cover == 0 ? 0 : qRgba(times(r, cover), times(g, cover), times(b, cover), times(a, cover));
            }
        }
    }
    painter.drawImage(QPointF(0, 0), coloured_);
}

} // namespace platform
