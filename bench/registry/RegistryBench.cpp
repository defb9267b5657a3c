// The game's registry work at a start and an exit with every records entry filled: the
// player's store in a file against the same work on an in-memory database, which
// shows what the file, its journal and its locks cost.
#include "app/Form1.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "platform/registry/Registry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

using platform::Registry;

namespace {

app::TForm1& game() { return *app::Form1; }

// Every records entry in use, so that the exit writes all 90 of them.
void fillRecords()
{
    for (int level = 0; level < 3; ++level)
        for (int place = 0; place < 15; ++place) {
            game().TimeRecords[level][place] = {QStringLiteral("Игрок %1").arg(place), 45000.5 + place, (place + 1) / 86400.0};
            game().MoveRecords[level][place] = {QStringLiteral("Игрок %1").arg(place), 45000.5 + place, 100 + place};
        }
    game().PlayerName = QStringLiteral("Игрок");
}

// The game's own loading at start-up, recent pictures included.
void load()
{
    game().LoadAtStart();
}

// Takes the recent-picture entries a load added back out of the menu.
void dropRecentEntries()
{
    while (game().pict->Count() > 3)
        game().pict->Delete(3);
}

void useStore(const QString& path)
{
    game().Registry = std::make_unique<Registry>(path);
}

// The file store lives in the folder the benchmark runs in, on a real disk like the
// player's ~/.config, rather than in a temporary folder that may be in memory.
QTemporaryDir& storeDir()
{
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/registry-bench-XXXXXX"));
    return dir;
}

QString storeFor(bool file)
{
    return file ? storeDir().filePath(QStringLiteral("registry.sqlite3")) : QStringLiteral(":memory:");
}

void BM_SaveAtExit(benchmark::State& state)
{
    useStore(storeFor(state.range(0) != 0));
    fillRecords();
    for (auto _ : state)
        game().SaveAtExit();
}

void BM_LoadAtStart(benchmark::State& state)
{
    useStore(storeFor(state.range(0) != 0));
    fillRecords();
    game().SaveAtExit();
    for (auto _ : state) {
        load();
        state.PauseTiming();
        dropRecentEntries();
        state.ResumeTiming();
    }
}

// A new player's first start: the key tree made and every default written.
void BM_FirstStart(benchmark::State& state)
{
    const bool file = state.range(0) != 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        useStore(file ? storeDir().filePath(QStringLiteral("first-%1.sqlite3").arg(n++)) : storeFor(false));
        state.ResumeTiming();
        load();
        state.PauseTiming();
        dropRecentEntries();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SaveAtExit)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAtStart)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstStart)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

// Keeps each run's time so that the file store can be set against memory at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                times_[r.run_name.function_name + '/' + r.run_name.args] = r.GetAdjustedRealTime();
    }

    void printRatios() const
    {
        std::printf("\nfile store / in-memory store (same run, real time):\n");
        for (const char* name : {"BM_SaveAtExit", "BM_LoadAtStart", "BM_FirstStart"}) {
            const auto file = times_.find(std::string(name) + "/file:1");
            const auto memory = times_.find(std::string(name) + "/file:0");
            if (file == times_.end() || memory == times_.end())
                continue;
            std::printf("  %-16s %6.2f\n", name, file->second / memory->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The game's main window, off screen, with a store of its own for the start.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::Application::setTestMode(true);
    qputenv("XDG_CONFIG_HOME", storeDir().path().toUtf8());
    // The exit writes the recent pictures' icon file as well: here, not in the player's cache.
    qputenv("XDG_CACHE_HOME", (storeDir().path() + QStringLiteral("/cache")).toUtf8());
    app::createWindows();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    app::destroyWindows();
    benchmark::Shutdown();
    return 0;
}
