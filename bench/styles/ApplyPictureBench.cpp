// The whole of loading a picture onto the board (load, preview, resize, cut, check) on a
// 6000 x 4000 JPEG and a 4000 x 3000 EMF, on a 1024 x 768 screen, against
//  (a) what a typical Qt program does: decode the whole file, then scale it smoothly to
//      the preview size;
//  (b) the floor of that file: libjpeg at the same DCT scale skipping every row but the
//      last (entropy decoding alone), then reading that row.
// Time comes from the benchmark runs; peak memory from a fresh run of this program per
// case (its peak resident size less that of a run that only starts the game). Both are
// printed as ratios.
#include "app/Form1.h"
#include "app/Windows.h"
#include "core/Styles.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/picture/JpegCore.h"
#include "platform/picture/JpegDecoder.h"
#include "platform/picture/Limits.h"
#include "SamplePictures.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The files live in one folder that a single-case run is given, so that such a run
// reads them instead of making them (making the photo takes far more memory than
// loading it).
QString& folder()
{
    static QString path;
    return path;
}

QString photoFile() { return folder() + QStringLiteral("/photo.jpg"); }
QString emfFile() { return folder() + QStringLiteral("/drawing.emf"); }

const QByteArray& photoBytes()
{
    static const QByteArray bytes = [] {
        QFile file(photoFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

QSize previewSize(QSize picture)
{
    const core::Size fit = core::fitPreviewSize({picture.width(), picture.height()},
                                                {platform::Screen::Width(), platform::Screen::Height()});
    return {fit.width, fit.height};
}

void applyOnce(const QString& path)
{
    app::Form1->ApplyPicture(path);
    if (app::Form1->Style != core::StylePicture)
        std::abort();
}

void qtWholeThenScale()
{
    const QImage whole = QImage::fromData(photoBytes(), "JPG");
    const QImage shown = whole.scaled(previewSize(whole.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(shown.constBits());
}

void entropyFloor()
{
    const QByteArray& data = photoBytes();
    sdv_jpeg* jpeg = sdv_jpeg_create(platform::picture::kMaxProgressiveScans, 0);
    sdv_jpeg_header header{};
    sdv_jpeg_read_header(jpeg, reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size()),
                         &header);
    const QSize stored(header.width, header.height);
    const int scale = platform::picture::jpegScaleFor(stored, previewSize(stored));
    std::vector<unsigned char> row(std::size_t(header.width) * 4);
    benchmark::DoNotOptimize(sdv_jpeg_skip_to_last_row(jpeg, scale, row.data()));
    sdv_jpeg_destroy(jpeg);
}

void applyPhoto(benchmark::State& state)
{
    const QString path = photoFile();
    for (auto _ : state)
        applyOnce(path);
}

void applyEmf(benchmark::State& state)
{
    const QString path = emfFile();
    for (auto _ : state)
        applyOnce(path);
}

void wholeThenScale(benchmark::State& state)
{
    for (auto _ : state)
        qtWholeThenScale();
}

void floorOfTheFile(benchmark::State& state)
{
    for (auto _ : state)
        entropyFloor();
}

// Keeps each run's time so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                time_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const
    {
        const auto found = time_.find(name);
        return found != time_.end() ? found->second : 0.0;
    }

private:
    std::map<std::string, double> time_;
};

// One case run alone in this process, for the peak memory: the game's windows are made
// and the photo's bytes read for every case, so the baseline holds them too.
int runCase(const char* which)
{
    if (std::strcmp(which, "apply-photo") == 0)
        applyOnce(photoFile());
    else if (std::strcmp(which, "apply-emf") == 0)
        applyOnce(emfFile());
    else if (std::strcmp(which, "qt") == 0)
        qtWholeThenScale();
    else if (std::strcmp(which, "floor") == 0)
        entropyFloor();
    return 0;
}

// Peak resident size in MiB of this program run again for one case; negative on failure.
double peakMiB(const char* which)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray dir = folder().toLocal8Bit();
        execl("/proc/self/exe", "apply_picture_bench", "--case", which, dir.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

BENCHMARK(applyPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(applyEmf)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeThenScale)->Unit(benchmark::kMillisecond);
BENCHMARK(floorOfTheFile)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" SDV_OFFSCREEN_CONFIG, 0);
    QTemporaryDir config; // the game's store, away from the player's own
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    const bool oneCase = argc == 4 && std::strcmp(argv[1], "--case") == 0;
    QTemporaryDir files;
    if (oneCase) {
        folder() = QString::fromLocal8Bit(argv[3]);
    } else {
        benchmark::Initialize(&argc, argv);
        folder() = files.path();
        writeFile(photoFile(), bench::photo());
        writeFile(emfFile(), bench::manyRecordsEmf(800, QSize(4000, 3000)));
    }
    photoBytes();
    QApplication application(argc, argv);
    platform::Application::setTestMode(true);
    app::createWindows();
    app::Form1->show();
    if (oneCase)
        return runCase(argv[2]);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double apply = reporter.time("applyPhoto"), emf = reporter.time("applyEmf");
    const double qt = reporter.time("wholeThenScale"), floor = reporter.time("floorOfTheFile");
    const QSize preview = previewSize(QSize(6000, 4000));
    std::printf("\nPreview %dx%d on a 1024x768 screen.\n", preview.width(), preview.height());
    if (apply > 0 && qt > 0 && floor > 0) {
        std::printf("ApplyPicture (JPEG) takes %.2fx the time of (a) decode whole and scale, "
                    "%.2fx that of (b) the file's floor\n", apply / qt, apply / floor);
        std::printf("ApplyPicture (EMF 4000x3000) takes %.2fx the time of (a)\n", emf / qt);
    }
    const double base = peakMiB("none");
    std::printf("Peak resident size of a run that only starts the game and reads the file: %.1f MiB\n", base);
    const double mine = peakMiB("apply-photo") - base, whole = peakMiB("qt") - base;
    const double metafile = peakMiB("apply-emf") - base;
    std::printf("Peak memory above the bare game: ApplyPicture (JPEG) %.1f MiB, (EMF) %.1f MiB, "
                "(a) %.1f MiB: ours is %.2fx (a)\n", mine, metafile, whole, mine / whole);
    app::destroyWindows();
    benchmark::Shutdown();
    return 0;
}
