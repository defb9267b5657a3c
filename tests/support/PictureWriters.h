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
    bool fullChroma = false; // HEIF: chroma at full resolution (4:4:4), not halved both ways (4:2:0)
};

// HEIF's nclx description: primaries, transfer and matrix codes of ITU-T H.273, and the range.
struct Nclx {
    int primaries = 1;
    int transfer = 13;
    int matrix = 6;
    bool fullRange = true;
};

QByteArray png(const QImage& image, const Extras& extras = {});
// The PNG with chunks (type, payload) put right after its header chunk.
QByteArray withPngChunks(const QByteArray& png, const QList<QPair<QByteArray, QByteArray>>& chunks);
QByteArray webp(const QImage& image, const Extras& extras = {}, bool lossless = true);
// Two frames: image, then its colours inverted.
QByteArray animatedWebp(const QImage& image);
// An animation on a canvas of `canvas` whose first frame is `frame` at `at` (even
// coordinates), followed by a whole-canvas frame of white.
QByteArray animatedWebpPart(const QImage& frame, QSize canvas, QPoint at);
QByteArray tiff(const QImage& image, const Extras& extras = {});
// heic: HEVC (x265), else AV1 (aom) for avif.
QByteArray heif(const QImage& image, bool heic, const Extras& extras = {}, const Nclx* nclx = nullptr);
// How a grid is laid out, and the faults a test gives it.
struct Grid {
    int tileSide = 512;      // phones write 512 x 512 tiles
    bool colourOnTiles = true; // the colr boxes on every tile too, not only on the grid
    int damagedTile = -1;    // its coded bytes cut to half
    int missingTile = -1;    // left out of the grid's list of tiles
};
// A grid picture, as phones write their photos: each tile coded on its own by heif() (HEVC for
// heic, else AV1), the last column and row padded past the picture's edge, and the grid item,
// which libheif's encoder cannot write, made around them. Orientation and colours go on the grid.
QByteArray heifGrid(const QImage& image, bool heic, const Extras& extras = {}, const Nclx* nclx = nullptr,
                    const Grid& grid = {});
// An HEVC picture of one coded image, as heif() writes it (64 x 64 and larger, opaque), with
// its NAL units' lengths in lengthBytes bytes (1 or 2) instead of libheif's four; empty when a
// unit is too long for them.
QByteArray heicWithNalLengths(const QImage& image, int lengthBytes, const Extras& extras = {});
QByteArray jxl(const QImage& image, const Extras& extras = {}, bool lossless = true);

// A bare TIFF structure holding only an orientation, as PNG's eXIf and WebP's EXIF keep it.
QByteArray exifOrientation(int orientation);
// An RGB profile with sRGB's curve and white but red and green primaries swapped: a file's pure
// red is sRGB's pure green, so a loader that ignores the profile shows the wrong colour.
QByteArray swappedPrimariesProfile();
// A grey ICC profile whose stored values are linear light: mid grey 128 is sRGB 188.
QByteArray linearGreyProfile();
// A CMYK (printing inks) profile whose cyan and magenta inks are swapped: cyan ink alone
// shows magenta, so a loader that ignores the profile shows the other colour.
QByteArray swappedInksCmykProfile();

} // namespace picture_writers
