/*
 * Turns the bytes of a picture file into one shared content object and answers size, drawing and
 * pixel requests from it. Loading from a path reads the whole file and hands it to loading from
 * memory, which picks a decoder by extension and keeps the result only after the stop and size
 * checks pass. Either load empties the picture first, so a failed one leaves it empty. The two
 * raster getters work only when the content is a raster.
 */
#include "picture/Picture.h"

#include "picture/Content.h"
#include "picture/Decoders.h"
#include "picture/metafile/EmfPlayer.h"
#include "picture/Files.h"
#include "picture/codecs/JpegDecoder.h"
#include "picture/Limits.h"
#include "picture/codecs/QtRasterDecoder.h"
#include "picture/codecs/SvgContent.h"
#include "picture/metafile/WmfPlayer.h"

#include <QFileInfo>
#include <QPainter>

namespace platform {

namespace {

// Wraps the result of decoders that are given no draw size: the image's own size becomes the
// natural size, and a null image, their sign of failure, becomes null content.
std::shared_ptr<const picture::Content> rasterOf(QImage image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return nullptr;
    const QSize natural = image.size();
    return std::make_shared<const picture::RasterContent>(std::move(image), natural);
}

// The extension alone decides here, so PNG bytes named .jpg go to the JPEG decoder and fail or
// succeed there. Of the decoders, only the JPEG one is given `stop`.
std::shared_ptr<const picture::Content> decode(const QByteArray& data, const QString& extension,
                                               const Picture::DrawSize& drawSize, std::stop_token stop)
{
    const QString ext = extension.toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return picture::decodeJpeg(data, drawSize, std::move(stop));
    if (ext == QLatin1String("bmp"))
        return rasterOf(picture::decodeBmp(data));
    if (ext == QLatin1String("ico"))
        return rasterOf(picture::decodeIco(data));
    if (ext == QLatin1String("emf")) {
        // Nothing is rasterised at load: only the natural size is read, and the content gets the
        // bytes to play when drawn.
        const auto natural = picture::emfNaturalSize(data);
        return natural ? std::make_shared<const picture::MetafileContent>(data, picture::MetafileKind::Emf, *natural)
                       : nullptr;
    }
    if (ext == QLatin1String("wmf")) {
        const auto natural = picture::wmfNaturalSize(data);
        return natural ? std::make_shared<const picture::MetafileContent>(data, picture::MetafileKind::Wmf, *natural)
                       : nullptr;
    }
    if (ext == QLatin1String("png"))
        return picture::decodePng(data, drawSize);
    if (ext == QLatin1String("gif"))
        return rasterOf(picture::decodeGif(data));
    if (ext == QLatin1String("webp"))
        return picture::decodeWebp(data, drawSize);
    if (ext == QLatin1String("tif") || ext == QLatin1String("tiff"))
        return picture::decodeTiff(data, drawSize);
    if (ext == QLatin1String("heic") || ext == QLatin1String("heif") || ext == QLatin1String("avif"))
        return picture::decodeHeif(data, drawSize);
    if (ext == QLatin1String("jxl"))
        return picture::decodeJxl(data, drawSize);
    if (ext == QLatin1String("svg") || ext == QLatin1String("svgz"))
        return picture::SvgContent::load(data);
    return nullptr;
}

} // namespace

bool Picture::loadFromFile(const QString& path, const DrawSize& drawSize, std::stop_token stop)
{
    // Needed here as well as in loadFromData, which is not reached when the read fails.
    clear();
    const std::optional<QByteArray> data = readRegularFile(path, picture::kMaxFileBytes, stop);
    if (!data)
        return false;
    // suffix() is what follows the last dot, so "a.b.png" gives "png"; a name without a dot gives
    // an empty text, which matches no decoder.
    return loadFromData(*data, QFileInfo(path).suffix(), drawSize, std::move(stop));
}

bool Picture::loadFromData(const QByteArray& data, const QString& extension, const DrawSize& drawSize,
                           std::stop_token stop)
{
    clear();
    // The size is checked again because callers may bring bytes that never went through
    // readRegularFile.
    if (data.isEmpty() || data.size() > picture::kMaxFileBytes || stop.stop_requested())
        return false;
    auto content = decode(data, extension, drawSize, stop);
    // Qt's readers cannot be stopped midway: their result is dropped instead.
    if (!content || stop.stop_requested() || content->naturalSize().width() <= 0 ||
        content->naturalSize().height() <= 0)
        return false;
    content_ = std::move(content);
    return true;
}

void Picture::clear() { content_.reset(); }

bool Picture::isEmpty() const { return !content_; }

int Picture::width() const { return content_ ? content_->naturalSize().width() : 0; }

int Picture::height() const { return content_ ? content_->naturalSize().height() : 0; }

// An empty picture gives an invalid size of -1 x -1 here, while width() and height() give 0.
QSize Picture::size() const { return content_ ? content_->naturalSize() : QSize(); }

void Picture::draw(QPainter& painter, const QRect& target, std::stop_token stop) const
{
    if (content_ && !target.isEmpty())
        content_->draw(painter, QRectF(target), stop);
}

QImage Picture::render(QSize size) const
{
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // A new QImage has undefined pixels, and a metafile may leave some of them undrawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, QRect(QPoint(0, 0), size));
    painter.end();
    return image;
}

QImage Picture::decodedImage() const
{
    const auto* raster = dynamic_cast<const picture::RasterContent*>(content_.get());
    return raster ? raster->image() : QImage();
}

QImage Picture::opaqueRaster(QSize pixels) const
{
    const auto* raster = dynamic_cast<const picture::RasterContent*>(content_.get());
    // A null content_ casts to null too, so an empty picture also ends here.
    if (!raster || raster->image().format() != QImage::Format_RGB32)
        return {};
    const QImage image = raster->scaledTo(pixels);
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace platform
