// The cost of choosing "Рабочий стол" on a real X server, leaving out the fixed moment
// the windows beneath get to repaint (Screen::settleTime, set to 0 here): the grab of
// the screen (and, for comparison, Qt's own grab), the cutting of fifteen screen-sized
// tiles, and the whole command from the menu to the board shown. Each figure is also printed as a share of one 60 Hz display
// frame (16.7 ms); the goal is two frames for the whole command.
//
// Run it on an X server: `bench/run-desktop.sh` (1024 x 768 and 1920 x 1080), or with
// DISPLAY set to a running server.
#include "app/Form1.h"
#include "app/Windows.h"
#include "platform/DesktopGrab.h"
#include "platform/Screen.h"
#include "XServerBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {


struct Game {
    app::TForm1* form = nullptr;

    Game()
    {
        app::createWindows();
        form = app::Form1;
        form->show();
        waitShown();
    }
    ~Game() { app::destroyWindows(); }

    // Until the window is mapped and its first paint has reached the server.
    void waitShown()
    {
        QElapsedTimer waited;
        waited.start();
        while (!(form->windowHandle() && form->windowHandle()->isExposed()) && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
        platform::Screen::sync();
    }
};

// One round trip to the server: the floor of anything shown.
void BM_SyncOnly(benchmark::State& state)
{
    Game g;
    for (auto _ : state)
        platform::Screen::sync();
}

void BM_GrabScreen(benchmark::State& state)
{
    Game g;
    g.form->hide();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::grabDesktop());
}

// The baseline of the grab: Qt's own, through the X server's socket, as the game grabs
// where the server cannot share memory with it.
void BM_GrabScreenThroughQt(benchmark::State& state)
{
    Game g;
    g.form->hide();
    for (auto _ : state)
        benchmark::DoNotOptimize(QGuiApplication::primaryScreen()->grabWindow(0).toImage());
}

void BM_CutTiles(benchmark::State& state)
{
    Game g;
    g.form->DesctClick(g.form->Desct);
    const QImage screen = platform::grabDesktop();
    for (auto _ : state)
        g.form->CutTiles(screen);
}

// The menu command to the board on the screen again, borderless over all of it.
void BM_DesktopCommand(benchmark::State& state)
{
    Game g;
    g.form->DesctClick(g.form->Desct); // the first switch changes the window's kind
    g.waitShown();
    for (auto _ : state) {
        g.form->DesctClick(g.form->Desct);
        g.waitShown();
    }
}

BENCHMARK(BM_SyncOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrabScreen)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrabScreenThroughQt)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutTiles)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesktopCommand)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const auto print = [](const bench::RunSeconds& runs) {
        std::printf("\nScreen %d x %d at scale %.2g; share of one 60 Hz display frame (16.7 ms):\n",
                    platform::Screen::Width(), platform::Screen::Height(), platform::Screen::DevicePixelRatio());
        for (const auto& [name, seconds] : runs)
            std::printf("  %-40s %.3f\n", name.c_str(), seconds / bench::kFrameSeconds);
    };
    return bench::runOnXServer(argc, argv, "desktop_bench", "bench/run-desktop.sh", print, [] {
        const auto wait = platform::Screen::settleTime();
        platform::Screen::setSettleTime(std::chrono::milliseconds(0));
        std::printf("left out of every figure: the wait of %lld ms for the windows beneath\n",
                    static_cast<long long>(wait.count()));
    });
}
