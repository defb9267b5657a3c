#!/usr/bin/env bash
# Runs the victory-flight benchmark on its own Xvfb (1024 x 768 x 24) with openbox, as the
# game runs under a window manager. Extra arguments go to the benchmark, e.g.
#   bench/run-flight.sh --benchmark_repetitions=5
# The program is build/bench/flight/flight_bench, or $FLIGHT_BENCH.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${FLIGHT_BENCH:-build/bench/flight/flight_bench}
[ -x "$bench" ] || { echo "build it first: cmake --build build --target flight_bench" >&2; exit 1; }

source bench/xserver.sh
start_xserver 1024x768
HOME="$tmp" XDG_RUNTIME_DIR="$tmp" "$bench" "$@"
