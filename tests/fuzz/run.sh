#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, JOBS (default: one per core) at a
# time, and fails when any of them finds a fault.
#
#   tests/fuzz/run.sh BUILD_DIR SECONDS
#
# Each target starts from its committed corpus and keeps what it finds in
# BUILD_DIR/fuzz-runs/NAME/: new inputs in corpus/, a faulting input as crash-*, leak-*,
# timeout-* or oom-*, and its output in log.txt. BUILD_DIR/tests/fuzz/fuzz_NAME FILE plays one
# input again. To keep a fault as a regression case, mend it and copy the input into
# tests/fuzz/corpus/NAME/ as regression-WHAT: every test run replays it. Leaks inside the
# libraries that no caller can free are listed in tests/fuzz/leak-suppressions.txt.
set -euo pipefail
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/leak-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
build="$(cd "${1:?the fuzz build folder}" && pwd)"
seconds="${2:?the seconds each target runs}"
jobs="${JOBS:-$(nproc)}"
manifest="$build/fuzz_targets.txt"
[ -f "$manifest" ] || { echo "no $manifest: build the fuzz targets first" >&2; exit 1; }
runs="$build/fuzz-runs"

run_one() {
  local name="$1" program="$2" corpus="$3" dictionary="$4" seconds="$5" runs="$6"
  local out="$runs/$name"
  rm -rf "$out"
  mkdir -p "$out/corpus"
  # Rare features are those seen in fewer than 32 inputs (libFuzzer's default is 255). libFuzzer
  # keeps every new feature in its list of rare ones until the commonest of them passes that
  # count, and looks each feature of each input up in the list: for the targets that play the
  # game, some 12,000 features an input, that took more of their first minutes than the game.
  local options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=65536
                 -entropic_feature_frequency_threshold=32 -print_final_stats=1 -artifact_prefix="$out/")
  [ "$dictionary" != - ] && options+=(-dict="$dictionary")
  if (cd "$out" && "$program" "${options[@]}" corpus "$corpus" >log.txt 2>&1); then
    echo "ok      $name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/log.txt" | grep -o '[0-9]*$') runs"
  else
    echo "FAILED  $name: $(ls "$out" | grep -E '^(crash|leak|timeout|oom|slow-unit)-' | sed "s|^|$out/|" | tr '\n' ' ')"
    echo "        $out/log.txt"
    # The fault's own report, so that a run whose folder is gone can still be read.
    grep -m1 -A24 -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|==[0-9]+== ERROR)' "$out/log.txt" | sed 's/^/        | /' || true
    return 1
  fi
}
export -f run_one

echo "fuzzing $(wc -l <"$manifest") targets for ${seconds}s each, $jobs at a time"
status=0
xargs -P "$jobs" -L 1 bash -c 'run_one "$0" "$1" "$2" "$3" '"$seconds $runs" <"$manifest" || status=1
exit $status
