// Loading a large photo for the preview and for a menu icon, against decoding it whole and
// scaling it (what a typical Qt program does) and against libjpeg's entropy decoding alone,
// which no decoder can beat; and an EMF of a few thousand records drawn at 1024 x 768.
// Time comes from the benchmark runs; peak memory from one forked child per case, as its peak
// resident size less that of a child that does all but the decoding. Both print as ratios.
#include "BenchmarkRuns.h"
#include "picture/codecs/JpegCore.h"
#include "picture/Limits.h"
#include "picture/Picture.h"
#include "SamplePictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using bench::photo;

// Our loading: decoded at the DCT scale for the size it is drawn at, then drawn there. Returns
// the bytes of the decoded raster.
qint64 loadOurs(QSize drawAt)
{
    platform::Picture picture;
    picture.loadFromData(photo(), QStringLiteral("jpg"), [&](QSize) { return drawAt; });
    const QImage shown = picture.render(drawAt);
    benchmark::DoNotOptimize(shown.constBits());
    return picture.decodedImage().sizeInBytes();
}

qint64 loadWholeThenScale(QSize drawAt)
{
    const QImage whole = QImage::fromData(photo(), "JPG");
    const QImage shown = whole.scaled(drawAt, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(shown.constBits());
    return whole.sizeInBytes();
}

// Returns the bytes the coefficients take.
qint64 readCoefficients()
{
    const QByteArray& data = photo();
    sdv_jpeg* jpeg = sdv_jpeg_create(platform::picture::kMaxProgressiveScans, 0);
    sdv_jpeg_header header{};
    sdv_jpeg_read_header(jpeg, reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size()),
                         &header);
    benchmark::DoNotOptimize(sdv_jpeg_read_coefficients(jpeg));
    sdv_jpeg_destroy(jpeg);
    return header.coefficient_bytes;
}

// All but the decoding: the file's bytes read through and an image of the drawn size filled.
void baselineWork(QSize drawAt)
{
    const QByteArray& data = photo();
    unsigned sum = 0;
    for (char c : data)
        sum += unsigned(static_cast<unsigned char>(c));
    benchmark::DoNotOptimize(sum);
    if (drawAt.isEmpty())
        return;
    QImage shown(drawAt, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::white);
    benchmark::DoNotOptimize(shown.constBits());
}

void ours(benchmark::State& state, QSize drawAt)
{
    qint64 kept = 0;
    for (auto _ : state)
        kept = loadOurs(drawAt);
    state.counters["decoded_MiB"] = double(kept) / (1 << 20);
}

void wholeThenScale(benchmark::State& state, QSize drawAt)
{
    qint64 kept = 0;
    for (auto _ : state)
        kept = loadWholeThenScale(drawAt);
    state.counters["decoded_MiB"] = double(kept) / (1 << 20);
}

void entropyOnly(benchmark::State& state)
{
    qint64 kept = 0;
    for (auto _ : state)
        kept = readCoefficients();
    state.counters["coefficients_MiB"] = double(kept) / (1 << 20);
}

// Peak resident size of a forked child that runs work once, in MiB; negative when it failed.
double childPeakMiB(const std::function<void()>& work)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_maxrss) / 1024;  // kibibytes on Linux
}

// Peak memory of each way of loading for the preview and for the icon, above its baseline child.
// Runs before any thread is started, so that the children fork a single-threaded process.
void reportPeakMemory()
{
    photo();  // made in the parent: every child starts with it resident
    std::printf("Peak memory above a baseline child that reads the file and fills the drawn image:\n");
    for (const QSize drawAt : {QSize(1024, 683), QSize(32, 32)}) {
        const double baseline = childPeakMiB([&] { baselineWork(drawAt); });
        const double bare = childPeakMiB([&] { baselineWork(QSize()); });
        const double mine = childPeakMiB([&] { loadOurs(drawAt); }) - baseline;
        const double whole = childPeakMiB([&] { loadWholeThenScale(drawAt); }) - baseline;
        const double coefficients = childPeakMiB([] { readCoefficients(); }) - bare;
        std::printf("  %dx%d: ours %.1f MiB; decode whole and scale %.1f MiB (%.1fx ours); "
                    "coefficients alone %.1f MiB (ours %.2fx that)\n",
                    drawAt.width(), drawAt.height(), mine, whole, whole / mine, coefficients, mine / coefficients);
    }
    std::printf("\n");
}

// Keeps each run's time so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (sdvbench::measured(run) && run.run_type == Run::RT_Iteration)
                milliseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        const auto time = [&](const std::string& name) {
            const auto found = milliseconds_.find(name);
            return found != milliseconds_.end() ? found->second : 0.0;
        };
        const double floor = time("entropyOnly");
        std::printf("\nTime ratios:\n");
        for (const char* size : {"preview_1024x683", "icon_32x32"}) {
            const double mine = time(std::string("ours/") + size), whole = time(std::string("wholeThenScale/") + size);
            if (mine > 0 && whole > 0 && floor > 0)
                std::printf("  %s: decode whole and scale takes %.1fx ours; ours takes %.2fx the coefficients alone\n",
                            size, whole / mine, mine / floor);
        }
    }

private:
    std::map<std::string, double> milliseconds_;
};

void emfDraw(benchmark::State& state)
{
    const QByteArray data = bench::manyRecordsEmf(800);  // 4001 records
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
BENCHMARK_CAPTURE(ours, icon_32x32, QSize(32, 32))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeThenScale, icon_32x32, QSize(32, 32))->Unit(benchmark::kMillisecond);
BENCHMARK(entropyOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(emfDraw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    reportPeakMemory();
    QGuiApplication app(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
