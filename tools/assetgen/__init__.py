"""The parts of the sample data pack. Each content module yields (path, bytes) from files().

The screen modules (screens_*.py) hold the layouts of one group of screens. Besides files()
they may define KEYS, language texts as in texts.py, and FRAMES, sprite frames by name as in
art.py, which the language table and the atlases take in.
"""
import importlib
import pkgutil


def screen_modules():
    return [importlib.import_module(f"{__name__}.{found.name}")
            for found in sorted(pkgutil.iter_modules(__path__), key=lambda found: found.name)
            if found.name.startswith("screens_")]
