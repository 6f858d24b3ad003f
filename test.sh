#!/usr/bin/env bash
# Builds everything and runs every test. Extra arguments go to CMake's configure
# step; BUILD_DIR picks the build folder (default build), JOBS the parallel jobs (default:
# one per core).
#
#   ./test.sh --fuzz SECONDS [CMAKE_ARGS]   builds the fuzz targets with clang 14, libFuzzer and
#                                           the sanitizers (default folder build-fuzz), plays the
#                                           replays there (clang's hash traces must agree with
#                                           gcc's) and runs each target for that many seconds
#                                           (tests/fuzz/run.sh)
#   ./test.sh --replays [CMAKE_ARGS]        builds the host and its tests with clang 14 (default
#                                           folder build-clang) and plays the replays only, whose
#                                           hash traces must agree with those gcc's build made
#   ./test.sh --arm64 [CMAKE_ARGS]          cross-builds the library, the host and the tests for
#                                           64-bit ARM (default folder build-arm64, packages from
#                                           tools/packages-arm64.txt) and runs the engine, core,
#                                           framework and battle suites and the replays under
#                                           qemu-user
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
  cmake --build "$build" -j"$jobs" --target fuzz_targets test_host
  ctest --test-dir "$build" --output-on-failure -j"$jobs" -R '^Replays/'
  JOBS="$jobs" exec tests/fuzz/run.sh "$build" "$seconds"
fi
if [ "${1:-}" = --replays ]; then
  shift
  build="${BUILD_DIR:-build-clang}"
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DORVO_BENCH=OFF -DORVO_JVM_TESTS=OFF "$@" >/dev/null
  cmake --build "$build" -j"$jobs" --target test_host
  exec ctest --test-dir "$build" --output-on-failure -j"$jobs" -R '^Replays/'
fi
if [ "${1:-}" = --arm64 ]; then
  shift
  bash tools/install-deps.sh tools/packages-arm64.txt
  build="${BUILD_DIR:-build-arm64}"
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/aarch64-linux-gnu.cmake" -DORVO_WINDOW=OFF \
    -DORVO_BENCH=OFF -DORVO_JVM_TESTS=OFF "$@" >/dev/null
  cmake --build "$build" -j"$jobs" --target orvo_cli test_engine test_core test_framework test_battle test_host
  echo "left out of the ARM build: the desktop window (ORVO_WINDOW=OFF: its test is skipped), the JVM"
  echo "tests and the benchmarks; not run there: the screens' suite, and the host's but for the replays"
  ctest --test-dir "$build" --output-on-failure -j"$jobs" -L '^(engine|core|framework|battle)$'
  exec ctest --test-dir "$build" --output-on-failure -j"$jobs" -R '^(Replays/|WindowTest\.)'
fi
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" "$@" >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
