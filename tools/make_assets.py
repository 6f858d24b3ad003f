#!/usr/bin/env python3
"""Writes the sample data pack into assets/, or with --check tells whether it is up to date.

Only assets/scripts/ and assets/shaders/ are written by hand.
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True

from assetgen import (art, battle_atlases, bodies, config, deferred, equipment, formats, layouts, maps,  # noqa: E402
                      models, pictures_check, sounds, texts)
from assetgen import (screens_battle, screens_campaign, screens_endless, screens_hangar, screens_hub,  # noqa: E402
                      screens_rewards, screens_shops, screens_store, screens_upgrades)

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
HAND_WRITTEN = ("scripts/", "shaders/")


def generate():
    modules = (art, bodies, config, equipment, layouts, maps, models, sounds, texts, screens_campaign, screens_store,
               screens_rewards, screens_upgrades, screens_shops, screens_hangar, screens_battle, screens_hub,
               screens_endless)
    files, makers = {}, {}
    for module in modules:
        for name, content in module.files():
            # Two modules writing one file would leave whichever came last.
            if name in files:
                raise SystemExit(f"{name} is made by both {makers[name]} and {module.__name__}")
            files[name], makers[name] = content, module.__name__
    # The pictures are drawn side by side; the battle's pages are cut from them.
    return battle_atlases.pack(deferred.make_all(files))


def differences(files):
    on_disk = {path.relative_to(ASSETS).as_posix() for path in ASSETS.rglob("*") if path.is_file()}
    for name in sorted(on_disk | files.keys()):
        if name not in on_disk:
            yield f"{name} is missing"
        elif name not in files:
            if not name.startswith(HAND_WRITTEN):
                yield f"{name} is not made by the generator"
        elif not formats.same_content(name, files[name], (ASSETS / name).read_bytes()):
            yield f"{name} is out of date"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    files = generate()
    if not parser.parse_args().check:
        for name, content in files.items():
            path = ASSETS / name
            data = formats.content_to_write(content, path.read_bytes() if path.is_file() else None)
            if data is not None:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_bytes(data)
    problems = list(differences(files))
    on_disk = {path.relative_to(ASSETS).as_posix(): path.read_bytes() for path in ASSETS.rglob("*") if path.is_file()}
    problems += pictures_check.check(on_disk)
    print("\n".join(problems) or f"{len(files)} files agree with the generator")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
