#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test (unit, gui and e2e).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@"
