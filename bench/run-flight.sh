#!/usr/bin/env bash
# Runs the victory-flight benchmark on its own Xvfb with openbox, as the game runs under a
# window manager: on a 1024 x 768 screen, and on a 1920 x 1080 screen at scale 2
# (3840 x 2160 device pixels, Xft.dpi 192). Extra arguments go to the benchmark, e.g.
#   bench/run-flight.sh --benchmark_repetitions=5
# The program is build/bench/flight/flight_bench, or $FLIGHT_BENCH.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${FLIGHT_BENCH:-build/bench/flight/flight_bench}
[ -x "$bench" ] || { echo "build it first: cmake --build build --target flight_bench" >&2; exit 1; }

source bench/xserver.sh
for screen in 1024x768:1 3840x2160:2; do
    size=${screen%:*} scale=${screen#*:}
    start_xserver "$size"
    set_scale "$scale"
    echo "== screen $size, scale $scale"
    HOME="$tmp" XDG_RUNTIME_DIR="$tmp" "$bench" "$@"
    stop_xserver
done
