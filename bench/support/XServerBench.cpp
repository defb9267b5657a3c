#include "XServerBench.h"

#include "BenchmarkRuns.h"

#include "platform/Application.h"
#include "platform/Font.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace bench {

SecondsReporter::SecondsReporter(std::function<void(const RunSeconds&)> print)
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None), print_(std::move(print))
{
}

void SecondsReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        // The coefficient of variation is a percentage, the deviation no time per step.
        if (sdvbench::measured(run) && run.iterations > 0 && run.aggregate_unit != benchmark::kPercentage &&
            run.aggregate_name != "stddev")
            seconds_.emplace_back(run.benchmark_name(), run.real_accumulated_time / double(run.iterations));
}

void SecondsReporter::Finalize()
{
    ConsoleReporter::Finalize();
    print_(seconds_);
}

int runOnXServer(int argc, char** argv, const char* program, const char* script,
                 const std::function<void(const RunSeconds&)>& print, const std::function<void()>& prepare)
{
    // The game is measured against a real X server, as it runs.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "%s needs an X server: run it with DISPLAY set, under `xvfb-run -a`, or through %s\n",
                     program, script);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    platform::Application::setTestMode(true);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        std::fprintf(stderr, "note: running on the %s platform, not xcb: sync() does nothing there\n",
                     qPrintable(QGuiApplication::platformName()));
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SecondsReporter reporter(print);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
