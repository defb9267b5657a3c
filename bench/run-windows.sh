#!/usr/bin/env bash
# Runs the picture-load benchmark on its own 1024 x 768 Xvfb, once under openbox and once
# under mutter (GNOME's manager, which handles map requests late), and prints how much
# longer a load takes under mutter. Extra arguments go to the benchmark.
# The program is build/bench/windows/picture_load_bench, or $PICTURE_LOAD_BENCH.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${PICTURE_LOAD_BENCH:-build/bench/windows/picture_load_bench}
[ -x "$bench" ] || { echo "build it first: cmake --build build --target picture_load_bench" >&2; exit 1; }

source bench/xserver.sh
declare -A load
for manager in openbox mutter; do
    command -v "$manager" >/dev/null || { echo "== $manager is not installed: skipped"; continue; }
    start_xserver 1024x768 "$manager"
    echo "== $manager"
    out=$(HOME="$tmp" XDG_RUNTIME_DIR="$tmp" "$bench" "$@")
    echo "$out"
    load[$manager]=$(awk '$1 == "BM_ApplyPicture/iterations:20/real_time" { print $2 }' <<<"$out" | tail -1)
    stop_xserver
done
if [ -n "${load[openbox]:-}" ] && [ -n "${load[mutter]:-}" ]; then
    echo
    echo "ApplyPicture under mutter against openbox: $(awk -v m="${load[mutter]}" -v o="${load[openbox]}" 'BEGIN { printf "%.2f", m / o }')"
fi
