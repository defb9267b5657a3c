#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <stop_token>

class QPainter;

namespace platform::picture {

// Decoded, immutable picture data shared between copies of a Picture.
class Content {
public:
    virtual ~Content() = default;
    virtual QSize naturalSize() const = 0;
    // stop: requested from another thread, it cuts a metafile's playing short.
    virtual void draw(QPainter& painter, const QRectF& target, const std::stop_token& stop) const = 0;
};

// A raster picture. The image may be smaller than the natural size when it was decoded
// at a reduced scale for the size it will be drawn at.
class RasterContent final : public Content {
public:
    RasterContent(QImage image, QSize natural) : image_(std::move(image)), natural_(natural) {}
    QSize naturalSize() const override { return natural_; }
    void draw(QPainter& painter, const QRectF& target, const std::stop_token& stop) const override;
    const QImage& image() const { return image_; }
    // The image at exactly `pixels`: itself when it has that size, else one area-averaging
    // scale, sharper than a scaled draw's bilinear sampling when the picture shrinks a lot.
    QImage scaledTo(QSize pixels) const;

private:
    QImage image_;
    QSize natural_;
};

enum class MetafileKind { Emf, Wmf };

// A metafile kept as its bytes and played into the target each time it is drawn.
class MetafileContent final : public Content {
public:
    MetafileContent(QByteArray bytes, MetafileKind kind, QSize natural)
        : bytes_(std::move(bytes)), kind_(kind), natural_(natural) {}
    QSize naturalSize() const override { return natural_; }
    void draw(QPainter& painter, const QRectF& target, const std::stop_token& stop) const override;

private:
    QByteArray bytes_;
    MetafileKind kind_;
    QSize natural_;
};

} // namespace platform::picture
