#!/usr/bin/env bash
# Start-up benchmark under its own Xvfb with openbox (or the current X display when
# DISPLAY is set):  bench/run-startup.sh [build dir] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-15}
bench="$(cd "$build" && pwd)/bench/startup/startup_bench"
if [ -n "${DISPLAY:-}" ]; then
    exec "$bench" "$rounds"
fi
exec xvfb-run -a -s '-screen 0 1024x768x24' bash -c 'openbox >/dev/null 2>&1 & sleep 1; "$0" "$1"' "$bench" "$rounds"
