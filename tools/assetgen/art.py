"""The pack's pictures, silent audio, and the particle systems of hits and pickups.

Every image is made by picture(name, size, kind). What the game names as a thing of its own (a
coin, a piece of a plane, a box, an enemy's shot, an explosion frame) is drawn for what it is by
icons.py; anything else is a simple shape of its kind in a colour of its own (taken from its
name), so that two images never look alike and a snapshot shows which screen is which. Add each new image the game names with one more call, at the size the layout
or definition map shows it:

    yield picture("res/plane(3).png", (160, 180), "plane")

Atlases are made the same way, frame by frame, by atlas(stem, {frame: (kind, size)}).
"""
import colorsys
import math
import random
import re
import zlib

from . import icons
from .config import IDS_PER_MATERIAL_TYPE
from .deferred import Deferred
from .formats import color_jpeg_file, jpeg_file, json_file, pixel_row, plist_file, png_file, png_rows, point, webp_file
from .maps import battle_frames

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)


def color_of(name, lightness=0.5, saturation=0.65):
    """A colour of the name's own, the same on every run."""
    hue = zlib.crc32(name.encode()) % 360 / 360
    return tuple(round(channel * 255) for channel in colorsys.hls_to_rgb(hue, lightness, saturation))


def shade(color, amount):
    """Lighter towards 1, darker towards -1."""
    target = 255 if amount > 0 else 0
    return tuple(round(c + (target - c) * abs(amount)) for c in color)


