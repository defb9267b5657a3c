#pragma once
// Writers of the picture kinds the game reads beyond its first five, through each codec's own
// encoder, for tests, benchmarks and the fuzzing seeds. Each returns the file's bytes, or empty
// bytes when the encoder fails.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>

namespace picture_writers {

// What a file may say beside its pixels.
struct Extras {
    QByteArray icc;      // an ICC profile to embed
    int orientation = 1; // EXIF orientation 1..8: the pixels given are the stored ones
    bool quick = false;  // the encoder's fastest settings, for the benchmarks' large photos
};

// HEIF's nclx description: primaries and transfer codes of ITU-T H.273.
struct Nclx {
    int primaries = 1;
    int transfer = 13;
};

QByteArray png(const QImage& image, const Extras& extras = {});
// The PNG with chunks (type, payload) put right after its header chunk.
QByteArray withPngChunks(const QByteArray& png, const QList<QPair<QByteArray, QByteArray>>& chunks);
QByteArray webp(const QImage& image, const Extras& extras = {}, bool lossless = true);
// Two frames: image, then its colours inverted.
QByteArray animatedWebp(const QImage& image);
QByteArray tiff(const QImage& image, const Extras& extras = {});
// heic: HEVC (x265), else AV1 (aom) for avif.
QByteArray heif(const QImage& image, bool heic, const Extras& extras = {}, const Nclx* nclx = nullptr);
QByteArray jxl(const QImage& image, const Extras& extras = {}, bool lossless = true);

// A bare TIFF structure holding only an orientation, as PNG's eXIf and WebP's EXIF keep it.
QByteArray exifOrientation(int orientation);
// An RGB profile with sRGB's curve and white but red and green primaries swapped: a file's pure
// red is sRGB's pure green, so a loader that ignores the profile shows the wrong colour.
QByteArray swappedPrimariesProfile();
// A grey ICC profile whose stored values are linear light: mid grey 128 is sRGB 188.
QByteArray linearGreyProfile();

} // namespace picture_writers
