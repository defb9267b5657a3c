// How long a start takes until the board is first painted: the game with ten
// 6000 x 4000 JPEGs in its recent list and no icon file, and with ten such photos of the
// newer kinds (two each of HEIC, AVIF, PNG, WebP and JPEG XL), against the same start with
// an empty list, and the empty-list start against a bare Qt program that shows one
// 208 x 208 widget (startup_bare, an executable of its own that links Qt Widgets alone).
// Each start is a process of its own; run under X (see run-startup.sh). The game's start is
// startup_game, an executable linked as the game is: this one also links the encoders that
// write the photos, and the libraries they bring would be loaded by every start.
//
//   startup_bench [rounds]       measures and prints the figures as ratios
#include "platform/Application.h"
#include "platform/registry/Registry.h"
#include "settings/RegistryLayout.h"
#include "FirstPaint.h"
#include "PictureWriters.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using startup_bench::nowNs;

struct Times {
    double paintMs = 0;
    double iconsMs = 0;
};

// One start of a program (the game's is this one's "game" mode), timed from before its
// process is made.
Times startOnce(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long started = nowNs();
    process.start(program, arguments);
    process.waitForFinished(60000);
    Times t;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        const double ms = (parts[1].toLongLong() - started) / 1e6;
        (parts[0] == "paint" ? t.paintMs : t.iconsMs) = ms;
    }
    return t;
}

Times startGame(const QProcessEnvironment& env)
{
    return startOnce(QStringLiteral(SDV_STARTUP_GAME), {}, env);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int measure(int argc, char** argv, int rounds)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/startup-bench-XXXXXX"));
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    QDir().mkpath(pictures);
    std::printf("making ten 6000 x 4000 JPEGs and ten of the newer kinds...\n");
    std::fflush(stdout);
    QStringList paths, newerPaths;
    const char* const newer[] = {"heic", "avif", "png", "webp", "jxl"};
    for (int k = 1; k <= 10; ++k) {
        QImage photo(6000, 4000, QImage::Format_RGB32);
        QPainter painter(&photo);
        QLinearGradient gradient(0, 0, 6000, 4000);
        gradient.setColorAt(0, QColor::fromHsv(k * 30, 200, 250));
        gradient.setColorAt(1, QColor::fromHsv((k * 30 + 120) % 360, 255, 90));
        painter.fillRect(photo.rect(), gradient);
        painter.end();
        paths << QStringLiteral("%1/photo%2.jpg").arg(pictures).arg(k);
        photo.save(paths.back(), "JPEG", 90);
        const QString kind = QString::fromLatin1(newer[(k - 1) / 2]);
        picture_writers::Extras quick;
        quick.quick = true;
        const QByteArray bytes = kind == QLatin1String("png")    ? picture_writers::png(photo)
                                 : kind == QLatin1String("webp") ? picture_writers::webp(photo, quick, false)
                                 : kind == QLatin1String("jxl")  ? picture_writers::jxl(photo, quick, false)
                                                                 : picture_writers::heif(photo, kind == QLatin1String("heic"), quick);
        newerPaths << QStringLiteral("%1/photo%2.%3").arg(pictures).arg(k).arg(kind);
        QFile file(newerPaths.back());
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }

    // Two players: one with the ten photos in the list, one with none.
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    auto player = [&](const QString& name) {
        QProcessEnvironment env = base;
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(name + QStringLiteral("/config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(name + QStringLiteral("/cache")));
        return env;
    };
    const QProcessEnvironment ten = player(QStringLiteral("ten"));
    const QProcessEnvironment tenNewer = player(QStringLiteral("ten-newer"));
    const QProcessEnvironment empty = player(QStringLiteral("empty"));
    platform::Application::setTestMode(true);
    for (const auto& [env, list] : {std::pair(&ten, &paths), std::pair(&tenNewer, &newerPaths)}) {
        qputenv("XDG_CONFIG_HOME", env->value(QStringLiteral("XDG_CONFIG_HOME")).toUtf8());
        platform::Registry store;
        store.SetRootKey(platform::HKEY_LOCAL_MACHINE);
        store.OpenKey(settings::kPicturesKey, true);
        for (int k = 1; k <= 10; ++k)
            store.WriteString(settings::pictureValue(k), (*list)[k - 1]);
    }
    // A first start of each writes the defaults, so the measured ones only read.
    startGame(ten);
    startGame(tenNewer);
    startGame(empty);

    std::vector<double> bare, emptyPaint, tenPaint, tenIcons, newerPaint, newerIcons;
    for (int r = 0; r < rounds; ++r) {
        bare.push_back(startOnce(QStringLiteral(SDV_STARTUP_BARE), {}, base).paintMs);
        emptyPaint.push_back(startGame(empty).paintMs);
        const Times t = startGame(ten);
        tenPaint.push_back(t.paintMs);
        tenIcons.push_back(t.iconsMs);
        const Times n = startGame(tenNewer);
        newerPaint.push_back(n.paintMs);
        newerIcons.push_back(n.iconsMs);
    }
    const double b = median(bare), e = median(emptyPaint), tp = median(tenPaint), ti = median(tenIcons);
    const double np = median(newerPaint), ni = median(newerIcons);
    std::printf("median of %d starts, from process start to the first paint:\n", rounds);
    std::printf("  bare Qt program, one 208 x 208 widget   %8.1f ms\n", b);
    std::printf("  game, empty recent list                 %8.1f ms\n", e);
    std::printf("  game, ten 6000 x 4000 JPEGs, no icons   %8.1f ms (all ten icons there at %.1f ms)\n", tp, ti);
    std::printf("  game, ten newer kinds, no icons         %8.1f ms (all ten icons there at %.1f ms)\n", np, ni);
    std::printf("ratios:\n");
    std::printf("  ten photos / empty list      %6.2f   (goal <= 1.15)\n", tp / e);
    std::printf("  ten newer / empty list       %6.2f   (goal <= 1.15)\n", np / e);
    std::printf("  empty list / bare Qt program %6.2f   (goal <= 1.5)\n", e / b);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray rounds = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    return measure(argc, argv, rounds.isEmpty() ? 15 : std::max(1, rounds.toInt()));
}
