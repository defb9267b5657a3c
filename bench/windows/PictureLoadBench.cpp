// A picture loaded onto the board on a real X server under a window manager: the whole of
// ApplyPicture, in which the board is hidden, the preview shown and hidden again and the
// board shown at its new size. Two small pictures take turns, so that the decoding is a
// small part and what the window handling costs shows. Printed as shares of a 60 Hz frame
// beside one round trip to the server.
//
// Run it through bench/run-windows.sh, which runs it under openbox and under mutter.
#include "app/Form1.h"
#include "app/Windows.h"
#include "desktop/Screen.h"
#include "XServerBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

struct Game {
    app::TForm1* form = nullptr;
    QTemporaryDir dir;
    QString pictures[2];

    Game()
    {
        app::createWindows();
        form = app::Form1;
        form->show();
        for (int i = 0; i < 2; ++i) {
            QImage picture(320 + 40 * i, 240, QImage::Format_RGB32);
            picture.fill(i ? Qt::darkCyan : Qt::darkRed);
            pictures[i] = dir.filePath(QStringLiteral("p%1.bmp").arg(i));
            picture.save(pictures[i]);
        }
        settle();
    }
    ~Game() { app::destroyWindows(); }

    // Lets the manager finish what it was asked, outside the timed part.
    static void settle()
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 300)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        platform::Screen::sync();
    }
};

void BM_SyncOnly(benchmark::State& state)
{
    Game g;
    for (auto _ : state)
        platform::Screen::sync();
}

void BM_ApplyPicture(benchmark::State& state)
{
    Game g;
    int turn = 0;
    for (auto _ : state) {
        g.form->ApplyPicture(g.pictures[turn ^= 1]);
        state.PauseTiming();
        Game::settle();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SyncOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyPicture)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    const auto print = [](const bench::RunSeconds& runs) {
        std::printf("\nShare of one 60 Hz display frame (16.7 ms):\n");
        for (const auto& [name, seconds] : runs)
            std::printf("  %-40s %.3f\n", name.c_str(), seconds / bench::kFrameSeconds);
    };
    return bench::runOnXServer(argc, argv, "picture_load_bench", "bench/run-windows.sh", print);
}
