// The cost of one step of a slide on a real X server: the tile panel moves by one step,
// the board repaints the region it left and the region it took synchronously, and the
// connection is synced with the server, as TForm1::shiftTile and the frame pacer do.
// Each figure is also printed as a share of one 60 Hz display frame (16.7 ms), the time
// a step may take if every step is to be seen; the bare sync is the floor every step pays.
//
// Run it on an X server: `bench/run-slide.sh`, or `xvfb-run -a build/bench/slide/slide_bench`,
// or with DISPLAY set to a running server.
#include "core/Board.h"
#include "platform/Controls.h"
#include "platform/Font.h"
#include "platform/Form.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// A window with a bevelled board, as the main window has, and one tile in its top-left
// cell with room to slide right.
struct Board {
    std::unique_ptr<platform::Form> form;
    platform::Panel* board = nullptr;
    platform::Panel* tile = nullptr;
    int step = 0;

    Board(int tileWidth, int tileHeight, bool picture)
    {
        form = std::make_unique<platform::Form>(platform::FormBorder::ToolWindow);
        form->setCaption(QStringLiteral("slide bench"));
        form->setClientSize(2 * tileWidth + 8, 2 * tileHeight + 8);
        board = new platform::Panel(form.get());
        board->setSunkenEdge(true);
        board->setBevelOuter(platform::BevelCut::Raised);
        board->setBevelInner(platform::BevelCut::Lowered);
        board->setGeometry(0, 0, form->ClientWidth(), form->ClientHeight());

        tile = new platform::Panel(board->client());
        tile->setGeometry(0, 0, tileWidth, tileHeight);
        tile->setCaption(QStringLiteral("12"));
        platform::Font font;
        font.Name = QStringLiteral("MS Sans Serif");
        font.Height = -16;
        tile->setFontSpec(font);
        if (picture) {
            auto* image = new platform::Image(tile->client());
            image->setGeometry(1, 1, tileWidth - 2, tileHeight - 2);
            image->setStretch(false);
            image->setBitmap(photoPart(tileWidth - 2, tileHeight - 2));
            image->show();
        }
        // The step of a one-tile run with smooth movement on.
        step = core::slideSteps(tileWidth, 1, true).size;

        form->moveTo(0, 0);
        form->show();
        waitExposed();
    }

    // A part of a photo: smooth colour gradients with fine noise, so nothing is flat.
    static QImage photoPart(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        quint32 seed = 7;
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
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

    // One step: right on even calls, back left on odd ones, so the tile stays near home.
    void slideStep(int& direction)
    {
        const QRect before = tile->geometry();
        tile->move(tile->x() + direction * step, tile->y());
        tile->parentWidget()->repaint(before.united(tile->geometry()));
        platform::Screen::sync();
        direction = -direction;
    }
};

// The console report, followed by each figure as a share of one display frame.
class FrameShareReporter : public benchmark::ConsoleReporter {
public:
    FrameShareReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            // The coefficient of variation is a percentage already.
            if (!run.error_occurred && run.iterations > 0 && run.aggregate_unit != benchmark::kPercentage)
                shares_.emplace_back(run.benchmark_name(),
                                     run.real_accumulated_time / double(run.iterations) / kFrameSeconds);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nShare of one 60 Hz display frame (16.7 ms) per step:\n");
        for (const auto& [name, share] : shares_)
            std::printf("  %-48s %.4f\n", name.c_str(), share);
    }

private:
    std::vector<std::pair<std::string, double>> shares_;
};

// What every step pays whatever it draws: one round trip to the server.
void BM_SyncOnly(benchmark::State& state)
{
    Board b(50, 50, false);
    for (auto _ : state)
        platform::Screen::sync();
}

void BM_SlideStep_50x50(benchmark::State& state)
{
    Board b(50, 50, false);
    int direction = 1;
    for (auto _ : state)
        b.slideStep(direction);
    state.counters["step_px"] = b.step;
}

void BM_SlideStep_256x192_Picture(benchmark::State& state)
{
    Board b(256, 192, true);
    int direction = 1;
    for (auto _ : state)
        b.slideStep(direction);
    state.counters["step_px"] = b.step;
}

BENCHMARK(BM_SyncOnly)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlideStep_50x50)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlideStep_256x192_Picture)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The steps are measured against a real X server, as the game runs.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "slide_bench needs an X server: run it with DISPLAY set, under "
                             "`xvfb-run -a`, or through bench/run-slide.sh\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::fprintf(stderr, "note: running on the %s platform, not xcb: sync() does nothing there\n",
                     qPrintable(QGuiApplication::platformName()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FrameShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
