#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <stop_token>

class QByteArray;
class QPainter;

namespace platform {

namespace picture {
class Content;
}

// A picture file chosen by the player: JPEG, BMP, ICO, EMF, WMF, PNG, GIF, WebP, TIFF, HEIF (HEIC,
// AVIF), JPEG XL or SVG. Copies share the decoded data, which is in sRGB.
class Picture {
public:
    using DrawSize = std::function<QSize(QSize natural)>;

    // Chooses the decoder by the file's extension (case-insensitive): jpg, jpeg, bmp, ico, emf, wmf,
    // png, gif, webp, tif, tiff, heic, heif, avif, jxl, svg, svgz.
    // drawSize: given the picture's natural size, returns the size it will be drawn at, so a raster
    // can be decoded at a reduced size not below it (a JPEG at the smallest DCT scale, the others
    // by their codec's scaling or by averaging). Default: the natural size.
    // Returns false on any failure (unknown extension, unreadable/damaged file, width or height 0,
    // over the memory/scan limits); the picture is then empty.
    // stop: another thread may request it to cut the work short, between rows of a JPEG and
    // pieces of the file; the load then fails.
    bool loadFromFile(const QString& path, const DrawSize& drawSize = {}, std::stop_token stop = {});

    // The same from bytes already in memory; extension as in a file name, without the dot.
    bool loadFromData(const QByteArray& data, const QString& extension, const DrawSize& drawSize = {},
                      std::stop_token stop = {});

    void clear();
    bool isEmpty() const;
    int width() const;  // natural size in pixels (upright for rotated pictures)
    int height() const;
    QSize size() const;

    // Stretched into target, smoothly; a metafile is played into target, record by record
    // until `stop` is requested; an SVG is drawn into target.
    void draw(QPainter& painter, const QRect& target, std::stop_token stop = {}) const;

    // Drawn stretched into a new image of that size (ARGB32 premultiplied, transparent where
    // a metafile leaves the background untouched).
    QImage render(QSize size) const;

    // The decoded raster, which may be smaller than the natural size; null for a metafile or an SVG.
    QImage decodedImage() const;

    // An opaque raster stretched to exactly `pixels` (RGB32), as draw() would put it into a
    // target of that size; null for a picture with transparency, a metafile or an SVG.
    QImage opaqueRaster(QSize pixels) const;

private:
    std::shared_ptr<const picture::Content> content_;
};

} // namespace platform
