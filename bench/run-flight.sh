#!/usr/bin/env bash
# Runs the victory-flight benchmark on its own Xvfb (1024 x 768 x 24) with openbox, as the
# game runs under a window manager. Extra arguments go to the benchmark, e.g.
#   bench/run-flight.sh --benchmark_repetitions=5
# The program is build/bench/flight/flight_bench, or $FLIGHT_BENCH.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${FLIGHT_BENCH:-build/bench/flight/flight_bench}
[ -x "$bench" ] || { echo "build it first: cmake --build build --target flight_bench" >&2; exit 1; }

tmp=$(mktemp -d)
xvfb="" wm=""
cleanup() {
    local pid
    for pid in $wm $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap cleanup EXIT

mkfifo "$tmp/displayfd"
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$tmp/displayfd" >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
number=""
read -r -t 20 number <"$tmp/displayfd" || true
[ -n "$number" ] || { echo "Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$number"

if command -v openbox >/dev/null; then
    HOME="$tmp" openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi

HOME="$tmp" XDG_RUNTIME_DIR="$tmp" "$bench" "$@"
