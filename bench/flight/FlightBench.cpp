// The cost of one tick of the victory flight and of one tick of the glide home on a
// real X server, done by the game itself: TForm1::StMovTimer moves, recolours and
// repaints the fifteen flight windows and syncs with the server; TForm1::EndMovTimer
// moves them a step nearer home and repaints them. Each figure is printed as a share
// of one 60 Hz display frame (16.7 ms) and of the tick's own timer interval (100 ms for
// the flight, 10 ms for the return): a tick must end well within its interval for the
// movement to keep its pace.
//
// Run it on an X server: `bench/run-flight.sh` (at scale 1 and 2), or with DISPLAY set to a
// running server. At scale 2 the tiles' pictures are in device pixels, as the game makes them.
#include "app/Form1.h"
#include "app/Windows.h"
#include "core/Board.h"
#include "desktop/Screen.h"
#include "XServerBench.h"
#include "records/Moved.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {


// The game's windows with the tiles in flight; in the picture case the cells are large
// and every tile shows a part of a photo with its number over it, as in the picture style.
struct Flight {
    app::TForm1* form = nullptr;

    Flight(int cellWidth, int cellHeight, bool picture)
    {
        app::createWindows();
        form = app::Form1;
        form->TileWidth = cellWidth;
        form->TileHeight = cellHeight;
        form->setClientSize(4 * cellWidth + 8, 4 * cellHeight + 8);
        form->ArrangeSolved();
        for (int n = 1; n <= core::kTileCount; ++n) {
            form->TilePanels[n]->resize(cellWidth, cellHeight);
            platform::Image* image = form->TileImages[n];
            image->resize(cellWidth - 2, cellHeight - 2);
            if (picture) {
                image->setBitmap(photoPart(cellWidth - 2, cellHeight - 2, n));
                image->show();
            }
        }
        if (picture) {
            // The picture style's look: each tile's number in the font fitted to the cells,
            // drawn over its picture as the hints say (by default always).
            form->Style = app::StylePicture;
            form->FitTileFonts();
            form->Check();
        }
        form->moveTo(0, 0);
        form->show();
        settle();
        form->LaunchVictoryFlight();
        // The benchmark drives the ticks itself.
        form->StMov->setEnabled(false);
        settle();
    }

    ~Flight() { app::destroyWindows(); }

    // In device pixels, as the game makes a tile's picture, drawn 1:1 at any scale.
    static QImage photoPart(int width, int height, quint32 seed)
    {
        const qreal ratio = platform::Screen::DevicePixelRatio();
        QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int n = int(seed >> 28) - 8;
                row[x] = qRgb(std::clamp(x + n, 0, 255), std::clamp(y + n, 0, 255), std::clamp(128 + n, 0, 255));
            }
        }
        return image;
    }

    // Lets every window be mapped and drawn before anything is timed.
    void settle()
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        platform::Screen::sync();
    }

    // Scatters the windows over the screen for a new glide home.
    void scatter()
    {
        for (int i = 1; i <= core::kTileCount; ++i)
            form->TileWindows[i]->place((i * 131) % 900, (i * 97) % 600);
        app::ReturnStep = 1;
    }
};

const std::map<std::string, double> kIntervals = {
    {"BM_FlightTick", 0.100}, {"BM_ReturnTick", 0.010}, {"BM_SyncOnly", 0.010}};

double intervalOf(const std::string& name)
{
    for (const auto& [prefix, seconds] : kIntervals)
        if (name.rfind(prefix, 0) == 0)
            return seconds;
    return 0;
}

// What every tick pays whatever it draws: one round trip to the server.
void BM_SyncOnly(benchmark::State& state)
{
    Flight f(50, 50, false);
    for (auto _ : state)
        platform::Screen::sync();
}

void flightTicks(benchmark::State& state, int width, int height, bool picture)
{
    Flight f(width, height, picture);
    for (auto _ : state)
        f.form->StMovTimer();
}

void returnTicks(benchmark::State& state, int width, int height, bool picture)
{
    Flight f(width, height, picture);
    f.scatter();
    for (auto _ : state) {
        // Ticks 1 to 9 move the windows; the tenth would put the tiles back.
        if (app::ReturnStep >= core::kReturnTicks) {
            state.PauseTiming();
            f.scatter();
            state.ResumeTiming();
        }
        f.form->EndMovTimer();
    }
}

void BM_FlightTick_50x50(benchmark::State& state) { flightTicks(state, 50, 50, false); }
void BM_FlightTick_256x192_Picture(benchmark::State& state) { flightTicks(state, 256, 192, true); }
void BM_ReturnTick_50x50(benchmark::State& state) { returnTicks(state, 50, 50, false); }
void BM_ReturnTick_256x192_Picture(benchmark::State& state) { returnTicks(state, 256, 192, true); }

BENCHMARK(BM_SyncOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlightTick_50x50)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlightTick_256x192_Picture)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReturnTick_50x50)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReturnTick_256x192_Picture)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnXServer(argc, argv, "flight_bench", "bench/run-flight.sh", [](const bench::RunSeconds& runs) {
        std::printf("\nScreen %d x %d at scale %.2g; share of one 60 Hz display frame (16.7 ms) and of the "
                    "tick's own interval:\n",
                    platform::Screen::Width(), platform::Screen::Height(), platform::Screen::DevicePixelRatio());
        std::printf("  %-44s %8s %10s\n", "", "frame", "interval");
        for (const auto& [name, seconds] : runs)
            std::printf("  %-44s %8.4f %10.4f\n", name.c_str(), seconds / bench::kFrameSeconds,
                        seconds / intervalOf(name));
    });
}
