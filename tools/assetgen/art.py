"""Placeholder pictures, silent audio, and one sample each of a skeleton and a particle system."""
from .config import IDS_PER_MATERIAL_TYPE
from .formats import jpeg_file, json_file, plist_file, png_file, point, silent_ogg_file

CELL = 32
CLEAR = (0, 0, 0, 0)
COLORS = [(230, 80, 70), (70, 160, 230), (120, 200, 110), (240, 160, 60),
          (180, 110, 220), (160, 120, 80), (80, 210, 200), (240, 210, 70)]


def token(color, pips=0):
    """A disc with a row of pips."""
    def pixel(x, y):
        if 14 <= y < 18 and 3 <= x < 3 + 4 * pips and x % 4 != 2:
            return (255, 255, 255, 255)
        return (*color, 255) if (2 * x + 1 - CELL) ** 2 + (2 * y + 1 - CELL) ** 2 <= CELL ** 2 else CLEAR
    return pixel


def plate(color):
    """A square with a lighter rim."""
    rim = tuple((channel + 255) // 2 for channel in color)
    return lambda x, y: (*(color if min(x, y, CELL - 1 - x, CELL - 1 - y) > 1 else rim), 255)


def atlas(stem, pictures):
    """A strip of cells with its frames file."""
    cells = list(pictures.values())
    yield f"{stem}.png", png_file(CELL * len(cells), CELL, lambda x, y: cells[x // CELL](x % CELL, y))
    frames = {name: {"frame": point(point(i * CELL, 0), point(CELL, CELL))} for i, name in enumerate(pictures)}
    yield f"{stem}.plist", plist_file({"frames": frames})


ATLASES = {
    "res/materials": {f"material{kind}_({i}).png": token(COLORS[kind], i + 1)
                      for kind, count in enumerate(IDS_PER_MATERIAL_TYPE) for i in range(count)},
    "res/boxes": {f"wishBox({kind}).png": plate(COLORS[5 + kind]) for kind in range(3)},
    "res/hud": {"blood(0).png": plate((40, 40, 40)), "blood(1).png": plate(COLORS[0])},
}


def starry_sky(column, row):
    return 220 if (column * 73 + row * row * 31) % 211 == 0 else 12 + row // 4


def all_atlases():
    """Ours, and one of the frames that the screen modules bring."""
    from . import screen_modules
    frames = {name: pixel for module in screen_modules() for name, pixel in getattr(module, "FRAMES", {}).items()}
    return {**ATLASES, **({"res/screens": frames} if frames else {})}


def files():
    atlases = all_atlases()
    for stem, pictures in atlases.items():
        yield from atlas(stem, pictures)
    yield "json/res.json", json_file({"png": [f"{stem}.png" for stem in atlases]})
    for name, pixel in (("button", plate((40, 90, 170))), ("panel", plate((20, 30, 60))), ("dot", token(COLORS[0]))):
        yield f"res/{name}.png", png_file(CELL, CELL, pixel)
    yield "res/planeUIBG.jpg", jpeg_file(720, 1280, starry_sky)

    for music in range(3):
        yield f"music/music({music}).ogg", silent_ogg_file(2)
    for sound in sorted(set(range(29)) - {15, 23}):
        yield f"sound/sound_{sound}.ogg", silent_ogg_file(0.2)

    yield "spine/effect/sucAni.skel", json_file({"bounds": [-400, -150, 800, 300], "animations": {"none": {"duration": 1.6}}})
    yield "spine/effect/sucAni.atlas", json_file({"pages": []})
    yield "particle/skillCDParticle.plist", plist_file(
        {"duration": 0.5, "maxParticles": 40, "particleLifespan": 0.6, "particleLifespanVariance": 0.2})
