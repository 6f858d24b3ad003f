#!/usr/bin/env python3
"""Writes the fuzz targets' seeds into tests/fuzz/corpus/ from the sample pack, ../shared/testdata
and the saved state of a first run of the host, which also fills the store files made with SQLite.

    tests/fuzz/seed_corpus.py [--orvo build/orvo]

Seeds it writes are named pack-*, testdata-*, tests-*, store-* and defaults-*; it replaces those and
leaves every other file (hand-written seeds, seed-*, and regression cases, regression-*) alone.
"""
import argparse
import pathlib
import plistlib
import re
import sqlite3
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
CORPUS = ROOT / "tests/fuzz/corpus"
ASSETS = ROOT / "assets"
TESTDATA = ROOT.parent / "shared/testdata"
GENERATED = ("pack-", "testdata-", "tests-", "store-", "defaults-")

# Where seeds are copied from, by the prefix of their names.
BASES = {"pack-": ASSETS, "testdata-": TESTDATA, "tests-": ROOT / "tests"}
# Target: (prefix, glob) of its seeds.
FILE_SEEDS = {
    "json": [("pack-", "json/**/*.json"), ("pack-", "res/**/*.json"), ("pack-", "scripts/*.json")],
    "property_list": [("pack-", "**/*.plist"), ("testdata-", "**/*.plist")],
    "tmx_map": [("pack-", "**/*.tmx"), ("testdata-", "**/*.tmx")],
    "layout": [("pack-", "**/*.csb")],
    "skeleton": [("pack-", "**/*.skel")],
    "particles": [("pack-", "particle/*.plist")],
    "host_script": [("pack-", "scripts/*.txt"), ("tests-", "host/scripts/*.txt")],
    "body_definitions": [("pack-", "txt/physicsBodys.plist")],
    "sound": [("pack-", "sound/*.ogg"), ("tests-", "engine/audio/*.ogg")],
    "images": [("pack-", "res/laser/*.png"), ("pack-", "res/check.png"), ("pack-", "res/planeUIBG.jpg"),
               ("pack-", "gamemap/map(0)/*.webp")],
    "particles_drawn": [("pack-", "particle/*.plist")],
    "sprite_frames": [("pack-", "res/*.plist")],
}
# The keys of the saved tables, as the game names them.
TABLES = ["plane", "wingman", "armor", "missile", "user", "commonLevel", "eliteLevel", "date", "timer",
          "unlockEndless", "material", "shopMaterial", "subAchievement", "achievementRecord",
          "mainAchievement", "task", "endlessSocre", "endlessLevel", "useCash", "guide", "quen", "version",
          "firstPay", "common", "box"]


def flat_name(prefix, path, base):
    return prefix + path.relative_to(base).as_posix().replace("/", "_")


def copy_files(target, folder):
    for prefix, pattern in FILE_SEEDS.get(target, []):
        base = BASES[prefix]
        for path in sorted(base.glob(pattern)) if base.is_dir() else []:
            (folder / flat_name(prefix, path, base)).write_bytes(path.read_bytes())


def battle_seeds():
    """The battle target's seeds: battles of each mode on the pack, and the pack's files of a
    battle, each in a section of its own."""
    def section(name, path):
        return f"=== {name}\n" + (ASSETS / path).read_text()
    seeds = {f"pack-battle-{mode}-{level}": f"battle {mode} {level}\n" for mode, level in
             [(0, 0), (0, 9), (0, 35), (2, 0), (3, 1)]}
    seeds["pack-waves"] = "battle 0 9\n" + section("Formations", "data/Formations.tmx")
    seeds["pack-paths"] = section("paths", "data/paths.tmx")
    for name in ["plane(0)", "wingman(0)_left", "enemy(0)", "enemy(1)", "boss(0)", "bullet(0)",
                 "enemyBullet(0)", "laser(0)"]:
        family = name.split("(")[0]
        seeds[f"pack-{name}"] = "battle 0 9\n" + section(name, f"data/{family}/{name}.tmx")
    return seeds


def first_run_store(orvo):
    """The saved state after the pack's first-run script, key by key."""
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([orvo, "--assets", ASSETS, "--data", data, "--fresh", "--seed", "1", "--clock",
                        "1781524800", "--script", ASSETS / "scripts/first_run.txt"], check=True,
                       stdout=subprocess.DEVNULL)
        with sqlite3.connect(pathlib.Path(data) / "store.db") as db:
            return {key: str(value) for key, value in db.execute("SELECT key, value FROM kv")}


