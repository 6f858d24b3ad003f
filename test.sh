#!/usr/bin/env bash
# Builds everything and runs every test. Extra arguments go to CMake's configure
# step; BUILD_DIR picks the build folder (default build), JOBS the parallel jobs (default:
# one per core).
#
#   ./test.sh --fuzz SECONDS [CMAKE_ARGS]   builds the fuzz targets with clang 14, libFuzzer and
#                                           the sanitizers (default folder build-fuzz) and runs
#                                           each for that many seconds (tests/fuzz/run.sh)
#   ./test.sh --replays [CMAKE_ARGS]        builds the host and its tests with clang 14 (default
#                                           folder build-clang) and plays the replays only, whose
#                                           hash traces must agree with those gcc's build made
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
jobs="${JOBS:-$(nproc)}"
if [ "${1:-}" = --fuzz ]; then
  seconds="${2:?--fuzz takes the seconds each target runs}"
  shift 2
  build="${BUILD_DIR:-build-fuzz}"
  flags="-fsanitize=fuzzer-no-link -fsanitize-ignorelist=$PWD/tests/fuzz/sanitizer-ignore.txt"
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$flags" \
    -DORVO_FUZZ=ON -DORVO_SANITIZE=ON -DORVO_BENCH=OFF -DORVO_JVM_TESTS=OFF "$@" >/dev/null
  cmake --build "$build" -j"$jobs" --target fuzz_targets
  JOBS="$jobs" exec tests/fuzz/run.sh "$build" "$seconds"
fi
if [ "${1:-}" = --replays ]; then
  shift
  build="${BUILD_DIR:-build-clang}"
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DORVO_BENCH=OFF -DORVO_JVM_TESTS=OFF "$@" >/dev/null
  cmake --build "$build" -j"$jobs" --target test_host
  exec ctest --test-dir "$build" --output-on-failure -j"$jobs" -R '^Replays/'
fi
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" "$@" >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
