// Writes one small picture through a codec's encoder, for the fuzzing seeds:
//   picture_writer KIND WIDTH HEIGHT OUTPUT [ORIENTATION] [icc]
// KIND: png, webp, webp-lossy, webp-animated, tiff, heic, avif, heic-grid, avif-grid (16 x 16 tiles),
// jxl, jxl-lossy, heic-opaque (no alpha image beside it, so that a single coded image is
// decoded straight), heic-nal1, heic-nal2 (heic-opaque with one- or two-byte NAL unit lengths).
// The picture is a gradient with a translucent corner; opaque for heic-opaque, two plain
// halves for heic-nal1 and heic-nal2. "icc" embeds a profile that swaps red and green.
#include "PictureWriters.h"

#include <QFile>
#include <QPainter>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: picture_writer KIND WIDTH HEIGHT OUTPUT [ORIENTATION] [icc]\n");
        return 2;
    }
    const QByteArray kind = argv[1];
    QImage image(std::atoi(argv[2]), std::atoi(argv[3]), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 255 / image.width(), y * 255 / image.height(), 128, x + y < 4 ? 96 : 255));
    if (kind.startsWith("heic-opaque") || kind.startsWith("heic-nal"))
        image = image.convertToFormat(QImage::Format_RGB32);
    // Two plain halves, so that every NAL unit fits a one-byte length.
    if (kind.startsWith("heic-nal")) {
        image.fill(qRgb(200, 40, 40));
        QPainter(&image).fillRect(image.width() / 2, 0, image.width() - image.width() / 2, image.height(), qRgb(40, 40, 200));
    }
    picture_writers::Extras extras;
    extras.orientation = argc > 5 ? std::atoi(argv[5]) : 1;
    if (argc > 6 && std::strcmp(argv[6], "icc") == 0)
        extras.icc = picture_writers::swappedPrimariesProfile();
    QByteArray bytes;
    if (kind == "png")
        bytes = picture_writers::png(image, extras);
    else if (kind == "webp" || kind == "webp-lossy")
        bytes = picture_writers::webp(image, extras, kind == "webp");
    else if (kind == "webp-animated")
        bytes = picture_writers::animatedWebp(image);
    else if (kind == "tiff")
        bytes = picture_writers::tiff(image, extras);
    else if (kind == "heic-nal1" || kind == "heic-nal2")
        bytes = picture_writers::heicWithNalLengths(image, kind == "heic-nal1" ? 1 : 2, extras);
    else if (kind == "heic-opaque")
        bytes = picture_writers::heif(image, true, extras);
    else if (kind == "heic" || kind == "avif")
        bytes = picture_writers::heif(image, kind == "heic", extras);
    else if (kind == "heic-grid" || kind == "avif-grid")
        bytes = picture_writers::heifGrid(image, kind == "heic-grid", extras, nullptr, {16});
    else if (kind == "jxl" || kind == "jxl-lossy")
        bytes = picture_writers::jxl(image, extras, kind == "jxl");
    QFile out(QString::fromLocal8Bit(argv[4]));
    if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
