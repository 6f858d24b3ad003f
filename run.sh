#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game's first start headless on the bundled
# sample data, printing its status. Arguments go to the host (see README.md).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

# Only the status goes to standard output.
bash "$root/tools/install-deps.sh" >&2
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target orvo_cli >&2

# Unless told where the saved state is, start a new player in a scratch folder; unless told to
# play, snapshot or show something else, play the first start.
data=(--data "$root/build/sample-run" --fresh)
script=(--script "$root/assets/scripts/first_run.txt")
for argument in "$@"; do
  case "$argument" in
    --data) data=() ;;
    --script | --snapshot | --window) script=() ;;
  esac
done
exec "$root/build/orvo" --assets "$root/assets" "${script[@]}" --status "${data[@]}" "$@"
