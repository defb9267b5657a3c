#pragma once
// What the benchmarks that run the game on a real X server share: the frame they are
// measured against, a console report followed by each run's time per iteration, and
// a main that starts the game's application on xcb with a throwaway store.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Seconds per iteration of each run, by benchmark name.
using RunSeconds = std::vector<std::pair<std::string, double>>;

// The console report; after the table `print` gets every run's seconds per iteration
// (spread figures left out).
class SecondsReporter : public benchmark::ConsoleReporter {
public:
    explicit SecondsReporter(std::function<void(const RunSeconds&)> print);
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::function<void(const RunSeconds&)> print_;
    RunSeconds seconds_;
};

// The main of such a benchmark: refuses to run without an X server (naming `script`,
// which starts one), starts the application on xcb in test mode with a throwaway
// registry store, runs `prepare` and then the benchmarks.
int runOnXServer(int argc, char** argv, const char* program, const char* script,
                 const std::function<void(const RunSeconds&)>& print, const std::function<void()>& prepare = {});

} // namespace bench
