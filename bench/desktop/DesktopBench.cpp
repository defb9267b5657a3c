// The cost of choosing "Рабочий стол" on a real X server, the wait until the server no
// longer shows the board included (no compositor here: the manager's withdrawal, or none
// for a board that steps off the screen by its shape): the grab of the screen (and, for comparison, Qt's own grab), the cutting of fifteen screen-sized
// tiles, and the whole command from the menu to the board's paint on the server. Each
// figure is also printed as a share of one 60 Hz display frame (16.7 ms); the goals for
// the whole command are half a frame at scale 1 and two frames at scale 2 on a
// 1920 x 1080 screen.
//
// Run it on an X server: `bench/run-desktop.sh` (1024 x 768 and 1920 x 1080, and
// 1920 x 1080 at scale 2), or with DISPLAY set to a running server.
#include "app/Form1.h"
#include "app/Windows.h"
#include "desktop/DesktopGrab.h"
#include "desktop/Screen.h"
#include "XServerBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {


// Sees the window's exposures: the one that follows a mapping is where Qt paints the
// whole window and sends it to the server.
class ExposeWatch : public QObject {
public:
    bool exposed = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            exposed = true;
        return false;
    }
};

struct Game {
    app::TForm1* form = nullptr;
    ExposeWatch watch;
    QPointer<QWindow> watched;

    // A change of the window's kind may give it a new native window.
    void watchWindow()
    {
        if (form->windowHandle() == watched)
            return;
        watched = form->windowHandle();
        watched->installEventFilter(&watch);
    }

    Game()
    {
        app::createWindows();
        form = app::Form1;
        form->winId();
        watchWindow();
        form->show();
        waitShown();
    }
    ~Game() { app::destroyWindows(); }

    // Shows the board by the menu command and waits for it on the screen.
    void desktopCommand()
    {
        form->DesctClick(form->Desct);
        waitShown();
    }

    // Until the window, mapped anew, has been exposed, painted whole and its picture has
    // reached the server. Exposure alone is not enough: a window hidden and shown again
    // in one turn of the event loop still counts as exposed until Qt hears of the hide.
    // The wait sleeps between events, as the game's event loop does, rather than spin
    // beside the server and the window manager it waits for.
    void waitShown()
    {
        watchWindow();
        QTimer giveUp;
        giveUp.setSingleShot(true);
        giveUp.start(5000);
        while (!watch.exposed && giveUp.isActive())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        watch.exposed = false;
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
    // The first switch changes the window's kind and gives it a backing store of the
    // screen's size; the second makes the grab's other buffer (see X11SharedGrab). From
    // then on each switch reuses what these made, as a player's next switch does.
    g.desktopCommand();
    g.desktopCommand();
    for (auto _ : state)
        g.desktopCommand();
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
    return bench::runOnXServer(argc, argv, "desktop_bench", "bench/run-desktop.sh", print);
}
