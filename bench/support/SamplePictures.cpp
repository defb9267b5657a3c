/*
 * Makes the benchmark's sample inputs in memory: a noisy 6000 x 4000 JPEG, encoded once and kept,
 * and an EMF of many small shapes, built anew on each call. Both come from fixed arithmetic, so
 * runs get the same picture content.
 */
#include "SamplePictures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace bench {

const QByteArray& photo()
{
    static const QByteArray bytes = [] {
        QImage image(6000, 4000, QImage::Format_RGB32);
        quint32 seed = 7;
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                // The top four bits give 0 to 15, so the noise runs from -8 to 7; the clamps below
                // keep each channel within a byte.
                const int n = int(seed >> 28) - 8;
                row[x] = qRgb(std::clamp(x * 255 / 6000 + n, 0, 255), std::clamp(y * 255 / 4000 + n, 0, 255),
                              std::clamp(128 + int(60 * std::sin(x / 300.0 + y / 500.0)) + n, 0, 255));
            }
        }
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 90);
        return out;
    }();
    return bytes;
}

QByteArray manyRecordsEmf(int shapes, QSize size)
{
    QByteArray records;
    // A record is its type, its size in bytes including this 8-byte head, then its fields: four
    // fields make 24 bytes.
    const auto record = [&](quint32 type, std::initializer_list<qint32> fields) {
        qint32 head[2] = {qint32(type), qint32(8 + 4 * fields.size())};
        QByteArray r(reinterpret_cast<const char*>(head), 8);
        for (qint32 f : fields)
            r.append(reinterpret_cast<const char*>(&f), 4);
        records += r;
    };
    // Leaves room for a 40 x 30 shape inside the picture; the minimum of 1 keeps the remainders
    // below from dividing by zero.
    const int spanX = std::max(1, size.width() - 40), spanY = std::max(1, size.height() - 30);
    for (int i = 0; i < shapes; ++i) {
        const int x = (i * 37) % spanX, y = (i * 91) % spanY;
        record(39, {1, 0, qint32((i * 2654435761u) & 0xffffff), 0});  // CREATEBRUSHINDIRECT
        record(37, {1});                                               // SELECTOBJECT
        record(i % 2 ? 43 : 42, {x, y, x + 40, y + 30});               // RECTANGLE / ELLIPSE
        record(4, {x, y, x + 40, y + 30, 2, x, y, x + 40, y + 30});    // POLYLINE
        record(40, {1});                                               // DELETEOBJECT
    }
    // The end record; its last field repeats its own size, 8 + 3 * 4 = 20.
    record(14, {0, 16, 20});
    // The frame in hundredths of a millimetre on a 1024 x 768 device of 271 x 203 mm.
    const qint32 w = size.width(), h = size.height();
    // For 4000 x 3000 the frame comes to 105832 x 79375.
    const qint32 header[] = {1, 88, 0, 0, w, h, 0, 0, qint32(qint64(w) * 27093 / 1024), qint32(qint64(h) * 20320 / 768),
                             0x464D4520, 0x10000, 0, 0, 0, 0, 0, 0, 1024, 768, 271, 203};
    QByteArray file(reinterpret_cast<const char*>(header), sizeof header);
    file += records;
    // Byte 48 holds the whole file's size, known only once the records are appended: 800 shapes of
    // 116 bytes, the 88-byte header and the end record make 92908.
    qToLittleEndian<qint32>(qint32(file.size()), file.data() + 48);
    return file;
}

} // namespace bench
