#!/usr/bin/env bash
# Runs the desktop-style benchmark on its own Xvfb with openbox, once on a 1024 x 768 and
# once on a 1920 x 1080 screen. Extra arguments go to the benchmark, e.g.
#   bench/run-desktop.sh --benchmark_repetitions=5
# The program is build/bench/desktop/desktop_bench, or $DESKTOP_BENCH.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${DESKTOP_BENCH:-build/bench/desktop/desktop_bench}
[ -x "$bench" ] || { echo "build it first: cmake --build build --target desktop_bench" >&2; exit 1; }

tmp=$(mktemp -d)
xvfb="" wm=""
stop_server() {
    local pid
    for pid in $wm $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    xvfb="" wm=""
}
trap 'stop_server; rm -rf "$tmp"' EXIT

for size in 1024x768 1920x1080; do
    rm -f "$tmp/displayfd"
    mkfifo "$tmp/displayfd"
    Xvfb -displayfd 9 -screen 0 "${size}x24" -nolisten tcp 9>"$tmp/displayfd" >"$tmp/xvfb.log" 2>&1 &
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
    echo "== screen $size"
    HOME="$tmp" XDG_RUNTIME_DIR="$tmp" "$bench" "$@"
    stop_server
done
