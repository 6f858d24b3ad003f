"""The packing of the pack's frame sheets: every frame keeps its size and pixels inside a border of
its own edge pixels, no two frames share a pixel, and the sheet stays within 2048 pixels a side."""
import pathlib
import plistlib
import re
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))

from assetgen import art, battle_atlases  # noqa: E402


def numbered(color, width, height):
    """Every pixel of a frame its own colour, from the frame's colour and its place."""
    return lambda x, row: (color[0], (x * 7 + color[1]) % 256, (row * 11 + color[2]) % 256, 255)


class AtlasTest(unittest.TestCase):
    def test_frames_keep_their_pixels_framed_by_their_edges(self):
        art.KINDS["numbered"] = numbered
        sizes = [(30, 12), (5, 40), (64, 64), (64, 64), (1, 1), (300, 20), (17, 3), (2000, 8), (40, 40), (9, 60)]
        frames = {f"frame{i}.png": ("numbered", size) for i, size in enumerate(sizes)}
        (png_name, png), (plist_name, plist) = art.atlas("res/test", frames)
        self.assertEqual((png_name, plist_name), ("res/test.png", "res/test.plist"))
        width, height, sheet = battle_atlases.decode(png.make())
        self.assertLessEqual(max(width, height), 2048)
        rects = plistlib.loads(plist)["frames"]
        self.assertEqual(list(rects), list(frames))
        taken = set()
        for name, (_, (w, h)) in frames.items():
            x, y, fw, fh = map(int, re.findall(r"-?\d+", rects[name]["frame"]))
            self.assertEqual((fw, fh), (w, h), name)
            draw = art.drawing(name, "numbered", w, h)
            for row in range(y - 1, y + h + 1):
                for column in range(x - 1, x + w + 1):
                    self.assertNotIn((column, row), taken, name)
                    taken.add((column, row))
                    expected = draw(min(max(column - x, 0), w - 1), min(max(row - y, 0), h - 1))
                    self.assertEqual(tuple(sheet[row][4 * column:4 * column + 4]), expected, (name, column, row))


if __name__ == "__main__":
    unittest.main()
