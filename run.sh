#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game headless on the bundled
# sample data, printing its status. Extra arguments go to the host (see README).
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target orvo_cli
script=assets/scripts/first_run.txt
args=(--assets assets --status)
[ -f "$script" ] && args+=(--script "$script")
exec ./build/orvo "${args[@]}" "$@"
