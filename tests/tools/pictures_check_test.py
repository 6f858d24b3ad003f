"""The pack's picture check on small packs, each with one fault it must name."""
import json
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))

from assetgen import pictures_check  # noqa: E402
from assetgen.formats import jpeg_file, plist_file, png_file  # noqa: E402

RED = (200, 0, 0, 255)
CLEAR = (0, 0, 0, 0)


def solid(width, height, colour=RED):
    return png_file(width, height, lambda x, row: colour)


def bullet_map(side, **properties):
    rows = "".join(f'<property name="{key}" value="{value}" />' for key, value in properties.items())
    return (f'<map tilewidth="{side[0]}" tileheight="{side[1]}"><objectgroup name="Obj"><properties>{rows}'
            '</properties></objectgroup></map>').encode()


def pack(**changes):
    """A pack that passes: one atlas of two frames (the second half blank), a layout, a skeleton,
    a particle system and a bullet map; `changes` replace or (with None) remove files."""
    half_blank = png_file(64, 32, lambda x, row: RED if x < 32 else CLEAR)
    files = {
        "json/res.json": json.dumps({"png": ["res/ui.png"]}).encode(),
        "res/ui.png": half_blank,
        "res/ui.plist": plist_file({"frames": {"a.png": {"frame": "{{0,0},{32,32}}"},
                                               "b.png": {"frame": "{{32,0},{32,32}}"}}}),
        "res/button.png": solid(34, 12),
        "res/back.jpg": jpeg_file(16, 16, lambda column, row: 100),
        "ui/Screen.csb": json.dumps({"root": {"type": "Node", "name": "Scene", "children": [
            {"type": "Button", "name": "Ok", "image": "button.png", "size": [300, 100]},
            {"type": "ImageView", "name": "Back", "image": "back.jpg"},
            {"type": "ImageView", "name": "Star", "frame": "a.png"}]}}).encode(),
        "spine/plane.skel": json.dumps(
            {"skins": {"default": {"body": {"body": {"image": "spine/plane.png", "width": 20, "height": 20}}}}}).encode(),
        "spine/plane.png": solid(20, 20),
        "particle/glow.plist": plist_file({"textureFileName": "button.png"}),
        "data/bullet/bullet(0).tmx": bullet_map((24, 24), ResModel=1, ResName="bullet/bullet(0).png"),
        "res/bullet/bullet(0).png": solid(12, 24),
    }
    files.update(changes)
    return {name: data for name, data in files.items() if data is not None}


class PicturesCheckTest(unittest.TestCase):
    def test_a_sound_pack_passes(self):
        self.assertEqual(pictures_check.check(pack()), [])

    def test_each_fault_is_named(self):
        layout = json.loads(pack()["ui/Screen.csb"])
        star = layout["root"]["children"][2]
        cases = [
            ("a missing file", {"res/button.png": None}, "ui/Screen.csb Ok.image: button.png is not in the pack"),
            ("a missing frame", {"ui/Screen.csb": json.dumps({**layout, "root": {**star, "frame": "c.png"}}).encode()},
             "no atlas has the frame c.png"),
            ("a blank frame", {"ui/Screen.csb": json.dumps({**layout, "root": {**star, "frame": "b.png"}}).encode()},
             "the frame b.png is blank"),
            ("a frame outside its atlas", {"res/ui.png": solid(20, 32)}, "the frame a.png lies outside res/ui.png"),
            ("an atlas not in the pack", {"res/ui.plist": None}, "json/res.json: res/ui.plist is missing"),
            ("a file that is no picture", {"res/button.png": b"<html>"}, "res/button.png is neither a PNG nor a JPEG"),
            ("damaged pixels", {"res/button.png": solid(34, 12)[:-30] + bytes(18)}, "res/button.png has damaged"),
            ("a blank file", {"res/button.png": solid(34, 12, CLEAR)}, "res/button.png is blank"),
            ("an attachment of another size", {"spine/plane.png": solid(20, 24)}, "spine/plane.png is 20x24, shown at 20x20"),
            ("a bullet smaller than its map", {"res/bullet/bullet(0).png": solid(12, 12)}, "is 12x12, its map 24x24"),
            ("a frame run with a frame missing",
             {"data/bullet/bullet(0).tmx": bullet_map((32, 32), ResModel=4, ResInfo="a%d.png*0*2*0.1")},
             "no atlas has the frame a1.png"),
        ]
        for case, changes, problem in cases + self.sheet_cases():
            with self.subTest(case):
                problems = pictures_check.check(pack(**changes))
                self.assertTrue(any(problem in line for line in problems), problems)

    @staticmethod
    def sheet_cases():
        """An atlas of two icons side by side: the second a recolour of the first, or of its own shape;
        then runs of explosion frames and a sheet too large to load."""
        ring = lambda x, row: (x % 32 - 16) ** 2 + (row - 16) ** 2 < 150  # noqa: E731

        def icons(second):
            shapes = (ring, second)
            colours = (RED, (0, 0, 200, 255))
            return png_file(64, 32, lambda x, row: colours[x // 32] if shapes[x // 32](x, row) else CLEAR)

        def sheet(atlas, picture, frames):
            rects = {name: {"frame": rect} for name, rect in frames.items()}
            return {"json/res.json": json.dumps({"png": ["res/ui.png", f"{atlas}.png"]}).encode(),
                    f"{atlas}.png": picture, f"{atlas}.plist": plist_file({"frames": rects})}

        two = {"i(0).png": "{{0,0},{32,32}}", "i(1).png": "{{32,0},{32,32}}"}
        return [
            ("icons told apart by colour alone", sheet("res/materials", icons(ring), two),
             "res/materials.png: i(1).png has the shape of i(0).png"),
            ("explosion frames of two sizes", sheet("res/bombs", solid(64, 32), {
                "bomb(0).png": "{{0,0},{32,32}}", "bomb(1).png": "{{32,0},{16,16}}"}), "the frames of bomb differ in size"),
            ("a sheet too large", sheet("res/big", solid(2100, 4), {"x.png": "{{0,0},{4,4}}"}), "larger than 2048"),
        ]

    def test_icons_of_their_own_shape_pass(self):
        square = lambda x, row: 6 < x % 32 < 26 and 6 < row < 26  # noqa: E731
        ring = lambda x, row: (x % 32 - 16) ** 2 + (row - 16) ** 2 < 150  # noqa: E731
        picture = png_file(64, 32, lambda x, row: RED if (ring if x < 32 else square)(x, row) else CLEAR)
        changes = {"json/res.json": json.dumps({"png": ["res/ui.png", "res/materials.png"]}).encode(),
                   "res/materials.png": picture, "res/materials.plist": plist_file({"frames": {
                       "i(0).png": {"frame": "{{0,0},{32,32}}"}, "i(1).png": {"frame": "{{32,0},{32,32}}"}}})}
        self.assertEqual(pictures_check.check(pack(**changes)), [])


if __name__ == "__main__":
    unittest.main()
