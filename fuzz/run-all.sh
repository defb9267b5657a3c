#!/usr/bin/env bash
# Runs every fuzz target in turn, MINUTES each, one fuzzer process at a time, and prints per
# target the executions of this run and of all runs so far, the coverage and the finds.
#   fuzz/run-all.sh MINUTES [TARGET...]      (every target when none is named)
# Each run's log is fuzz-out/TARGET.log; fuzz-out/executions.tsv keeps a line per run
# (date, target, executions, coverage, features, corpus, finds) for the totals.
set -uo pipefail
cd "$(dirname "$0")/.."
minutes=${1:?minutes per target}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(jpg bmp ico emf wmf png gif webp tif heic avif jxl svg iconfile reg startup)
mkdir -p fuzz-out/crashes
tally=fuzz-out/executions.tsv

for target in "${targets[@]}"; do
  log=fuzz-out/$target.log
  before=$(ls fuzz-out/crashes | grep -c "^$target-" || true)
  fuzz/run.sh "$target" $((minutes * 60)) >"$log" 2>&1
  status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # The last status line: "#N <event> cov: C ft: F corp: K/..."
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  finds=$(( $(ls fuzz-out/crashes | grep -c "^$target-" || true) - before ))
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$(date -u +%FT%TZ)" "$target" "${execs:-0}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$finds" >>"$tally"
  total=$(awk -F'\t' -v t="$target" '$2 == t { n += $3 } END { print n + 0 }' "$tally")
  printf '%-8s executions %10s (all runs %10s)  coverage %5s  features %6s  corpus %5s  finds %s%s\n' \
    "$target" "${execs:-0}" "$total" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$finds" \
    "$([ "$status" -ne 0 ] && [ "$finds" -eq 0 ] && echo "  (exit $status, see $log)")"
done
