#!/usr/bin/env bash
# Runs the desktop-style benchmark on its own Xvfb with openbox, once on a 1024 x 768 and
# once on a 1920 x 1080 screen. Extra arguments go to the benchmark, e.g.
#   bench/run-desktop.sh --benchmark_repetitions=5
# The program is build/bench/desktop/desktop_bench, or $DESKTOP_BENCH.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${DESKTOP_BENCH:-build/bench/desktop/desktop_bench}
[ -x "$bench" ] || { echo "build it first: cmake --build build --target desktop_bench" >&2; exit 1; }

source bench/xserver.sh
for size in 1024x768 1920x1080; do
    start_xserver "$size"
    echo "== screen $size"
    HOME="$tmp" XDG_RUNTIME_DIR="$tmp" "$bench" "$@"
    stop_xserver
done
