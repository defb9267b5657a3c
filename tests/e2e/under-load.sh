#!/usr/bin/env bash
# The end-to-end tests of the desktop picture and of the windows it hides and maps, on a
# busy machine: the desktop, monitors, settings and picture tests under mutter and under
# openbox, with busy processes beside them, round after round. Each round prints each
# test's result; the last line sums them up. Not part of CTest: it takes minutes.
#
#   tests/e2e/under-load.sh [ROUNDS] [BUILD]
#
# LOAD_CPUS (2) is how many busy processes stress-ng runs (`stress-ng --cpu N`), and
# LOAD_CORES, a list of cores such as 0,1, pins the tests and the busy processes to those
# cores alone, as on a small machine under load. stress-ng is this script's own need
# (apt install stress-ng); the tests themselves do not use it.
set -uo pipefail
cd "$(dirname "$0")/../.."

ROUNDS=${1:-3}
BUILD=${2:-build}
CPUS=${LOAD_CPUS:-2}
CORES=${LOAD_CORES:-}
GAME=$BUILD/src/sdvigunki
REG=$BUILD/src/tools/sdvigunki-reg/sdvigunki-reg
DOCK=$BUILD/tests/e2e/dock
for f in "$GAME" "$REG" "$DOCK"; do
    [ -x "$f" ] || { echo "missing $f: build the tests first (scripts/setup.sh --tests)" >&2; exit 2; }
done
command -v stress-ng >/dev/null || { echo "stress-ng is missing: apt install stress-ng" >&2; exit 2; }

pin=()
[ -n "$CORES" ] && pin=(taskset -c "$CORES")

LOGS=$(mktemp -d "${TMPDIR:-/tmp}/sdv-under-load.XXXXXX")
"${pin[@]}" stress-ng --cpu "$CPUS" --timeout 0 --quiet &
STRESS=$!
trap 'kill "$STRESS" 2>/dev/null; wait "$STRESS" 2>/dev/null' EXIT

# name: the script and its arguments after the game
declare -A ARGS=([desktop]="$DOCK" [monitors]="" [settings]="$REG" [picture]="")
TESTS=(desktop monitors settings picture)
MANAGERS=(mutter openbox)

echo "load: stress-ng --cpu $CPUS${CORES:+, tests and load on cores $CORES}; $ROUNDS rounds; logs in $LOGS"
passed=0 failed=0 clean_rounds=0
for round in $(seq "$ROUNDS"); do
    line="round $round:" round_failed=0
    for wm in "${MANAGERS[@]}"; do
        for t in "${TESTS[@]}"; do
            log=$LOGS/round$round-$t-$wm.log
            # shellcheck disable=SC2086 # the arguments are words
            if E2E_WM=$wm E2E_SHOTS=$LOGS/shots-$round-$t-$wm timeout 300 "${pin[@]}" \
                tests/e2e/$t.sh "$GAME" ${ARGS[$t]} >"$log" 2>&1; then
                line+=" $t/$wm ok"
                passed=$((passed + 1))
            else
                line+=" $t/$wm FAILED"
                failed=$((failed + 1)) round_failed=1
                line+=" ($(grep -m1 'FAIL' "$log" | cut -c1-100))"
            fi
        done
    done
    [ "$round_failed" = 0 ] && clean_rounds=$((clean_rounds + 1))
    echo "$line"
done
echo "summary: $clean_rounds of $ROUNDS rounds passed whole; $passed tests passed, $failed failed (stress-ng --cpu $CPUS${CORES:+ on cores $CORES})"
[ "$failed" = 0 ]
