// The cost of one step of a slide on a real X server, done by the game itself: the
// main window moves tile 15 by one step (TForm1::shiftTile repaints where the tile was
// and where it is now at once) and the frame pacer syncs with the server. The pacer's
// wait for the next display frame is off, so what is measured is the work of a step.
// Each figure is also printed as a share of one 60 Hz display frame (16.7 ms), the time
// a step may take if every step is to be seen; the bare sync is the floor every step pays.
//
// Run it on an X server: `bench/run-slide.sh` (at scale 1 and 2), or
// `xvfb-run -a build/bench/slide/slide_bench`, or with DISPLAY set to a running server.
// At scale 2 the tiles' pictures are in device pixels, as the game makes them.
// The same step while a shortest-solution search runs beside the game, as it does from
// every game's start on, shows what that search costs a slide.
#include "app/Form1.h"
#include "app/Windows.h"
#include "core/Board.h"
#include "desktop/Screen.h"
#include "records/ShortestSearch.h"
#include "XServerBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kTile = 15; // its right neighbour is the empty cell

// The game's windows on screen, with cells of the given size; in the picture case every
// tile shows a part of a photo and its number over it, as in the picture style.
struct Game {
    app::TForm1* form = nullptr;
    int step = 0;

    Game(int cellWidth, int cellHeight, bool picture)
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
        // The step of a one-tile run with smooth movement on.
        step = core::slideSteps(cellWidth, 1, true).size;
        platform::FramePacer::setFrameTime(std::chrono::nanoseconds(0));

        form->moveTo(0, 0);
        form->show();
        waitExposed();
    }

    ~Game() { app::destroyWindows(); }

    // A part of a photo: smooth colour gradients with fine noise, so nothing is flat. In
    // device pixels, as the game makes a tile's picture, drawn 1:1 at any scale.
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
                row[x] = qRgb(std::clamp(x + n, 0, 255), std::clamp(y + n, 0, 255),
                              std::clamp(128 + int(60 * std::sin(x / 30.0 + y / 50.0)) + n, 0, 255));
            }
        }
        return image;
    }

    void waitExposed()
    {
        QElapsedTimer waited;
        waited.start();
        while (!(form->windowHandle() && form->windowHandle()->isExposed()) && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Let the first full paint reach the server before any step is timed.
        QApplication::processEvents();
        platform::Screen::sync();
    }

    // One step as a slide does it: right on even calls, back left on odd ones, so the
    // tile stays near home.
    void slideStep(int& direction)
    {
        form->shiftTile(kTile, direction * step, 0, true);
        platform::FramePacer::stepShown();
        direction = -direction;
    }
};

// What every step pays whatever it draws: one round trip to the server.
void BM_SyncOnly(benchmark::State& state)
{
    Game g(50, 50, false);
    for (auto _ : state)
        platform::Screen::sync();
}

void BM_SlideStep_50x50(benchmark::State& state)
{
    Game g(50, 50, false);
    int direction = 1;
    for (auto _ : state)
        g.slideStep(direction);
    state.counters["step_px"] = g.step;
}

void BM_SlideStep_256x192_Picture(benchmark::State& state)
{
    Game g(256, 192, true);
    int direction = 1;
    for (auto _ : state)
        g.slideStep(direction);
    state.counters["step_px"] = g.step;
}

// A search that never ends on its own: a shuffled start, with a table that knows
// nothing, and no full table built meanwhile.
class EndlessSearch {
public:
    class Zero : public core::solver::PatternTable {
    public:
        int estimate(const core::solver::Position&) const override { return 0; }
    };

    EndlessSearch()
    {
        records::SolverTables tables;
        tables.small = [] { return std::make_unique<Zero>(); };
        tables.full = [](const std::function<bool()>&) { return nullptr; };
        tables.serialize = [](const core::solver::PatternTable&) { return std::vector<std::uint8_t>(); };
        tables.deserialize = [](std::span<const std::uint8_t>) { return nullptr; };
        tables.cpuCap = std::chrono::hours(1);
        records::SolverTables::forTests() = tables;
        search_ = std::make_unique<records::ShortestSearch>();
        records::SolverTables::forTests().reset();
        // 9 8 7 6 / 5 4 3 2 / 1 ... : far from solved.
        core::solver::Position start{};
        for (int cell = 0; cell < 15; ++cell)
            start[cell] = static_cast<std::uint8_t>(15 - cell);
        std::swap(start[13], start[14]); // solvable
        search_->gameStarted(start);
    }

private:
    std::unique_ptr<records::ShortestSearch> search_;
};

void BM_SlideStep_50x50_WhileSearching(benchmark::State& state)
{
    Game g(50, 50, false);
    EndlessSearch search;
    int direction = 1;
    for (auto _ : state)
        g.slideStep(direction);
    state.counters["step_px"] = g.step;
}

BENCHMARK(BM_SyncOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlideStep_50x50)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlideStep_256x192_Picture)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlideStep_50x50_WhileSearching)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnXServer(argc, argv, "slide_bench", "bench/run-slide.sh", [](const bench::RunSeconds& runs) {
        std::printf("\nScreen %d x %d at scale %.2g; share of one 60 Hz display frame (16.7 ms) per step:\n",
                    platform::Screen::Width(), platform::Screen::Height(), platform::Screen::DevicePixelRatio());
        for (const auto& [name, seconds] : runs)
            std::printf("  %-48s %.4f\n", name.c_str(), seconds / bench::kFrameSeconds);
    });
}
