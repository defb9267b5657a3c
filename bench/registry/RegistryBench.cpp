// The registry work of a start and an exit with every records entry filled: the
// player's store in a file against the same work on an in-memory database, which
// shows what the file, its journal and its locks cost.
#include "platform/registry/Registry.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

using platform::Registry;

namespace {

const QString kGame = QStringLiteral("\\Software\\Vintrok\\Сдвигунки");
const QString kTime = kGame + QStringLiteral("\\Чемпионы\\По времени\\chT%1%2");
const QString kMoves = kGame + QStringLiteral("\\Чемпионы\\По количеству ходов\\chM%1%2");

void initReg(Registry& reg)
{
    reg.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    for (const char* key : {"", "\\Рисунки", "\\Настройка", "\\Настройка\\Font1", "\\Настройка\\Font2", "\\Чемпионы",
                            "\\Чемпионы\\По времени", "\\Чемпионы\\По количеству ходов"})
        if (!reg.KeyExists(kGame + QString::fromUtf8(key)))
            reg.CreateKey(kGame + QString::fromUtf8(key));
}

// What the exit writes, plus the settings dialog's twenty values.
void save(Registry& reg)
{
    initReg(reg);
    reg.OpenKey(kGame + QStringLiteral("\\Рисунки"), true);
    for (int n = 1; n <= 10; ++n)
        reg.WriteString(QStringLiteral("pict%1").arg(n), QStringLiteral("/home/игрок/Рисунки/картинка %1.jpg").arg(n));
    for (int level = 1; level <= 3; ++level)
        for (int place = 1; place <= 15; ++place) {
            reg.CreateKey(kTime.arg(place).arg(level));
            reg.OpenKey(kTime.arg(place).arg(level), true);
            reg.WriteString(QStringLiteral("Name"), QStringLiteral("Игрок %1").arg(place));
            reg.WriteFloat(QStringLiteral("Result"), place / 86400.0);
            reg.WriteDateTime(QStringLiteral("DateTime"), 45000.5 + place);
            reg.CreateKey(kMoves.arg(place).arg(level));
            reg.OpenKey(kMoves.arg(place).arg(level), true);
            reg.WriteString(QStringLiteral("Name"), QStringLiteral("Игрок %1").arg(place));
            reg.WriteInteger(QStringLiteral("Result"), 100 + place);
            reg.WriteDateTime(QStringLiteral("DateTime"), 45000.5 + place);
        }
    reg.OpenKey(kGame + QStringLiteral("\\Настройка"), true);
    reg.WriteString(QStringLiteral("LastUser"), QStringLiteral("Игрок"));
    for (const char* font : {"\\Настройка\\Font1", "\\Настройка\\Font2"}) {
        reg.OpenKey(kGame + QString::fromUtf8(font), true);
        reg.WriteString(QStringLiteral("Name"), QStringLiteral("Arial"));
        reg.WriteInteger(QStringLiteral("Color"), int(0x80000008u));
        for (const char* style : {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"})
            reg.WriteBool(QString::fromUtf8(style), false);
    }
    reg.OpenKey(kGame + QStringLiteral("\\Настройка"), true);
    for (const char* value : {"PictShowNum", "PictShowPart", "sqinner", "sqouter", "sqbwidth", "sqbordst", "sqbordwidth", "slowly"})
        reg.WriteInteger(QString::fromUtf8(value), 1);
}

// What the start reads, each value after testing that it is there.
double load(Registry& reg)
{
    double sum = 0;
    initReg(reg);
    for (int level = 1; level <= 3; ++level)
        for (int place = 1; place <= 15; ++place)
            for (const QString& key : {kTime.arg(place).arg(level), kMoves.arg(place).arg(level)}) {
                if (!reg.KeyExists(key))
                    continue;
                reg.OpenKey(key, true);
                if (reg.ValueExists(QStringLiteral("Name")))
                    sum += reg.ReadString(QStringLiteral("Name")).size();
                if (reg.ValueExists(QStringLiteral("Result")))
                    sum += key.contains(QLatin1String("chT")) ? reg.ReadFloat(QStringLiteral("Result"))
                                                              : reg.ReadInteger(QStringLiteral("Result"));
                if (reg.ValueExists(QStringLiteral("DateTime")))
                    sum += reg.ReadDateTime(QStringLiteral("DateTime"));
            }
    reg.OpenKey(kGame + QStringLiteral("\\Рисунки"), true);
    for (int n = 10; n >= 1; --n)
        sum += reg.ReadString(QStringLiteral("pict%1").arg(n)).size();
    reg.OpenKey(kGame + QStringLiteral("\\Настройка"), true);
    for (const char* value : {"PictShowNum", "PictShowPart", "sqinner", "sqouter", "sqbwidth", "sqbordst", "sqbordwidth", "slowly"})
        if (reg.ValueExists(QString::fromUtf8(value)))
            sum += reg.ReadInteger(QString::fromUtf8(value));
    for (const char* font : {"\\Настройка\\Font1", "\\Настройка\\Font2"}) {
        reg.OpenKey(kGame + QString::fromUtf8(font), true);
        sum += reg.ReadString(QStringLiteral("Name")).size() + reg.ReadInteger(QStringLiteral("Color"));
        for (const char* style : {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"})
            sum += reg.ReadBool(QString::fromUtf8(style));
    }
    return sum;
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
    Registry reg(storeFor(state.range(0) != 0));
    for (auto _ : state)
        save(reg);
}

void BM_LoadAtStart(benchmark::State& state)
{
    Registry reg(storeFor(state.range(0) != 0));
    save(reg);
    for (auto _ : state)
        benchmark::DoNotOptimize(load(reg));
}

// A new game's first start: the whole tree made and filled in an empty store.
void BM_FirstSave(benchmark::State& state)
{
    const bool file = state.range(0) != 0;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = file ? storeDir().filePath(QStringLiteral("first-%1.sqlite3").arg(n++)) : storeFor(false);
        auto reg = std::make_unique<Registry>(path);
        state.ResumeTiming();
        save(*reg);
    }
}

BENCHMARK(BM_SaveAtExit)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAtStart)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSave)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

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
        for (const char* name : {"BM_SaveAtExit", "BM_LoadAtStart", "BM_FirstSave"}) {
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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
