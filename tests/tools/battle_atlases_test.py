"""The packing of the skeletons' pictures into pages: every picture keeps its pixels and size,
framed by its own edge pixels, and a picture two skeletons share is packed once."""
import json
import pathlib
import re
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))

from assetgen import battle_atlases  # noqa: E402
from assetgen.formats import json_file, png_file  # noqa: E402


def picture(width, height, seed):
    return png_file(width, height, lambda x, row: ((x * 40 + seed) % 256, (row * 60 + seed) % 256, seed, 255))


def skeleton(*images):
    return json_file({"skins": {"default": {f"slot{i}": {"a": {"image": image}} for i, image in enumerate(images)}}})


class PackingTest(unittest.TestCase):
    def test_pictures_move_into_one_page_unchanged(self):
        files = {
            "spine/enemy/a.skel": skeleton("spine/enemy/a.png", "spine/effect/spark.png"),
            "spine/enemy/b.skel": skeleton("spine/enemy/b.png", "spine/effect/spark.png"),
            "spine/enemy/a.atlas": json_file({"pages": []}), "spine/enemy/b.atlas": json_file({"pages": []}),
            "spine/enemy/a.png": picture(5, 3, 10), "spine/enemy/b.png": picture(2, 7, 90),
            "spine/effect/spark.png": picture(4, 4, 170),
        }
        originals = {name: battle_atlases.decode(files[name]) for name in files if name.endswith(".png")}
        battle_atlases.pack(files)
        for name in originals:
            self.assertNotIn(name, files)
        self.assertNotIn("spine/bosses.png", files)
        width, _, page = battle_atlases.decode(files["spine/battle.png"])
        self.assertLessEqual(width, battle_atlases.PAGE_WIDTH)
        regions = {}
        for atlas in ("spine/enemy/a.atlas", "spine/enemy/b.atlas"):
            (only,) = json.loads(files[atlas])["pages"]
            self.assertEqual(only["image"], "spine/battle.png")
            for name, rect in only["regions"].items():
                regions.setdefault(name, set()).add(rect)
        self.assertEqual(regions.keys(), originals.keys())
        for name, rects in regions.items():
            self.assertEqual(len(rects), 1, name)
            x, y, w, h = map(int, re.findall(r"\d+", next(iter(rects))))
            pw, ph, rows = originals[name]
            self.assertEqual((w, h), (pw, ph))
            for r in range(-1, h + 1):
                source = rows[min(max(r, 0), h - 1)]
                framed = source[:4] + source + source[-4:]
                self.assertEqual(page[y + r][4 * (x - 1):4 * (x + w + 1)], framed, (name, r))


if __name__ == "__main__":
    unittest.main()
