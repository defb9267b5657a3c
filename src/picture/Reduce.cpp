/*
 * Shrinks an image by a whole factor in one pass over its rows. Each incoming row is added to
 * channel sums kept per result column; once a band of `factor` rows is complete, or the shorter
 * last one, the sums become one row of averages and are cleared. The result can be taken only
 * after the last source row went in.
 */
#include "picture/Reduce.h"

#include <algorithm>

namespace platform::picture {

// Stored 1000x600 and wanted 300x200 give quotients 3 and 3, so the factor is 3 and the result
// 334x200. A wanted side below 1 counts as 1, which avoids a division by zero.
int reductionFactor(QSize stored, QSize wanted)
{
    const int w = std::max(wanted.width(), 1), h = std::max(wanted.height(), 1);
    // With f the floor quotient, stored / f >= wanted already before rounding up.
    return std::max(1, std::min(stored.width() / w, stored.height() / h));
}

QSize reducedSize(QSize stored, int factor)
{
    return QSize((stored.width() + factor - 1) / factor, (stored.height() + factor - 1) / factor);
}

RowReducer::RowReducer(QSize stored, int factor, Order order, Alpha alpha)
    : width_(stored.width()), height_(stored.height()), factor_(std::max(factor, 1)), order_(order), alpha_(alpha)
{
    const QSize out = reducedSize(stored, factor_);
    // The image stays null, so isValid() is false and later rows are ignored.
    if (out.isEmpty())
        return;
    image_ = QImage(out, QImage::Format_ARGB32_Premultiplied);
    if (!image_.isNull())
        sums_.assign(std::size_t(out.width()) * 4, 0);
}

void RowReducer::addRow(const std::uint8_t* row)
{
    if (image_.isNull() || rowsIn_ >= height_)
        return;
    // Green is byte 1 in all three orders; only red and blue change places.
    const int r = order_ == Order::Bgra ? 2 : 0, b = 2 - r;
    const int step = order_ == Order::Rgb ? 3 : 4;
    std::uint64_t* sum = sums_.data();
    for (int x = 0; x < width_; x += factor_) {
        const int end = std::min(x + factor_, width_);
        std::uint64_t sr = 0, sg = 0, sb = 0, sa = 0;
        for (const std::uint8_t* p = row + step * x; p != row + step * end; p += step) {
            const unsigned a = step == 4 ? p[3] : 255;
            if (a == 255 || alpha_ == Alpha::Premultiplied) {
                sr += p[r];
                sg += p[1];
                sb += p[b];
            } else {
                // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
                sr += (p[r] * a + 127) / 255;
                sg += (p[1] * a + 127) / 255;
                sb += (p[b] * a + 127) / 255;
            }
            sa += a;
        }
        sum[0] += sr;
        sum[1] += sg;
        sum[2] += sb;
        sum[3] += sa;
        sum += 4;
    }
    ++rowsIn_;
    if (++bandRows_ == factor_ || rowsIn_ == height_)
        flushBand();
}

void RowReducer::addTransparentRows(int count)
{
    for (; count > 0 && !image_.isNull() && rowsIn_ < height_; --count) {
        ++rowsIn_;
        if (++bandRows_ == factor_ || rowsIn_ == height_)
            flushBand();
    }
}

void RowReducer::flushBand()
{
    // rowsIn_ already counts the band's last row, hence the - 1: with factor 3, the band ending at
    // 3 rows goes to result row 0.
    auto* out = reinterpret_cast<QRgb*>(image_.scanLine((rowsIn_ - 1) / factor_));
    const std::uint64_t* sum = sums_.data();
    for (int x = 0, column = 0; x < width_; x += factor_, ++column, sum += 4) {
        // Edge blocks hold fewer pixels: at width 10 and factor 3 the last block is one pixel
        // wide.
        const std::uint64_t count = std::uint64_t(std::min(factor_, width_ - x)) * unsigned(bandRows_);
        const auto mean = [count](std::uint64_t s) { return int((s + count / 2) / count); };
        const int a = mean(sum[3]);
        translucent_ = translucent_ || a != 255;
        // Rounding can leave a colour a step above its alpha; premultiplied pixels must not.
        out[column] = qRgba(std::min(mean(sum[0]), a), std::min(mean(sum[1]), a), std::min(mean(sum[2]), a), a);
    }
    std::fill(sums_.begin(), sums_.end(), 0);
    bandRows_ = 0;
}

QImage RowReducer::take()
{
    if (rowsIn_ != height_)
        return {};
    QImage image = std::move(image_);
    // With every alpha at 255 both formats hold the same bytes, so no pixel needs converting.
    if (!translucent_)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace platform::picture
