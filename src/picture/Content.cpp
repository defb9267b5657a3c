/*
 * Draws the two kinds of picture content: a raster from its decoded image, a metafile by playing
 * its bytes through the player for its kind, which also receives the stop token.
 */
#include "picture/Content.h"

#include "picture/metafile/EmfPlayer.h"
#include "picture/metafile/WmfPlayer.h"

#include <QPainter>

namespace platform::picture {

QImage RasterContent::scaledTo(QSize pixels) const
{
    return image_.size() == pixels ? image_ : image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void RasterContent::draw(QPainter& painter, const QRectF& target, const std::stop_token& /*stop*/) const
{
    // One scaling of a picture already decoded: short enough to let run.
    const QRect whole = target.toAlignedRect();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Only under at most a translation, and with a whole-numbered target, can the image be scaled
    // beforehand to the exact size. A target 10.5 wide differs from its aligned rectangle and is
    // left to the painter.
    if (painter.transform().type() <= QTransform::TxTranslate && QRectF(whole) == target) {
        painter.drawImage(whole.topLeft(), scaledTo(whole.size()));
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
