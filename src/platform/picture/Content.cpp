#include "platform/picture/Content.h"

#include "platform/picture/EmfPlayer.h"
#include "platform/picture/WmfPlayer.h"

#include <QPainter>

namespace platform::picture {

void RasterContent::draw(QPainter& painter, const QRectF& target, const std::stop_token& /*stop*/) const
{
    // One scaling of a picture already decoded: short enough to let run.
    const QRect whole = target.toAlignedRect();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (painter.transform().type() <= QTransform::TxTranslate && QRectF(whole) == target) {
        // One area-averaging scale straight to the target pixels: sharper than the bilinear
        // sampling of a scaled draw when the picture shrinks a lot.
        painter.drawImage(whole.topLeft(), image_.size() == whole.size()
                                               ? image_
                                               : image_.scaled(whole.size(), Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation));
    } else {
        painter.drawImage(target, image_);
    }
    painter.restore();
}

void MetafileContent::draw(QPainter& painter, const QRectF& target, const std::stop_token& stop) const
{
    if (kind_ == MetafileKind::Emf)
        playEmf(bytes_, painter, target, stop);
    else
        playWmf(bytes_, painter, target, stop);
}

} // namespace platform::picture
