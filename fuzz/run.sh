#!/usr/bin/env bash
# Fuzzes one picture format with libFuzzer (clang 14, AddressSanitizer, UndefinedBehaviorSanitizer).
#   fuzz/run.sh FORMAT SECONDS      FORMAT: jpg, bmp, ico, emf or wmf
# Builds into build-fuzz/, starts from the committed corpus, writes new inputs to fuzz-out/FORMAT/
# and any crash to fuzz-out/. Copy inputs worth keeping into fuzz/corpus/FORMAT/.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${1:?format: jpg, bmp, ico, emf or wmf}
seconds=${2:-60}
case "$format" in jpg|bmp|ico|emf|wmf) ;; *) echo "unknown format $format" >&2; exit 2 ;; esac

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_C_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DSDV_BUILD_TESTS=OFF -DSDV_BUILD_BENCH=OFF -DSDV_LIBFUZZER=ON >/dev/null
cmake --build build-fuzz --target "picture_fuzz_$format"

mkdir -p "fuzz-out/$format"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "build-fuzz/fuzz/picture_fuzz_$format" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="fuzz-out/" "fuzz-out/$format" "fuzz/corpus/$format"
