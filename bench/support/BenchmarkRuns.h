#pragma once

#include <benchmark/benchmark.h>

namespace sdvbench {

// Whether a run was measured: not stopped by an error, nor skipped. Google Benchmark 1.8
// turned the run's error flag into a reason it was skipped; this is the one place that
// knows both.
template <class Run>
bool measured(const Run& run)
{
    if constexpr (requires { run.skipped; })
        return !run.skipped;
    else
        return !run.error_occurred;
}

} // namespace sdvbench
