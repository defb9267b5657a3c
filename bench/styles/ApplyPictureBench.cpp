// The whole of loading a picture onto the board (load, preview, resize, cut, check) on a
// 6000 x 4000 JPEG and a 4000 x 3000 EMF, on a 1024 x 768 screen (and the JPEG again on a
// 1920 x 1080 screen at scale 2, where the picture is made in device pixels), against
//  (a) what a typical Qt program does: decode the whole file, then scale it smoothly to
//      the preview size;
//  (b) the floor of that file: libjpeg at the DCT scale for the preview's device-pixel
//      size, skipping every row but the last (entropy decoding alone), then reading that row;
//  (c) the decode floor at that size: libjpeg's whole decode at the same DCT scale.
// The same photo as HEIC and AVIF (grids of 512 x 512 tiles, as phones write them, and also as
// one single image), PNG, WebP and JPEG XL, against (a) Qt's QImageReader where
// Qt reads the kind, else the codec's whole decode then Qt's smooth scaling, as a Qt image
// plugin does; and against (b) the codec's own decode of the whole picture.
// Time comes from the benchmark runs; peak memory from a fresh run of this program per
// case (its peak resident size less that of a run that only starts the game). Both are
// printed as ratios.
#include "BenchmarkRuns.h"
#include "app/Form1.h"
#include "app/Windows.h"
#include "core/Styles.h"
#include "platform/Application.h"
#include "desktop/Screen.h"
#include "picture/codecs/JpegCore.h"
#include "picture/codecs/JpegDecoder.h"
#include "picture/Limits.h"
#include "CodecFloors.h"
#include "PictureWriters.h"
#include "SamplePictures.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// The newer kinds the photo is also written in; a name's extension is the part before any "-".
const char* const kKinds[] = {"heic", "heic-single", "avif", "avif-single", "png", "webp", "jxl"};

QString extensionOf(const QString& kind) { return kind.section(QLatin1Char('-'), 0, 0); }

QString kindFile(const QString& kind) { return folder() + QStringLiteral("/photo-") + kind + QLatin1Char('.') + extensionOf(kind); }

const QByteArray& kindBytes(const QString& kind)
{
    static std::map<QString, QByteArray> bytes;
    auto found = bytes.find(kind);
    if (found == bytes.end()) {
        QFile file(kindFile(kind));
        found = bytes.emplace(kind, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()).first;
    }
    return found->second;
}

QByteArray encodedPhoto(const QString& kind)
{
    const QImage photo = QImage::fromData(bench::photo(), "JPG");
    picture_writers::Extras quick;
    quick.quick = true;
    if (kind == QLatin1String("heic") || kind == QLatin1String("avif"))
        return picture_writers::heifGrid(photo, kind == QLatin1String("heic"), quick);
    if (kind == QLatin1String("heic-single") || kind == QLatin1String("avif-single"))
        return picture_writers::heif(photo, kind == QLatin1String("heic-single"), quick);
    if (kind == QLatin1String("png"))
        return picture_writers::png(photo);
    if (kind == QLatin1String("webp"))
        return picture_writers::webp(photo, quick, false);
    return picture_writers::jxl(photo, quick, false);
}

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