def rounded(x, y, width, height, radius):
    """True inside a rectangle with rounded corners."""
    cx, cy = min(max(x, radius), width - 1 - radius), min(max(y, radius), height - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def inside_polygon(x, y, corners):
    hit = False
    for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


# Each kind: (color, width, height) -> pixel(x, row) giving (r, g, b, a); row 0 is the top.

def button(color, width, height):
    rim, light = shade(color, 0.5), shade(color, 0.25)
    radius = min(width, height) // 4

    def pixel(x, y):
        if not rounded(x, y, width, height, radius):
            return CLEAR
        if not rounded(x - 4, y - 4, width - 8, height - 8, max(radius - 4, 1)) or x < 4 or y < 4:
            return (*rim, 255)
        return (*(light if y < height // 2 else color), 255)
    return pixel


def panel(color, width, height):
    dark, rim = shade(color, -0.7), shade(color, 0.3)
    radius = min(width, height) // 8

    def pixel(x, y):
        if not rounded(x, y, width, height, radius):
            return CLEAR
        border = min(x, y, width - 1 - x, height - 1 - y) < 3
        return (*(rim if border else dark), 255 if border else 235)
    return pixel


def disc(color, width, height, pips=0):
    """A disc with a light ring and a row of pips: icons, pickups, dots."""
    ring = shade(color, 0.5)

    def pixel(x, y):
        dx, dy = (2 * x + 1 - width) / width, (2 * y + 1 - height) / height
        distance = dx * dx + dy * dy
        if distance > 1:
            return CLEAR
        if pips and abs(dy) < 0.14 and abs(dx) < 0.12 * pips and int((dx / 0.24 + pips) * 2) % 2 == (pips % 2):
            return WHITE
        return (*(ring if distance > 0.7 else color), 255)
    return pixel


def pickup(color, width, height):
    return disc(color, width, height, pips=1)


def icon(color, width, height):
    return disc(color, width, height, pips=3)


def box(color, width, height):
    """A crate: a square with a cross of straps."""
    rim = shade(color, 0.5)

    def pixel(x, y):
        if min(x, y, width - 1 - x, height - 1 - y) < max(width // 16, 2):
            return (*rim, 255)
        strap = abs(x - width // 2) < width // 10 or abs(y - height // 2) < height // 10
        return (*(rim if strap else color), 255)
    return pixel


def bar(color, width, height):
    light = shade(color, 0.4)
    return lambda x, y: (*(light if y < height // 2 else color), 255)


def tick(color, width, height):
    """A check mark."""
    def pixel(x, y):
        u, v = x / width, y / height
        left = abs(v - (0.5 + (u - 0.15) * 0.9)) < 0.09 and 0.15 <= u <= 0.45
        right = abs(v - (0.77 - (u - 0.45) * 1.2)) < 0.09 and 0.45 <= u <= 0.88
        return (*shade(color, 0.6), 255) if left or right else CLEAR
    return pixel


def plane(color, width, height):
    """An arrow pointing up: the hero and wingmen."""
    corners = [(width / 2, 0), (width, height), (width / 2, height * 0.7), (0, height)]
    return lambda x, y: (*color, 255) if inside_polygon(x + 0.5, y + 0.5, corners) else CLEAR


def enemy(color, width, height):
    """A barbed arrow pointing up: enemies are turned round, so on the screen it points down."""
    corners = [(width / 2, 0), (width, height), (width / 2, height * 0.55), (0, height)]
    return lambda x, y: (*color, 255) if inside_polygon(x + 0.5, y + 0.5, corners) else CLEAR


def marker(color, width, height):
    """An arrow pointing down at what it marks."""
    corners = [(0, 0), (width / 2, height * 0.3), (width, 0), (width / 2, height)]
    return lambda x, y: (*color, 255) if inside_polygon(x + 0.5, y + 0.5, corners) else CLEAR


def boss(color, width, height):
    """A hexagon with a bright core."""
    corners = [(width * (0.5 + 0.5 * math.cos(a)), height * (0.5 + 0.5 * math.sin(a)))
               for a in (math.pi / 3 * k + math.pi / 6 for k in range(6))]
    core = shade(color, 0.6)

    def pixel(x, y):
        if not inside_polygon(x + 0.5, y + 0.5, corners):
            return CLEAR
        near = ((2 * x + 1 - width) / width) ** 2 + ((2 * y + 1 - height) / height) ** 2 < 0.1
        return (*(core if near else color), 255)
    return pixel


def bullet(color, width, height):
    """A capsule along its height, bright in the middle."""
    core = shade(color, 0.7)

    def pixel(x, y):
        if not rounded(x, y, width, height, min(width, height) // 2):
            return CLEAR
        return (*(core if abs(2 * x + 1 - width) < width / 2 else color), 255)
    return pixel


def beam(color, width, height):
    """A vertical band of light, white at its core, fading at its edges."""
    core = shade(color, 0.8)

    def pixel(x, y):
        across = abs(2 * x + 1 - width) / width
        if across > 1:
            return CLEAR
        return (*(core if across < 0.35 else color), round(255 * (1 - across * across)))
    return pixel


def ring(color, width, height):
    """A hoop, clear inside: an effect around something that must still show."""
    light = shade(color, 0.4)

    def pixel(x, y):
        dx, dy = (2 * x + 1 - width) / width, (2 * y + 1 - height) / height
        distance = dx * dx + dy * dy
        if distance > 1:
            return CLEAR
        return (*light, 230) if distance > 0.75 else (*color, 40)
    return pixel


def rock(color, width, height):
    """A lumpy stone with a lit edge."""
    corners = [(width * (0.5 + r * math.cos(a)), height * (0.5 + r * math.sin(a)))
               for r, a in zip((0.48, 0.36, 0.47, 0.4, 0.49, 0.33, 0.45), (k * 2 * math.pi / 7 for k in range(7)))]
    light = shade(color, 0.5)

    def pixel(x, y):
        if not inside_polygon(x + 0.5, y + 0.5, corners):
            return CLEAR
        return (*(light if x + y < (width + height) * 0.4 else color), 255)
    return pixel


def cliff(color, width, height):
    """A jagged wall along the left edge, clear to the right of it."""
    dark = shade(color, -0.4)

    def pixel(x, y):
        edge = width * (0.55 + 0.3 * math.sin(y / height * 5 * math.pi) * math.cos(y / height * 2 * math.pi))
        if x > edge:
            return CLEAR
        return (*(dark if x > edge - width * 0.12 else color), 255)
    return pixel


KINDS = {"beam": beam, "rock": rock, "cliff": cliff, "ring": ring, "button": button, "panel": panel, "dot": disc, "icon": icon, "pickup": pickup,
         "box": box, "bar": bar, "tick": tick, "plane": plane, "enemy": enemy, "marker": marker, "boss": boss, "bullet": bullet}


def background(name, width, height):
    """A grey JPEG of 8 x 8 blocks: stars over a gradient with the name's own band pattern. A battle's
    map is darkest down its middle, where the shots fly, and its stars are dim there."""
    seed = zlib.crc32(name.encode())
    columns = width // 8
    battle = name.startswith("gamemap/")

    def block(column, row):
        middle = 1 - abs(2 * column + 1 - columns) / columns  # 1 at the middle, 0 at the edges
        if (column * 73 + row * row * 31 + seed) % 211 == 0:
            return round(230 - 150 * middle) if battle else 230
        level = 16 + row * 40 // (height // 8) + (12 if (row + seed) // 6 % 2 else 0)
        return round(level * (1 - 0.75 * middle)) if battle else level
    return jpeg_file(width, height, block)


def starfield(name, width, height):
    """A colour JPEG of deep space: a dark gradient, two drifts of nebula, and stars of a few sizes.
    It stays dark, so that the buttons and texts over it read."""
    sky = random.Random(zlib.crc32(name.encode()))
    cell = 6
    stars = {}
    for _ in range(width * height // 900):
        x, y = sky.randrange(width), sky.randrange(height)
        stars[(x // cell, y // cell)] = (x // cell * cell + 2.5 + sky.random(), y // cell * cell + 2.5 + sky.random(),
                                         sky.choice((0.8, 1.1, 1.1, 1.6, 2.2)), sky.uniform(0.5, 1.0))

    # The terms of the nebulae that depend on the column alone, and those of the row being drawn.
    sin = math.sin
    columns = [(u * 5.1, sin(u * 3.7 + 1.1) * 2.1, u * 17, u * 3.3, sin(u * 6.1) * 1.3, u * 13)
               for u in (x / width for x in range(width))]
    row = [None]

    def start_row(y):
        v = y / height
        row[:] = y, (5 + 8 * v, 7 + 4 * v, 20 + 16 * v, sin(v * 4.3) * 1.8, v * 6.3, v * 11, sin(v * 5.9 + 2.0) * 1.4,
                     v * 4.1 + 2.6, v * 19)

    def pixel(x, y):
        if y != row[0]:
            start_row(y)
        r, g, b, rose_v, rose_w, rose_ripple, teal_v, teal_w, teal_ripple = row[1]
        rose_u, rose_x, rose_wave, teal_u, teal_x, teal_wave = columns[x]
        rose = sin(rose_u + rose_v + 0.7) * sin(rose_w + rose_x)
        rose = max(0.0, rose + 0.25 * sin(rose_wave + rose_ripple) - 0.2) ** 1.6
        teal = sin(teal_u - teal_v) * sin(teal_w + teal_x)
        teal = max(0.0, teal + 0.2 * sin(teal_wave - teal_ripple) - 0.25) ** 1.6
        r, g, b = r + 70 * rose + 10 * teal, g + 16 * rose + 52 * teal, b + 78 * rose + 70 * teal
        star = stars.get((x // cell, y // cell))
        if star:
            sx, sy, size, light = star
            glow = max(0.0, 1 - math.hypot(x + 0.5 - sx, y + 0.5 - sy) / size) * light
            r, g, b = r + (255 - r) * glow, g + (250 - g) * glow, b + (240 - b) * glow
        return round(r if r < 255 else 255), round(g if g < 255 else 255), round(b if b < 255 else 255)
    return color_jpeg_file(width, height, pixel)


def drawing(name, kind, width, height):
    """pixel(x, row) of a picture: drawn for what its name shows where icons knows it, else as its kind.
    The battle's decorations are dim, so that nothing but the shots is bright where they fly."""
    shot = SHOT.search(name)
    if shot:
        return icons.shot_drawer(int(shot.group(1)), width, height)
    if HERO_SHOT.search(name):
        return hero_shot(color_of(name), width, height)
    named = icons.drawer(name, width, height)
    if named:
        return named
    if name.startswith("gamemap/"):
        return KINDS[kind](color_of(name, lightness=0.22, saturation=0.3), width, height)
    return KINDS[kind](color_of(name), width, height)


SHOT = re.compile(r"enemyBullet(?:Ani)?\((\d+)\)")
HERO_SHOT = re.compile(r"(?:^|/)bullet(?:Ani)?\(\d+\)")


def hero_shot(color, width, height):
    """The hero's shot: a slim pale capsule, narrower than its box, so the enemies' shots stand out."""
    core, glow = (235, 250, 255), shade(color_of("hero", 0.7, 0.9), 0.3)
    radius = max(width // 4, 1)

    def pixel(x, y):
        inner = x - width // 4
        if not 0 <= inner < width // 2 or not rounded(inner, y, width // 2, height, radius):
            return CLEAR
        return (*(core if abs(2 * x + 1 - width) < width / 4 else glow), 235)
    return pixel


def picture(name, size, kind):
    """The file of an image the pack names, at its size in pixels, drawn as its kind, in the format
    its name ends with."""
    width, height = size

    def make():
        if kind == "starfield":
            return starfield(name, width, height)
        if kind == "background":
            return background(name, width, height)
        writer = webp_file if name.endswith(".webp") else png_file
        return writer(width, height, drawing(name, kind, width, height))
    return name, Deferred(make, cost=width * height)


def shelves(sizes, width):
    """Places (w, h) rectangles, tallest first, on shelves of at most width: each goes on the first
    shelf with room for it, or on a new one below. Answers the places in the given order and the
    sheet's (width, height) as used."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    places, rows, used_width = [None] * len(sizes), [], 0  # rows: [top, height, filled]
    for i in order:
        w, h = sizes[i]
        row = next((r for r in rows if r[2] + w <= width and h <= r[1]), None)
        if row is None:
            row = [rows[-1][0] + rows[-1][1] if rows else 0, h, 0]
            rows.append(row)
        places[i] = (row[2], row[0])
        row[2] += w
        used_width = max(used_width, row[2])
    return places, (used_width, rows[-1][0] + rows[-1][1] if rows else 0)


def pack(sizes, most=2048):
    """The shelf layout of the least area (the squarer one of two alike) whose sides stay within most
    pixels, the largest texture every phone takes."""
    best = None
    for width in range(max(w for w, _ in sizes), most + 1, 8):
        places, (w, h) = shelves(sizes, width)
        key = (w * h, max(w, h))
        if h <= most and (best is None or key < best[0]):
            best = (key, places, (w, h))
    return best[1], best[2]


def atlas(stem, frames):
    """One sheet of pictures and its frames file: frames maps a frame name to (kind, (w, h)). The
    frames are packed on shelves into as small a sheet as that gives, each at its own size inside a
    border of one pixel that repeats its edge, so that a frame drawn smoothly never takes colour
    from its neighbours."""
    names = list(frames)
    places, (sheet_width, sheet_height) = pack([(w + 2, h + 2) for _, (w, h) in (frames[name] for name in names)])
    cells, frame_rects = [], {}
    for frame, (x, top) in zip(names, places):
        kind, (width, cell_height) = frames[frame]
        cells.append((x + 1, top + 1, width, cell_height, drawing(frame, kind, width, cell_height)))
        frame_rects[frame] = {"frame": point(point(x + 1, top + 1), point(width, cell_height))}

    def sheet():
        # The cells and their borders never overlap: each is drawn into its place with its edge
        # pixels around it, and the rest stays clear.
        rows = [bytearray(4 * sheet_width) for _ in range(sheet_height)]
        for left, cell_top, width, cell_height, draw in cells:
            lines = [pixel_row(draw, width, y) for y in range(cell_height)]
            for y in range(-1, cell_height + 1):
                line = lines[min(max(y, 0), cell_height - 1)]
                rows[cell_top + y][4 * (left - 1):4 * (left + width + 1)] = line[:4] + line + line[-4:]
        return png_rows(sheet_width, sheet_height, rows)
    yield f"{stem}.png", Deferred(sheet, cost=sum(cell[2] * cell[3] for cell in cells))
    yield f"{stem}.plist", plist_file({"frames": frame_rects})


ATLASES = {
    "res/materials": {f"material{kind}_({i}).png": ("icon", (64, 64))
                      for kind, count in enumerate(IDS_PER_MATERIAL_TYPE) for i in range(count)},
    "res/boxes": {f"wishBox({kind}).png": ("box", (96, 96)) for kind in range(3)},
    # The battle's frames: its blood bars, and the bullets and beams of the definition maps.
    "res/hud": {"blood(0).png": ("bar", (120, 14)), "blood(1).png": ("bar", (120, 14)), **battle_frames()},
    # Explosions: of the small and the large enemies (shown at 2.5 to 5 times), and of a boss and of
    # the hero (shown at 5 times: as wide as the screen).
    "res/bombs": {f"{name}({i}).png": ("dot", (side, side)) for name, count, side in (
        ("bomb", 8, 64), ("bomb2", 7, 128), ("bomb1", 8, 216), ("bomb0", 5, 216)) for i in range(count)},
}


def burst(duration, size=20.0, texture="spark.png"):
    """A short burst of hot sparks that ends by itself."""
    return plist_file({"duration": duration, "maxParticles": 30, "particleLifespan": 0.35, "particleLifespanVariance": 0.1,
                       "speed": 260.0, "speedVariance": 80.0, "angleVariance": 180.0, "startParticleSize": size,
                       "finishParticleSize": 2.0, "startColorRed": 1.0, "startColorGreen": 0.85, "startColorBlue": 0.45,
                       "startColorAlpha": 1.0, "finishColorRed": 1.0, "finishColorGreen": 0.3, "finishColorBlue": 0.1,
                       "finishColorAlpha": 0.0, "textureFileName": texture, "blendFuncDestination": 1})


# The sparks of a kill by size class, then the boss's and the hero's, which fly to the screen's
# edges: (count, speed, size, lifespan, hot colour, cool colour).
KILL_BURSTS = [
    (24, 260, 26, 0.45, (1.0, 0.9, 0.5), (1.0, 0.35, 0.1)),
    (36, 320, 32, 0.5, (1.0, 0.9, 0.5), (1.0, 0.35, 0.1)),
    (52, 380, 40, 0.55, (1.0, 0.85, 0.55), (1.0, 0.3, 0.15)),
    (72, 440, 48, 0.6, (1.0, 0.85, 0.55), (1.0, 0.3, 0.15)),
    (320, 1500, 90, 0.85, (1.0, 0.95, 0.7), (1.0, 0.25, 0.6)),
    (260, 1400, 80, 0.8, (0.85, 0.95, 1.0), (0.3, 0.5, 1.0)),
]


def kill_burst(count, speed, size, lifespan, hot, cool):
    """All its sparks at once, flying apart in every direction and cooling as they go."""
    emitting = 0.08
    return plist_file({"duration": emitting, "maxParticles": count, "emissionRate": count / emitting,
                       "particleLifespan": lifespan, "particleLifespanVariance": lifespan * 0.3,
                       "speed": float(speed), "speedVariance": speed * 0.45, "angleVariance": 180.0,
                       "startParticleSize": float(size), "startParticleSizeVariance": size * 0.3,
                       "finishParticleSize": size * 0.2, **{f"startColor{c}": v for c, v in zip(("Red", "Green", "Blue"), hot)},
                       "startColorAlpha": 1.0, **{f"finishColor{c}": v for c, v in zip(("Red", "Green", "Blue"), cool)},
                       "finishColorAlpha": 0.2, "textureFileName": "spark.png", "blendFuncDestination": 1})


def glow(color, width, height):
    """A soft white spot that fades to its edge: a spark that takes its colour from its emitter."""
    def pixel(x, y):
        dx, dy = (2 * x + 1 - width) / width, (2 * y + 1 - height) / height
        fade = max(0.0, 1 - math.sqrt(dx * dx + dy * dy))
        return (255, 255, 255, round(255 * fade ** 1.5))
    return pixel


KINDS["glow"] = glow


def spinner(color, width, height):
    """A ring of dots fading round it: its turning shows plainly."""
    def pixel(x, y):
        dx, dy = (2 * x + 1 - width) / width, (2 * y + 1 - height) / height
        for k in range(8):
            a = k * math.pi / 4
            if (dx - 0.7 * math.cos(a)) ** 2 + (dy - 0.7 * math.sin(a)) ** 2 < (0.12 + 0.012 * k) ** 2:
                return (255, 255, 255, 60 + 25 * k)
        return CLEAR
    return pixel


KINDS["spinner"] = spinner


PICTURES = [
    ("res/button.png", (340, 120), "button"),
    ("res/panel.png", (240, 176), "panel"),
    ("res/dot.png", (96, 96), "dot"),
    ("res/spark.png", (32, 32), "glow"),
    ("res/title.png", (900, 500), "panel"),
    ("res/spinner.png", (96, 96), "spinner"),
    ("res/bar.png", (200, 20), "bar"),
    ("res/check.png", (100, 100), "box"),
    ("res/tick.png", (100, 100), "tick"),
    ("res/planeUIBG.jpg", (720, 1280), "starfield"),
]

# The battle's backdrops, one per map: the map picture (shown at 1.5 times, so 2640 high: taller
# than the tallest screen, as its two copies leapfrog) and the decorations that scroll over it
# (shown at twice their size): a far piece, a near piece, four stones, and two pieces of the
# left edge that the right edge shows mirrored.
BACKDROPS = [(f"gamemap/map({m})/{name}", size, kind) for m in range(5) for name, size, kind in (
    ("map.jpg", (720, 1760), "background"),
    ("bg1(0).webp", (160, 160), "dot"),
    ("bg2(0).webp", (120, 120), "ring"),
    *((f"stone({i}).webp", (48, 48), "rock") for i in range(4)),
    *((f"bg4({i}).webp", (120, 360), "cliff") for i in range(2)),
)]


def files():
    for stem, frames in ATLASES.items():
        yield from atlas(stem, frames)
    yield "json/res.json", json_file({"png": [f"{stem}.png" for stem in ATLASES]})
    for name, size, kind in PICTURES + BACKDROPS:
        yield picture(name, size, kind)

    # Hits; kinds 5 and 6 are the tips of the lasers, which come with them.
    for kind in (0, 1, 2, 3, 4, 7, 8, 9):
        yield f"particle/bulletBomb({kind}).plist", burst(0.1, 24.0)
    for kind in (0, 1, 2, 3, 7, 8, 9):
        yield f"particle/propParticle({kind}).plist", burst(0.2)
    for kind, sparks in enumerate(KILL_BURSTS):
        yield f"particle/killBurst({kind}).plist", kill_burst(*sparks)
    yield "particle/skillCDParticle.plist", plist_file(
        {"duration": 0.5, "maxParticles": 40, "particleLifespan": 0.6, "particleLifespanVariance": 0.2,
         "speed": 120.0, "angleVariance": 180.0, "startParticleSize": 24.0, "finishParticleSize": 4.0,
         "textureFileName": "dot.png", "blendFuncDestination": 1})
