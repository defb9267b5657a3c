// Loading a large photo for the preview and for a menu icon, against decoding it whole and
// scaling it (what a typical Qt program does) and against libjpeg's entropy decoding alone,
// which no decoder can beat; and an EMF of a few thousand records drawn at 1024 x 768.
#include "platform/picture/JpegCore.h"
#include "platform/picture/Limits.h"
#include "platform/picture/Picture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

// A 6000 x 4000 photo-like picture: smooth gradients with fine noise, saved at quality 90.
const QByteArray& photo()
{
    static const QByteArray bytes = [] {
        QImage image(6000, 4000, QImage::Format_RGB32);
        quint32 seed = 7;
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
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

void ours(benchmark::State& state, QSize drawAt)
{
    const QByteArray& data = photo();
    qint64 kept = 0;
    for (auto _ : state) {
        platform::Picture picture;
        picture.loadFromData(data, QStringLiteral("jpg"), [&](QSize) { return drawAt; });
        QImage shown = picture.render(drawAt);
        kept = picture.decodedImage().sizeInBytes();
        benchmark::DoNotOptimize(shown.constBits());
    }
    state.counters["decoded_MiB"] = double(kept) / (1 << 20);
}

void wholeThenScale(benchmark::State& state, QSize drawAt)
{
    const QByteArray& data = photo();
    qint64 kept = 0;
    for (auto _ : state) {
        const QImage whole = QImage::fromData(data, "JPG");
        QImage shown = whole.scaled(drawAt, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        kept = whole.sizeInBytes();
        benchmark::DoNotOptimize(shown.constBits());
    }
    state.counters["decoded_MiB"] = double(kept) / (1 << 20);
}

void entropyOnly(benchmark::State& state)
{
    const QByteArray& data = photo();
    for (auto _ : state) {
        sdv_jpeg* jpeg = sdv_jpeg_create(platform::picture::kMaxProgressiveScans, 0);
        sdv_jpeg_header header{};
        sdv_jpeg_read_header(jpeg, reinterpret_cast<const unsigned char*>(data.constData()),
                             std::size_t(data.size()), &header);
        benchmark::DoNotOptimize(sdv_jpeg_read_coefficients(jpeg));
        state.counters["coefficients_MiB"] = double(header.coefficient_bytes) / (1 << 20);
        sdv_jpeg_destroy(jpeg);
    }
}

// An EMF of many small shapes: brushes made, selected and deleted, rectangles, ellipses, polylines.
QByteArray manyRecordsEmf(int shapes)
{
    QByteArray records;
    const auto record = [&](quint32 type, std::initializer_list<qint32> fields) {
        qint32 head[2] = {qint32(type), qint32(8 + 4 * fields.size())};
        QByteArray r(reinterpret_cast<const char*>(head), 8);
        for (qint32 f : fields)
            r.append(reinterpret_cast<const char*>(&f), 4);
        records += r;
    };
    for (int i = 0; i < shapes; ++i) {
        const int x = (i * 37) % 1000, y = (i * 91) % 700;
        record(39, {1, 0, qint32((i * 2654435761u) & 0xffffff), 0});  // CREATEBRUSHINDIRECT
        record(37, {1});                                               // SELECTOBJECT
        record(i % 2 ? 43 : 42, {x, y, x + 40, y + 30});               // RECTANGLE / ELLIPSE
        record(4, {x, y, x + 40, y + 30, 2, x, y, x + 40, y + 30});    // POLYLINE
        record(40, {1});                                               // DELETEOBJECT
    }
    record(14, {0, 16, 20});
    const qint32 header[] = {1, 88, 0, 0, 1024, 768, 0, 0, 27093, 20320, 0x464D4520, 0x10000, 0, 0,
                             0, 0, 0, 0, 1024, 768, 271, 203};
    QByteArray file(reinterpret_cast<const char*>(header), sizeof header);
    file += records;
    qToLittleEndian<qint32>(qint32(file.size()), file.data() + 48);
    return file;
}

void emfDraw(benchmark::State& state)
{
    const QByteArray data = manyRecordsEmf(800);  // 4001 records
    platform::Picture picture;
    if (!picture.loadFromData(data, QStringLiteral("emf"))) {
        state.SkipWithError("EMF did not load");
        return;
    }
    QImage target(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::white);
        QPainter painter(&target);
        picture.draw(painter, target.rect());
    }
}

} // namespace

BENCHMARK_CAPTURE(ours, preview_1024x683, QSize(1024, 683))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeThenScale, preview_1024x683, QSize(1024, 683))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ours, icon_32x21, QSize(32, 21))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeThenScale, icon_32x21, QSize(32, 21))->Unit(benchmark::kMillisecond);
BENCHMARK(entropyOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(emfDraw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
