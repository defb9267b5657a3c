#pragma once
// Pictures the benchmarks share: a large photo and a metafile of many records.
#include <QByteArray>
#include <QSize>

namespace bench {

// A 6000 x 4000 photo-like picture (smooth gradients with fine noise) as a quality-90 JPEG.
const QByteArray& photo();

// An EMF of `shapes` small shapes (brushes made, selected and deleted; rectangles,
// ellipses, polylines: five records a shape) spread over a frame of `size` pixels.
QByteArray manyRecordsEmf(int shapes, QSize size = QSize(1024, 768));

} // namespace bench
