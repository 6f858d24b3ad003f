#!/usr/bin/env python3
"""Measures the CPU time (user + system, of the process and its threads) of the host's start-up to
the start panel against that of `orvo --help`, in interleaved runs on the same machine.

    python3 tools/startup_cpu.py [--runs N] [--relaunch] FOLDER[:ASSETS] ...

Each FOLDER holds an `orvo` and its `liborvo.so` (a build folder, or a copy of one to compare
against); ASSETS is the data pack it reads (default: the repository's). Every round runs, for each
folder in turn, `orvo --help` and then the start-up: 34 frames on a new saved state (`--fresh`),
or with --relaunch on the saved state the first run left. It prints per folder the medians of
both times and of their ratio in each round, with the ratio's quartiles.
"""
import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
# The frame in which a new player's start-up load ends and the start panel shows.
START_PANEL_FRAME = 34


def cpu_ms(folder, args):
    env = dict(os.environ, LD_LIBRARY_PATH=folder)
    child = subprocess.Popen([os.path.join(folder, "orvo"), *args], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, env=env, cwd=ROOT)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"{folder}/orvo {' '.join(args)} failed ({status})")
    return (usage.ru_utime + usage.ru_stime) * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=31)
    parser.add_argument("--relaunch", action="store_true")
    parser.add_argument("folders", nargs="+")
    options = parser.parse_args()
    variants = []
    for spec in options.folders:
        folder, _, assets = spec.partition(":")
        variants.append((os.path.abspath(folder), os.path.abspath(assets or ROOT / "assets")))
    with tempfile.TemporaryDirectory() as scratch:
        def start_args(i, fresh):
            return ["--assets", variants[i][1], "--data", f"{scratch}/data{i}", "--frames",
                    str(START_PANEL_FRAME), *(["--fresh"] if fresh else [])]
        for i, (folder, _) in enumerate(variants):
            cpu_ms(folder, start_args(i, True))
        figures = [([], [], []) for _ in variants]
        for _ in range(options.runs):
            for i, (folder, _) in enumerate(variants):
                helped = cpu_ms(folder, ["--help"])
                started = cpu_ms(folder, start_args(i, not options.relaunch))
                for into, value in zip(figures[i], (helped, started, started / helped)):
                    into.append(value)
    for (folder, assets), (helped, started, ratios) in zip(variants, figures):
        low, _, high = statistics.quantiles(ratios, n=4)
        print(f"{folder} ({assets}): --help {statistics.median(helped):.1f} ms, start-up "
              f"{statistics.median(started):.1f} ms, ratio {statistics.median(ratios):.2f} "
              f"(quartiles {low:.2f}-{high:.2f})")


if __name__ == "__main__":
    main()