// The preview in the screen's device pixels: the size the picture is decoded for.
QSize previewPixels(QSize picture)
{
    return QSizeF(QSizeF(previewSize(picture)) * platform::Screen::DevicePixelRatio()).toSize();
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
    const QImage shown = whole.scaled(previewPixels(whole.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(shown.constBits());
}

bool qtReads(const QString& kind)
{
    return QImageReader::supportedImageFormats().contains(extensionOf(kind).toLatin1());
}

void qtKindWholeThenScale(const QString& kind)
{
    const QImage whole = qtReads(kind) ? QImage::fromData(kindBytes(kind), extensionOf(kind).toLatin1().constData())
                                       : bench::codecFullDecode(extensionOf(kind), kindBytes(kind));
    if (whole.isNull())
        std::abort();
    const QImage shown = whole.scaled(previewPixels(whole.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(shown.constBits());
}

void codecFloor(const QString& kind)
{
    const QImage whole = bench::codecFullDecode(extensionOf(kind), kindBytes(kind));
    if (whole.isNull())
        std::abort();
    benchmark::DoNotOptimize(whole.constBits());
}

// The photo's header read, and the DCT scale its preview's device pixels need.
struct PhotoAtPreviewScale {
    sdv_jpeg* jpeg = sdv_jpeg_create(platform::picture::kMaxProgressiveScans, 0);
    sdv_jpeg_header header{};
    int scale = 8;

    PhotoAtPreviewScale()
    {
        const QByteArray& data = photoBytes();
        sdv_jpeg_read_header(jpeg, reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size()),
                             &header);
        const QSize stored(header.width, header.height);
        scale = platform::picture::jpegScaleFor(stored, previewPixels(stored));
    }
    ~PhotoAtPreviewScale() { sdv_jpeg_destroy(jpeg); }
};

void entropyFloor()
{
    PhotoAtPreviewScale photo;
    std::vector<unsigned char> row(std::size_t(photo.header.width) * 4);
    benchmark::DoNotOptimize(sdv_jpeg_skip_to_last_row(photo.jpeg, photo.scale, row.data()));
}

// (c) libjpeg's whole decode at the DCT scale for the preview's device pixels: the least any
// loader must do to have the picture at the size it is shown.
void scaledDecode()
{
    PhotoAtPreviewScale photo;
    int width = 0, height = 0;
    sdv_jpeg_output_size(photo.jpeg, photo.scale, &width, &height);
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4);
    benchmark::DoNotOptimize(sdv_jpeg_decode(photo.jpeg, photo.scale, pixels.data(), std::size_t(width) * 4));
}

void decodeAtScale(benchmark::State& state)
{
    for (auto _ : state)
        scaledDecode();
}

void applyPhoto(benchmark::State& state)
{
    const QString path = photoFile();
    // One load first, untimed: the first ones also pay for the windows' first paint at this
    // size and for fresh memory (at scale 2 about four times a later load), and with a few
    // iterations they swung the figure between 1.2 and 3 times the floor.
    applyOnce(path);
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
            if (sdvbench::measured(run) && run.run_type == Run::RT_Iteration)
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

// The high-water mark of this process's resident size, in KiB: counted from its own start
// (the rusage of a child would also count the pages it shared with the parent before exec).
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// One case run alone in this process, for the peak memory: the game's windows are made
// and the photo's bytes read for every case, so the baseline holds them too. Prints the
// peak for the measuring run.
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
    for (const char* kind : kKinds) {
        const std::string name(which);
        if (name == std::string("apply-") + kind)
            applyOnce(kindFile(kind));
        else if (name == std::string("qt-") + kind)
            qtKindWholeThenScale(kind);
        else if (name == std::string("floor-") + kind)
            codecFloor(kind);
    }
    std::printf("peak-kib %ld\n", peakKiB());
    return 0;
}

// Peak resident size in MiB of this program run again for one case; negative on failure.
double peakMiB(const char* which)
{
    std::fflush(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        const QByteArray dir = folder().toLocal8Bit();
        execl("/proc/self/exe", "apply_picture_bench", "--case", which, dir.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string said;
    char chunk[256];
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, std::size_t(n));
    close(out[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const std::size_t at = said.rfind("peak-kib ");
    return at == std::string::npos ? -1 : std::atof(said.c_str() + at + 9) / 1024;
}

// The photo again on a 1920 x 1080 screen at scale 2: this program run anew on that
// screen (the offscreen platform's screen is fixed when the application starts), timing
// ApplyPicture against (a) and (b) at the device-pixel size. Its report goes to our output.
void runAtScale2()
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" SDV_OFFSCREEN_CONFIG_SCALE2, 1);
        const QByteArray dir = folder().toLocal8Bit();
        execl("/proc/self/exe", "apply_picture_bench", "--at-scale-2", dir.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("the run at scale 2 failed\n");
}

// That run: the photo's three cases and their ratios.
int photoAtScale2()
{
    char program[] = "apply_picture_bench";
    char filter[] = "--benchmark_filter=^(applyPhoto|wholeThenScale|floorOfTheFile|decodeAtScale)$";
    char* args[] = {program, filter, nullptr};
    int count = 2;
    benchmark::Initialize(&count, args);
    std::printf("\nThe photo on a %d x %d screen at scale %.2g:\n", platform::Screen::Width(), platform::Screen::Height(),
                platform::Screen::DevicePixelRatio());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double apply = reporter.time("applyPhoto");
    const double qt = reporter.time("wholeThenScale"), floor = reporter.time("floorOfTheFile");
    const double decode = reporter.time("decodeAtScale");
    const QSize preview = previewSize(QSize(6000, 4000)), pixels = previewPixels(QSize(6000, 4000));
    std::printf("Preview %dx%d, %dx%d device pixels.\n", preview.width(), preview.height(), pixels.width(),
                pixels.height());
    if (apply > 0 && qt > 0 && floor > 0 && decode > 0)
        std::printf("ApplyPicture (JPEG) takes %.2fx the time of (a) decode whole and scale, %.2fx that of (b) "
                    "the file's entropy decoding, %.2fx that of (c) libjpeg's decode at that DCT scale (goal <= 1.3)\n",
                    apply / qt, apply / floor, apply / decode);
    return 0;
}

} // namespace

BENCHMARK(applyPhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(applyEmf)->Unit(benchmark::kMillisecond);
BENCHMARK(wholeThenScale)->Unit(benchmark::kMillisecond);
BENCHMARK(floorOfTheFile)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeAtScale)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" SDV_OFFSCREEN_CONFIG, 0);
    QTemporaryDir config; // the game's store, away from the player's own
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    const bool oneCase = argc == 4 && std::strcmp(argv[1], "--case") == 0;
    const bool atScale2 = argc == 3 && std::strcmp(argv[1], "--at-scale-2") == 0;
    QTemporaryDir files;
    if (oneCase) {
        folder() = QString::fromLocal8Bit(argv[3]);
    } else if (atScale2) {
        folder() = QString::fromLocal8Bit(argv[2]);
    } else {
        benchmark::Initialize(&argc, argv);
        folder() = files.path();
        writeFile(photoFile(), bench::photo());
        writeFile(emfFile(), bench::manyRecordsEmf(800, QSize(4000, 3000)));
        std::printf("writing the 6000 x 4000 photo as HEIC and AVIF (grids and single images), PNG, WebP and JPEG XL...\n");
        std::fflush(stdout);
        for (const char* kind : kKinds)
            writeFile(kindFile(kind), encodedPhoto(kind));
        for (const char* kind : kKinds) {
            const QString k = QString::fromLatin1(kind);
            benchmark::RegisterBenchmark((std::string("apply/") + kind).c_str(), [k](benchmark::State& state) {
                for (auto _ : state)
                    applyOnce(kindFile(k));
            })->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("qt/") + kind).c_str(), [k](benchmark::State& state) {
                for (auto _ : state)
                    qtKindWholeThenScale(k);
            })->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("floor/") + kind).c_str(), [k](benchmark::State& state) {
                for (auto _ : state)
                    codecFloor(k);
            })->Unit(benchmark::kMillisecond);
        }
    }
    photoBytes();
    QApplication application(argc, argv);
    platform::Application::setTestMode(true);
    app::createWindows();
    app::Form1->show();
    if (oneCase)
        return runCase(argv[2]);
    if (atScale2)
        return photoAtScale2();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double apply = reporter.time("applyPhoto"), emf = reporter.time("applyEmf");
    const double qt = reporter.time("wholeThenScale"), floor = reporter.time("floorOfTheFile");
    const double decode = reporter.time("decodeAtScale");
    const QSize preview = previewSize(QSize(6000, 4000));
    std::printf("\nPreview %dx%d on a %dx%d screen.\n", preview.width(), preview.height(), platform::Screen::Width(),
                platform::Screen::Height());
    if (apply > 0 && qt > 0 && floor > 0) {
        std::printf("ApplyPicture (JPEG) takes %.2fx the time of (a) decode whole and scale, %.2fx that of (b) "
                    "the file's entropy decoding (goal <= 1.3), %.2fx that of (c) libjpeg's decode at that DCT scale\n",
                    apply / qt, apply / floor, decode > 0 ? apply / decode : 0.0);
        std::printf("ApplyPicture (EMF 4000x3000) takes %.2fx the time of (a)\n", emf / qt);
    }
    runAtScale2();
    const double base = peakMiB("none");
    std::printf("Peak resident size of a run that only starts the game and reads the file: %.1f MiB\n", base);
    const double mine = peakMiB("apply-photo") - base, whole = peakMiB("qt") - base;
    const double metafile = peakMiB("apply-emf") - base;
    std::printf("Peak memory above the bare game: ApplyPicture (JPEG) %.1f MiB, (EMF) %.1f MiB, "
                "(a) %.1f MiB: ours is %.2fx (a)\n", mine, metafile, whole, mine / whole);
    std::printf("\nThe same photo in the newer kinds (goals: time <= 1.3x (b), peak memory <= 0.35x (a)):\n");
    std::printf("%-11s %7s %9s %9s %8s %9s %9s %9s  %s\n", "kind", "file MB", "ours ms", "(b) ms", "ours/(b)",
                "ours MiB", "(a) MiB", "ours/(a)", "(a) is");
    for (const char* kind : kKinds) {
        const std::string k(kind);
        const double ours = reporter.time("apply/" + k), b = reporter.time("floor/" + k);
        const double oursMiB = peakMiB(("apply-" + k).c_str()) - base;
        const double aMiB = peakMiB(("qt-" + k).c_str()) - base;
        std::printf("%-11s %7.1f %9.1f %9.1f %8.2f %9.1f %9.1f %9.2f  %s\n", kind, kindBytes(kind).size() / 1e6, ours, b,
                    ours / b, oursMiB, aMiB, oursMiB / aMiB,
                    qtReads(kind) ? "QImageReader, then scaled" : "the codec's whole decode, then scaled");
    }
    app::destroyWindows();
    benchmark::Shutdown();
    return 0;
}
