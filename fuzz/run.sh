#!/usr/bin/env bash
# Fuzzes one target with libFuzzer (the clang Debian has, AddressSanitizer,
# UndefinedBehaviorSanitizer); installs that clang and its runtime when they are missing.
#   fuzz/run.sh TARGET SECONDS [LIBFUZZER OPTIONS...]
#   TARGET: jpg, bmp, ico, emf, wmf, png, gif, webp, tif, heic, avif, jxl or svg (the picture
#           decoders; heic and avif both go through libheif, or libde265 and dav1d straight
#           for a single coded image; svg reads svgz too), iconfile
#           (the recent pictures' icon file), reg (the .reg reader of sdvigunki-reg) or
#           startup (the game's loading at start-up)
# Builds into build-fuzz/, starts from the committed corpus fuzz/corpus/TARGET, writes new
# inputs to fuzz-out/TARGET/ and any crash to fuzz-out/crashes/TARGET-*. Copy inputs worth
# keeping, and every crash once fixed, into fuzz/corpus/TARGET/. The time limit of one input
# (SDV_FUZZ_TIMEOUT, 60 seconds) is wall-clock time: on a busy machine a niced fuzzer can wait
# many seconds for the processor.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?target: a picture format, iconfile, reg or startup}
seconds=${2:-60}
shift $(( $# < 2 ? $# : 2 ))
case "$target" in
  jpg|bmp|ico|emf|wmf|png|gif|webp|tif|heic|avif|jxl|svg) binary=picture_fuzz_$target ;;
  iconfile) binary=iconfile_fuzz ;;
  reg) binary=regfile_fuzz ;;
  startup) binary=startup_fuzz ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac

# The fuzzers' own needs beside what scripts/setup.sh --tests installs: Debian's clang, of
# whichever version this release has, with libFuzzer and the sanitizers' runtime.
missing=()
for p in clang libclang-rt-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DSDV_BUILD_TESTS=OFF -DSDV_BUILD_BENCH=OFF -DSDV_LIBFUZZER=ON >/dev/null
nice cmake --build build-fuzz --target "$binary" -j "${SDV_FUZZ_BUILD_JOBS:-2}"

mkdir -p "fuzz-out/$target" fuzz-out/crashes
export QT_QPA_PLATFORM=offscreen
# No allocation stacks while fuzzing: recording one for every allocation took a third of the
# start-up target's time. To see them for a crash, run the binary on the saved input with
# ASAN_OPTIONS=detect_leaks=0.
# A quarter of ASan's default quarantine: freed memory stays poisoned for the next 64 MB of
# allocations, many inputs' worth, so a use after free is still caught; with the default
# 256 MB the start-up and .reg targets spent a third of their time faulting in cold pages.
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:malloc_context_size=0:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks are not looked for (LeakSanitizer is off above), so libFuzzer's own check, which runs
# again every input whose allocations and frees do not pair up, only cost time: a fifth of
# the start-up target's, whose caches fill as it goes.
exec nice -n 19 "build-fuzz/fuzz/$binary" -max_total_time="$seconds" -timeout="${SDV_FUZZ_TIMEOUT:-60}" -rss_limit_mb=2048 -detect_leaks=0 \
  -print_final_stats=1 -artifact_prefix="fuzz-out/crashes/$target-" "$@" "fuzz-out/$target" "fuzz/corpus/$target"