def table_of(key):
    """The saved table a key belongs to and its suffix, or (None, key)."""
    for table in TABLES:
        if key == table:
            return table, ""
        if re.fullmatch(re.escape(table) + r"(_\d+)+", key):
            return table, key[len(table) + 1:]
    return None, key


def natural(text):
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", text)]


def lines(entries):
    return "".join(f"{suffix}={text}\n" for suffix, text in sorted(entries, key=lambda e: natural(e[0])))


def defaults():
    """The defaults file's texts by table, as (suffix, text)."""
    found = {}

    def walk(table, value, suffix):
        if isinstance(value, list):
            for i, item in enumerate(value):
                walk(table, item, f"{suffix}_{i}" if suffix else str(i))
        else:
            found.setdefault(table, []).append((suffix, str(value)))

    with open(ASSETS / "txt/userDefault.plist", "rb") as file:
        for table, value in plistlib.load(file).items():
            walk(table, value, "")
    return found


def game_tables():
    """The pack's tables that the game reads at its start, each after a line naming it."""
    names = ["json/levels.json", "json/iap.json", "json/event.json", "json/res.json", "res/en/json/ml.json",
             "txt/levelPosition.plist", "txt/AchievementInfo.plist", "txt/EquipInfo.plist",
             "txt/guideInfo.plist", "txt/userDefault.plist", "res/en/txt/materialsInfo.plist"]
    return {flat_name("pack-", ASSETS / name, ASSETS): name.encode() + b"\n" + (ASSETS / name).read_bytes()
            for name in names}


def store_files(store):
    """Store files as a disk may hold them: small ones, the first run's, and one whose commit was cut
    short, with the rollback journal it left."""
    journal_mark = b"\n--journal--\n"
    seeds = {}
    with tempfile.TemporaryDirectory() as folder:
        def made(name, entries, cut_short=False):
            path = pathlib.Path(folder) / name
            db = sqlite3.connect(path, isolation_level=None)
            db.execute("PRAGMA journal_mode = DELETE")
            db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)")
            db.executemany("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)", entries)
            if not cut_short:
                db.close()
                return path.read_bytes()
            # A small cache spills the changed pages into the file while the journal still holds the old.
            db.execute("PRAGMA cache_size = 1")
            db.execute("BEGIN IMMEDIATE")
            db.executemany("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)",
                           [(key, "changed " * 40) for key, _ in entries])
            cut = path.read_bytes() + journal_mark + pathlib.Path(str(path) + "-journal").read_bytes()
            db.execute("ROLLBACK")
            db.close()
            return cut

        small = [("user", "0|0|0|150|1000|20|0|0|0"), ("Music", 1), ("guide_0", "0|3")]
        seeds["store-small"] = made("small.db", small)
        seeds["store-cut-short"] = made("cut.db", small + [(f"task_{i}", f"{i}|2|-1|0|5") for i in range(40)], True)
        first_run = made("first.db", sorted(store.items()))
        if len(first_run) <= 65536:
            seeds["store-first-run"] = first_run
    return seeds


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--orvo", default=str(ROOT / "build/orvo"), help="the host program")
    store = first_run_store(parser.parse_args().orvo)

    by_table = {}
    for key, text in store.items():
        table, suffix = table_of(key)
        if table:
            by_table.setdefault(table, []).append((suffix, text))
    seeds = {}
    for table in TABLES:
        seeds[f"saved_{table}"] = {"store-first-run": lines(by_table.get(table, [("", "0")]))}
    for table, entries in defaults().items():
        seeds[f"saved_{table}"]["defaults"] = lines(entries)
    seeds["saved_store"] = {"store-first-run": lines(store.items())}
    seeds["battle_data"] = battle_seeds()
    seeds["store_file"] = store_files(store)
    seeds["game_tables"] = game_tables()

    for target in sorted(set(FILE_SEEDS) | set(seeds)):
        folder = CORPUS / target
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.iterdir():
            if old.name.startswith(GENERATED):
                old.unlink()
        copy_files(target, folder)
        for name, content in seeds.get(target, {}).items():
            (folder / name).write_bytes(content if isinstance(content, bytes) else content.encode())
    print(f"seeds written under {CORPUS.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
