#pragma once
// Shrinking a picture by a whole factor while its rows arrive, so a decoder that cannot
// scale by itself never holds more than one band of source rows beside the result.
#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace platform::picture {

// The largest whole factor f with stored / f (rounded up) still covering wanted on both axes; 1 when
// the picture is not larger than wanted.
int reductionFactor(QSize stored, QSize wanted);

// stored / factor on each axis, rounded up: the last block of a row or column may be partial.
QSize reducedSize(QSize stored, int factor);

// Averages each factor x factor block of the source (premultiplied, so transparent pixels do not
// bleed their colour) into one pixel of the result.
class RowReducer {
public:
    // Byte order of a source pixel's 8-bit channels; Rgb has no alpha and three bytes a pixel.
    enum class Order { Bgra, Rgba, Rgb };
    enum class Alpha { Straight, Premultiplied };

    RowReducer(QSize stored, int factor, Order order, Alpha alpha);
    bool isValid() const { return !image_.isNull(); }

    // The next source row: stored.width() pixels of four bytes (three for Rgb).
    void addRow(const std::uint8_t* row);
    // The next `count` source rows, wholly transparent: they add nothing to the sums, so
    // only the bands they end are written.
    void addTransparentRows(int count);

    // The result once every row went in: premultiplied ARGB, or RGB32 when every pixel was opaque.
    QImage take();

private:
    void flushBand();

    int width_;
    int height_;
    int factor_;
    Order order_;
    Alpha alpha_;
    QImage image_;
    std::vector<std::uint64_t> sums_; // four channels per result column
    int rowsIn_ = 0;                  // source rows taken so far
    int bandRows_ = 0;                // source rows in the current band
    bool translucent_ = false;
};

} // namespace platform::picture
