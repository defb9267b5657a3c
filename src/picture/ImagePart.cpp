#include "picture/ImagePart.h"

namespace platform {

QImage sharedPart(const QImage& source, const QRect& part)
{
    // A part reaching outside the image, or one of pixels narrower than a byte, is copied.
    const QRect inside = part & source.rect();
    if (inside != part || inside.isEmpty() || source.depth() < 8)
        return source.copy(part);
    const int bytesPerPixel = source.depth() / 8;
    const uchar* first = source.constBits() + qsizetype(inside.y()) * source.bytesPerLine()
                         + qsizetype(inside.x()) * bytesPerPixel;
    // The const constructor: QImage copies before any write, so the source stays as it is.
    QImage view(
        first, inside.width(), inside.height(), source.bytesPerLine(), source.format(),
        [](void* holder) { delete static_cast<QImage*>(holder); }, new QImage(source));
    view.setDevicePixelRatio(source.devicePixelRatio());
    if (source.format() == QImage::Format_Indexed8)
        view.setColorTable(source.colorTable());
    return view;
}

} // namespace platform
