"""Pictures drawn for what they show rather than by their kind: the currencies, the pieces of each
plane, wingman, armor and missile pod, the experience balls, battle items, boxes and stars, the
enemies' shots, the explosions, and the title. art.picture() and art.atlas() ask drawer(name)
first, so a picture keeps its name and size wherever the layouts put it.

Shapes are tests on coordinates (u, v) in [-1, 1] with v growing upward; a picture is a list of
layers, the last on top, and an optional dark outline around them all.
"""
import math
import re
from bisect import bisect_right

CLEAR = (0, 0, 0, 0)
OUTLINE = (20, 14, 30)


# Shapes. Each knows the box it lies in (left, bottom, right, top), where it can: render() skips
# what lies outside them. A shape made by hand (a lambda) may lie anywhere.

EVERYWHERE = (-math.inf, -math.inf, math.inf, math.inf)


def bounded(inside, bounds):
    inside.bounds = bounds
    return inside


def bounds_of(shape):
    return getattr(shape, "bounds", EVERYWHERE)


# A shape's own test may round a point just outside its box to its edge: a box is tested this much wider.
MARGIN = 1e-6


def stretched(shape, scale_u, scale_v, shift_u=0.0, shift_v=0.0):
    """The box of shape((u - shift_u) / scale_u, (v - shift_v) / scale_v), the scales positive."""
    left, bottom, right, top = bounds_of(shape)
    return shift_u + left * scale_u, shift_v + bottom * scale_v, shift_u + right * scale_u, shift_v + top * scale_v


def loose(box, reach=0.0):
    left, bottom, right, top = box
    reach += MARGIN
    return left - reach, bottom - reach, right + reach, top + reach


def polygon(*corners):
    # Outside its bounds a point crosses the polygon's edges an even number of times: the test is
    # the same, only quicker. Pictures are drawn a row at a time, so the few heights last asked
    # keep where the edges cross them, sorted: a point is inside when an odd number lie to its right.
    left, right = min(x for x, _ in corners), max(x for x, _ in corners)
    bottom, top = min(y for _, y in corners), max(y for _, y in corners)
    edges = [(x1, y1, x2 - x1, y2 - y1, y2) for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1])]
    crossings = {}

    def crossing(v):
        found = sorted(x1 + (v - y1) * dx / dy for x1, y1, dx, dy, y2 in edges if (y1 > v) != (y2 > v))
        if len(crossings) > 32:
            crossings.clear()
        crossings[v] = found
        return found

    def inside(u, v):
        if u < left or u > right or v < bottom or v > top:
            return False
        found = crossings.get(v)
        if found is None:
            found = crossing(v)
        return (len(found) - bisect_right(found, u)) % 2 == 1
    return bounded(inside, (left, bottom, right, top))


def mirrored(*half):
    """A polygon symmetric about the upright axis, from its right half listed top to bottom."""
    return polygon(*half, *((-u, v) for u, v in reversed(half) if u != 0))


def circle(cx, cy, r):
    reach = abs(r)
    return bounded(lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r,
                   (cx - reach, cy - reach, cx + reach, cy + reach))


def ellipse(cx, cy, rx, ry):
    return bounded(lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1,
                   (cx - abs(rx), cy - abs(ry), cx + abs(rx), cy + abs(ry)))


def rect(left, bottom, right, top, radius=0.0):
    def inside(u, v):
        if not (left <= u <= right and bottom <= v <= top):
            return False
        cx, cy = min(max(u, left + radius), right - radius), min(max(v, bottom + radius), top - radius)
        return (u - cx) ** 2 + (v - cy) ** 2 <= radius * radius + 1e-9
    return bounded(inside, (left, bottom, right, top))


def star(points, outer, inner, cx=0.0, cy=0.0, turn=0.0):
    corners = []
    for k in range(2 * points):
        a = math.pi / 2 + turn + k * math.pi / points
        r = outer if k % 2 == 0 else inner
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(*corners)


def union(*shapes):
    boxes = [bounds_of(shape) for shape in shapes]
    members = [(shape, *loose(box)) for shape, box in zip(shapes, boxes)]

    def inside(u, v):
        for shape, left, bottom, right, top in members:
            if left <= u <= right and bottom <= v <= top and shape(u, v):
                return True
        return False
    return bounded(inside, (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
                            max(b[3] for b in boxes)))


def minus(shape, *holes):
    def inside(u, v):
        if not shape(u, v):
            return False
        for hole in holes:
            if hole(u, v):
                return False
        return True
    return bounded(inside, bounds_of(shape))


# Colours.

def lit(color, amount):
    target = 255 if amount > 0 else 0
    return tuple(round(c + (target - c) * abs(amount)) for c in color)


def gradient(top, bottom):
    """A fill lighter at the top: reads as a lit, rounded surface."""
    last = [None, None]  # pictures are painted a row at a time: the colour of the last height asked

    def paint(u, v):
        if v != last[0]:
            last[:] = v, tuple(round(b + (t - b) * (v + 1) / 2) for t, b in zip(top, bottom))
        return last[1]
    return paint


def solid(color):
    return lambda u, v: color


def fill(color):
    return gradient(lit(color, 0.45), lit(color, -0.35))


def render(width, height, layers, outline=0.08, outline_color=OUTLINE, scale=1.0):
    """pixel(x, row) of the layers, with a dark rim `outline` wide (in u) around their union, drawn
    `scale` times their size about the middle."""
    layers = [(shape, paint if callable(paint) else solid(paint)) for shape, paint in layers]
    step = [(outline * math.cos(a), outline * math.sin(a)) for a in (k * math.pi / 4 for k in range(8))]
    rim = (*outline_color, 255)
    # Each row tests only the shapes whose boxes it crosses, a pixel only those whose boxes it lies
    # in, and the rim only the points around it that lie in a box.
    painted = [(shape, paint, loose(bounds_of(shape))) for shape, paint in reversed(layers)]
    rimmed = [(shape, loose(bounds_of(shape)), loose(bounds_of(shape), abs(outline))) for shape, _ in layers] \
        if outline else []
    row = [None, (), ()]  # the row's y, the shapes it paints from the top down, the shapes it rims

    def start_row(y):
        v = -(2 * y + 1 - height) / height / scale
        row[0] = y
        row[1] = [(shape, paint, left, right) for shape, paint, (left, bottom, right, top) in painted
                  if bottom <= v <= top]
        row[2] = []
        for shape, (left, bottom, right, top), (near_left, _, near_right, _) in rimmed:
            around = [(du, v + dv) for du, dv in step if bottom <= v + dv <= top]
            if around:
                row[2].append((shape, near_left, near_right, left, right, around))

    def pixel(x, y):
        if y != row[0]:
            start_row(y)
        u, v = (2 * x + 1 - width) / width / scale, -(2 * y + 1 - height) / height / scale
        for shape, paint, left, right in row[1]:
            if left <= u <= right and shape(u, v):
                return (*paint(u, v), 255)
        for shape, near_left, near_right, left, right, around in row[2]:
            if near_left <= u <= near_right:
                for du, near_v in around:
                    near_u = u + du
                    if left <= near_u <= right and shape(near_u, near_v):
                        return rim
        return CLEAR
    return pixel


def shine(cx, cy, r):
    """A small white highlight."""
    return ellipse(cx, cy, r, r * 0.6), (255, 255, 255)


# The currencies and the materials.

GOLD, GEM, EXP, RARE, UNIVERSAL = (250, 196, 40), (70, 210, 255), (90, 230, 110), (190, 90, 250), (240, 140, 60)


def coin(width, height, scale=0.9, cx=0.0, cy=0.0):
    r = scale
    return [(circle(cx, cy, r), fill(GOLD)), (circle(cx, cy, r * 0.72), lit(GOLD, -0.25)),
            (circle(cx, cy, r * 0.62), fill(GOLD)), (rect(cx - r * 0.12, cy - r * 0.4, cx + r * 0.12, cy + r * 0.4, r * 0.1),
                                                     lit(GOLD, -0.35)),
            shine(cx - r * 0.35, cy + r * 0.45, r * 0.16)]


def gem(width, height, scale=0.9, cx=0.0, cy=0.0, color=GEM):
    s = scale
    outer = polygon((cx - 0.55 * s, cy + 0.55 * s), (cx + 0.55 * s, cy + 0.55 * s), (cx + s, cy + 0.15 * s),
                    (cx, cy - s), (cx - s, cy + 0.15 * s))
    crown = polygon((cx - 0.55 * s, cy + 0.55 * s), (cx + 0.55 * s, cy + 0.55 * s), (cx + s, cy + 0.15 * s),
                    (cx - s, cy + 0.15 * s))
    table = polygon((cx - 0.3 * s, cy + 0.15 * s), (cx + 0.3 * s, cy + 0.15 * s), (cx, cy - s))
    return [(outer, lit(color, -0.2)), (crown, lit(color, 0.35)), (table, lit(color, 0.15)),
            shine(cx - 0.3 * s, cy + 0.38 * s, 0.12 * s)]


def orb(width, height, size):
    """An experience ball: the bigger the id, the bigger the ball and the more rings it wears."""
    r = 0.5 + 0.15 * size
    layers = [(circle(0, 0, r), gradient(lit(EXP, 0.5), lit(EXP, -0.5)))]
    for ring in range(size):
        layers.append((minus(circle(0, 0, r * (0.8 - 0.18 * ring)), circle(0, 0, r * (0.72 - 0.18 * ring))),
                       lit(EXP, 0.7)))
    layers.append(shine(-r * 0.35, r * 0.4, r * 0.2))
    return layers


def rare(width, height):
    crystal = mirrored((0, 0.95), (0.4, 0.5), (0.4, -0.5), (0, -0.95))
    return [(crystal, fill(RARE)), (mirrored((0, 0.95), (0.4, 0.5), (0, 0.2)), lit(RARE, 0.5)),
            (polygon((0.45, -0.2), (0.75, 0.2), (0.8, -0.5), (0.55, -0.7)), fill(lit(RARE, 0.2)))]


def puzzle(width, height, color=UNIVERSAL):
    """A jigsaw piece: a piece that fits any item."""
    body = union(rect(-0.6, -0.6, 0.6, 0.6, 0.1), circle(0, 0.72, 0.24), circle(0.72, 0, 0.24))
    return [(minus(body, circle(-0.6, 0, 0.22), circle(0, -0.6, 0.22)), fill(color))]


def star_picture(width, height, color=(255, 215, 60)):
    return [(star(5, 0.95, 0.42, cy=-0.05), fill(color)), (star(5, 0.5, 0.22, cy=-0.05), lit(color, 0.45))]


# The silhouettes of the items: seven planes, seven wingmen, seven armors and seven missile pods.

def plane_shape(i, scale=1.0):
    span, sweep, tail, body = (0.95, 0.7, 0.9, 0.6, 1.0, 0.8, 0.95)[i], (0.1, 0.35, -0.2, 0.5, 0.0, 0.2, 0.3)[i], \
        (0.35, 0.5, 0.3, 0.45, 0.55, 0.25, 0.6)[i], (0.16, 0.12, 0.2, 0.14, 0.22, 0.1, 0.18)[i]
    s = scale
    half = [(0, 0.95 * s), (body * s, 0.45 * s), (span * s, (-0.1 - sweep) * s), (span * s, (-0.3 - sweep / 2) * s),
            (body * s, -0.2 * s), (tail * s, -0.75 * s), (tail * s, -0.9 * s), (0, -0.7 * s)]
    if i % 2:  # canards near the nose
        half[1:1] = [(body * 1.2 * s, 0.62 * s), (body * 2.4 * s, 0.5 * s), (body * 1.2 * s, 0.45 * s)]
    return mirrored(*half)


def wingman_shape(i):
    """A drone: a round body with pods on arms, as many arms as the id asks."""
    arms = 2 + i % 4
    turn = (0.0, math.pi / 4)[i // 4]
    parts = [circle(0, 0, 0.36 + 0.03 * (i % 3))]
    for k in range(arms):
        a = turn + math.pi / 2 + k * 2 * math.pi / arms
        parts.append(circle(0.68 * math.cos(a), 0.68 * math.sin(a), 0.22))
        c, s = math.cos(a), math.sin(a)
        parts.append(polygon((-0.08 * s, 0.08 * c), (0.6 * c - 0.08 * s, 0.6 * s + 0.08 * c),
                             (0.6 * c + 0.08 * s, 0.6 * s - 0.08 * c), (0.08 * s, -0.08 * c)))
    return union(*parts)


def armor_shape(i):
    return (mirrored((0, 0.85), (0.75, 0.7), (0.7, -0.1), (0, -0.95)),            # heater shield
            circle(0, 0, 0.85),                                                   # buckler
            mirrored((0, 0.95), (0.6, 0.4), (0, -0.95)),                          # kite
            mirrored((0, 0.9), (0.8, 0.45), (0.8, -0.45), (0, -0.9)),             # hexagon
            union(rect(-0.75, -0.3, 0.75, 0.8, 0.2), ellipse(0, -0.3, 0.75, 0.6)),  # tower shield
            star(8, 0.92, 0.72),                                                  # cog
            mirrored((0, 0.6), (0.4, 0.9), (0.85, 0.6), (0.7, -0.2), (0, -0.9)))[i]  # winged


def missile_shape(i):
    """A pod of 1 to 4 missiles, with fins or without."""
    tubes = 1 + i % 4
    gap = 1.6 / tubes
    parts = []
    for k in range(tubes):
        cx = -0.8 + gap * (k + 0.5)
        w = min(gap * 0.35, 0.22)
        parts.append(union(rect(cx - w, -0.6, cx + w, 0.45), polygon((cx - w, 0.45), (cx + w, 0.45), (cx, 0.9))))
        if i >= 4:
            parts.append(polygon((cx - w, -0.3), (cx - w * 2, -0.8), (cx + w * 2, -0.8), (cx + w, -0.3)))
    parts.append(rect(-0.85, -0.75, 0.85, -0.45, 0.08))
    return union(*parts)


PIECE_COLORS = [(80, 160, 255), (90, 220, 150), (255, 160, 60), (240, 80, 90)]
SHAPES = [plane_shape, wingman_shape, armor_shape, missile_shape]


def piece(width, height, kind, i, whole=False):
    """An item on a badge of its type's colour; a piece has a corner cut off, a whole item not."""
    color = PIECE_COLORS[kind]
    badge = rect(-0.95, -0.95, 0.95, 0.95, 0.25)
    if not whole:
        badge = minus(badge, polygon((0.35, -1.0), (1.0, -1.0), (1.0, -0.35)))
    item = SHAPES[kind](i)
    scaled = bounded(lambda u, v: item(u / 0.78, v / 0.78), stretched(item, 0.78, 0.78))
    return [(badge, gradient(lit(color, -0.45), lit(color, -0.7))), (scaled, fill(lit(color, 0.25)))]


# Battle items: shield, power-up, supply, super power-up, and the bomb.

def battle_item(width, height, i):
    color = [(90, 200, 255), (255, 200, 60), (110, 235, 120), (255, 110, 220), (255, 110, 70)][i]
    back = (circle(0, 0, 0.95), gradient(lit(color, -0.5), lit(color, -0.75)))
    shapes = [
        minus(mirrored((0, 0.75), (0.6, 0.55), (0.5, -0.2), (0, -0.8)), rect(-0.08, -0.5, 0.08, 0.5), rect(-0.4, 0.05, 0.4, 0.2)),
        polygon((0.1, 0.8), (-0.45, -0.05), (-0.05, -0.05), (-0.15, -0.8), (0.45, 0.1), (0.05, 0.1)),
        union(rect(-0.18, -0.65, 0.18, 0.65, 0.06), rect(-0.65, -0.18, 0.65, 0.18, 0.06)),
        union(mirrored((0, 0.8), (0.6, 0.25), (0.35, 0.25), (0, 0.55)), mirrored((0, 0.2), (0.6, -0.35), (0.35, -0.35), (0, -0.05)),
              mirrored((0, -0.4), (0.6, -0.8), (0, -0.65))),
        union(circle(0, -0.12, 0.52), rect(-0.14, 0.3, 0.14, 0.55), star(4, 0.28, 0.1, cx=0.3, cy=0.7)),
    ]
    return [back, (shapes[i], fill(color))]


# Boxes: a wooden crate, an iron chest and a golden chest with a gem.

def box_picture(width, height, kind):
    wood, iron, gold = (170, 110, 60), (150, 160, 180), (245, 190, 50)
    if kind == 0:
        return [(rect(-0.85, -0.85, 0.85, 0.85, 0.05), fill(wood)),
                (union(rect(-0.85, 0.55, 0.85, 0.7), rect(-0.85, -0.7, 0.85, -0.55),
                       polygon((-0.85, -0.55), (-0.65, -0.55), (0.85, 0.4), (0.85, 0.55), (0.65, 0.55), (-0.85, -0.4))),
                 lit(wood, -0.4))]
    color = iron if kind == 1 else gold
    lid = union(rect(-0.9, 0.0, 0.9, 0.35), ellipse(0, 0.35, 0.9, 0.45))
    layers = [(rect(-0.9, -0.8, 0.9, 0.05, 0.08), fill(color)), (lid, fill(lit(color, 0.15))),
              (rect(-0.9, -0.02, 0.9, 0.06), lit(color, -0.5)),
              (union(rect(-0.62, -0.8, -0.45, 0.75), rect(0.45, -0.8, 0.62, 0.75)), lit(color, -0.3))]
    if kind == 1:
        layers.append((rect(-0.16, -0.35, 0.16, 0.1, 0.05), (60, 60, 70)))
    else:
        layers += gem(width, height, scale=0.32, cy=-0.25, color=(255, 60, 120))
    return layers


# The enemies' shots: bright, outlined, a shape for each kind.

SHOT_COLORS = [(255, 80, 80), (255, 220, 40), (255, 120, 255), (80, 255, 240), (255, 160, 40), (200, 255, 80),
               (255, 255, 255), (255, 100, 160)]


def shot(width, height, i):
    color = SHOT_COLORS[i % len(SHOT_COLORS)]
    core = (255, 255, 240)
    shape = [
        (circle(0, 0, 0.78), circle(0, 0, 0.38)),                                  # ball
        (star(4, 0.85, 0.35), circle(0, 0, 0.25)),                                  # spark
        (mirrored((0, 0.85), (0.75, 0), (0, -0.85)), mirrored((0, 0.4), (0.35, 0), (0, -0.4))),  # diamond
        (ellipse(0, 0, 0.45, 0.85), ellipse(0, 0, 0.2, 0.5)),                       # needle
        (star(6, 0.85, 0.5), circle(0, 0, 0.3)),                                    # burr
        (minus(circle(0, 0, 0.8), circle(0, 0, 0.4)), circle(0, 0, 0.18)),          # ring
        (mirrored((0, -0.85), (0.75, 0.6), (0, 0.3)), ellipse(0, 0.1, 0.2, 0.3)),  # arrowhead (points down)
        (star(5, 0.85, 0.4), circle(0, 0, 0.25)),                                   # star
    ][i % 8]
    return [(shape[0], gradient(lit(color, 0.3), color)), (shape[1], core)]


# Explosions: a fireball that swells, whitens and then breaks into smoke, frame by frame.

def explosion(width, height, frame, frames, hue):
    t = (frame + 0.5) / frames
    r = 0.25 + 0.7 * min(1.0, t * 1.6)
    hot = max(0.0, 1 - t * 1.4)
    flames = (255, round(120 + 100 * hot), round(40 + 200 * hot * hot))
    flames = tuple(round(c * (1 - 0.4 * t) + h * 0.4 * t) for c, h in zip(flames, hue))
    smoke = (90, 70, 70)
    seed = frame * 1.7

    def inside(u, v, radius):
        a = math.atan2(v, u)
        wobble = 1 + 0.13 * math.sin(7 * a + seed) + 0.08 * math.sin(11 * a - seed * 2)
        return u * u + v * v <= (radius * wobble) ** 2

    layers = []
    if t > 0.45:  # the smoke ring left behind
        layers.append((lambda u, v: inside(u, v, r) and not inside(u, v, r * (t - 0.35) * 1.3), smoke))
        layers.append((lambda u, v: inside(u, v, r * 0.85) and not inside(u, v, r * (t - 0.3) * 1.4), flames))
    else:
        layers.append((lambda u, v: inside(u, v, r), flames))
        layers.append((lambda u, v: inside(u, v, r * 0.6), (255, 250, round(180 + 70 * hot))))
    for k in range(6):  # debris flying out
        a = k * math.pi / 3 + frame * 0.3
        d = min(0.9, 0.3 + t)
        layers.append((circle(d * math.cos(a), d * math.sin(a), 0.07 * (1.2 - t)), (255, 230, 150)))
    return layers


# The enemies' ships: a silhouette for each size class (a dart, a fighter, a gunship, a heavy),
# varied by tier so that no two kinds share an outline; drawn nose up, as the models are turned
# round on the screen. A tier flies one livery.

def pair(*corners):
    """A polygon off the upright axis and its mirror image."""
    return union(polygon(*corners), polygon(*((-u, v) for u, v in corners)))


def seams(color, spacing, width=0.025, slant=0.0, depth=0.55):
    """A lit fill scored by seams between armour plates: rows `spacing` apart, split down the middle."""
    base, seam = fill(color), lit(color, -depth)

    def paint(u, v):
        row = (v + slant * abs(u)) / spacing
        if abs(row - round(row)) * spacing < width or abs(u) < width * 0.6:
            return seam
        return base(u, v)
    return paint


def glass(color):
    return gradient(lit(color, 0.75), lit(color, -0.3))


LIVERIES = [(200, 60, 60), (120, 150, 60), (140, 80, 190), (60, 140, 150), (190, 120, 50), (190, 60, 140),
            (160, 150, 60)]
ENGINE_GLOW = (255, 190, 80)


def nozzles(xs, y, r):
    """Engines at the tail: a dark bell with a hot core."""
    return [(union(*(rect(x - r, y - r * 1.1, x + r, y + r * 0.6, r * 0.4) for x in xs)), (60, 60, 72)),
            (union(*(ellipse(x, y - r * 0.7, r * 0.6, r * 0.45) for x in xs)), ENGINE_GLOW)]


def dart(t, hull, accent):
    """Size class 0: a slim interceptor; the tier sets its wings."""
    wings = [pair((0.1, 0.3), (0.75, -0.55), (0.7, -0.7), (0.1, -0.35)),                  # delta
             pair((0.1, -0.3), (0.8, 0.35), (0.85, 0.2), (0.1, -0.6)),                     # forward swept
             pair((0.1, 0.1), (0.9, 0.05), (0.9, -0.2), (0.1, -0.25)),                     # straight
             union(pair((0.1, 0.45), (0.55, 0.15), (0.5, 0.0), (0.1, 0.1)),
                   pair((0.1, -0.2), (0.8, -0.6), (0.75, -0.75), (0.1, -0.5))),            # two pairs
             pair((0.1, 0.2), (0.85, 0.45), (0.55, -0.2), (0.1, -0.5)),                    # crescent
             pair((0.1, 0.0), (0.5, -0.1), (0.9, 0.4), (0.95, 0.1), (0.55, -0.5), (0.1, -0.45)),  # gull
             pair((0.1, 0.35), (0.95, -0.75), (0.55, -0.6), (0.1, -0.65))][t]              # arrowhead
    body = mirrored((0, 0.95), (0.14, 0.55), (0.16, -0.6), (0.1, -0.85), (0, -0.85))
    return [(wings, fill(lit(hull, -0.15))), (body, fill(hull)),
            (ellipse(0, 0.35, 0.07, 0.18), glass(accent)), *nozzles([0.0], -0.78, 0.1)]


def fighter(t, hull, accent):
    """Size class 1: broad wings with a gun pod at each tip."""
    span = (0.78, 0.72, 0.8, 0.7, 0.76, 0.8, 0.74)[t]
    sweep = (0.2, -0.1, 0.45, 0.0, 0.3, 0.1, -0.25)[t]
    wings = pair((0.15, 0.35), (span, 0.1 - sweep), (span, -0.2 - sweep), (0.15, -0.3))
    pods = union(*(ellipse(s * span, -0.05 - sweep, 0.09, 0.35) for s in (-1, 1)))
    body = mirrored((0, 0.9), (0.2, 0.6), (0.22, -0.5), (0.12, -0.8), (0, -0.8))
    extras = [
        pair((0.12, -0.45), (0.4, -0.8), (0.12, -0.7)),                                   # tailplanes
        pair((0.15, 0.6), (0.4, 0.45), (0.15, 0.35)),                                     # canards
        circle(0, 0.05, 0.3),                                                             # round hub
        pair((0.2, 0.1), (0.45, 0.55), (0.5, 0.45), (0.25, -0.1)),                        # forward fins
        pair((0.2, -0.5), (0.55, -0.55), (0.55, -0.7), (0.2, -0.75)),                     # stern plates
        rect(-0.45, -0.15, 0.45, 0.05, 0.05),                                             # cross spar
        pair((0.0, 0.9), (0.3, 0.95), (0.22, 0.55)),                                      # split nose
    ][t]
    engines = [(0.0,), (-0.1, 0.1), (0.0,), (-0.1, 0.1), (0.0,), (-0.1, 0.1), (0.0,)][t]
    return [(union(wings, extras), fill(lit(hull, -0.15))), (pods, fill(lit(accent, -0.3))), (body, fill(hull)),
            (rect(-span - 0.03, 0.05 - sweep, -span + 0.03, 0.4 - sweep), (70, 70, 80)),
            (rect(span - 0.03, 0.05 - sweep, span + 0.03, 0.4 - sweep), (70, 70, 80)),
            (ellipse(0, 0.4, 0.09, 0.2), glass(accent)), *nozzles(engines, -0.72, 0.09)]


def gunship(t, hull, accent):
    """Size class 2: a cockpit pod between two engine booms."""
    boom_x = (0.5, 0.55, 0.45, 0.6, 0.5, 0.58, 0.48)[t]
    boom_top = (0.5, 0.3, 0.7, 0.45, 0.2, 0.6, 0.4)[t]
    booms = union(*(rect(s * boom_x - 0.13, -0.75, s * boom_x + 0.13, boom_top, 0.12) for s in (-1, 1)))
    spar = [rect(-boom_x, -0.25, boom_x, 0.05),
            pair((0.1, 0.2), (boom_x, 0.0), (boom_x, -0.3), (0.1, -0.2)),
            pair((0.1, -0.3), (boom_x, 0.15), (boom_x, -0.1), (0.1, -0.55)),
            union(rect(-boom_x, 0.1, boom_x, 0.25), rect(-boom_x, -0.45, boom_x, -0.3)),
            minus(circle(0, -0.1, boom_x + 0.05), circle(0, -0.1, boom_x - 0.12)),
            pair((0.1, 0.4), (boom_x, 0.1), (boom_x, -0.15), (0.1, 0.1)),
            rect(-boom_x, -0.6, boom_x, -0.35)][t]
    outer = [pair((boom_x + 0.1, 0.0), (0.95, -0.3), (0.9, -0.5), (boom_x + 0.1, -0.4)),
             pair((boom_x + 0.1, 0.2), (0.9, 0.4), (0.95, 0.2), (boom_x + 0.1, -0.1)),
             None, pair((boom_x + 0.1, -0.2), (0.95, -0.65), (boom_x + 0.1, -0.6)),
             pair((boom_x + 0.1, 0.1), (0.9, 0.1), (0.9, -0.05), (boom_x + 0.1, -0.1)), None,
             pair((boom_x + 0.1, 0.3), (0.85, 0.55), (0.9, 0.35), (boom_x + 0.1, 0.0))][t]
    pod = mirrored((0, 0.92), (0.18, 0.6), (0.22, -0.2), (0.1, -0.5), (0, -0.5))
    frame = union(spar, outer) if outer else spar
    return [(frame, fill(lit(hull, -0.2))), (booms, seams(hull, 0.3)), (pod, fill(lit(hull, 0.1))),
            (ellipse(0, 0.45, 0.1, 0.22), glass(accent)),
            (union(*(circle(s * boom_x, boom_top - 0.05, 0.07) for s in (-1, 1))), accent),
            *nozzles([-boom_x, boom_x], -0.72, 0.1)]


def heavy(t, hull, accent):
    """Size class 3: a plated wedge with side turrets and a row of engines."""
    halves = [[(0, 0.9), (0.35, 0.7), (0.8, -0.1), (0.75, -0.55), (0.3, -0.8), (0, -0.75)],
              [(0, 0.7), (0.25, 0.9), (0.5, 0.5), (0.9, 0.2), (0.85, -0.5), (0, -0.8)],
              [(0, 0.95), (0.2, 0.3), (0.9, 0.0), (0.9, -0.35), (0.45, -0.8), (0, -0.7)],
              [(0, 0.8), (0.6, 0.8), (0.7, 0.3), (0.55, -0.2), (0.8, -0.7), (0, -0.8)],
              [(0, 0.9), (0.45, 0.55), (0.55, 0.6), (0.85, 0.1), (0.6, -0.8), (0, -0.65)],
              [(0, 0.85), (0.3, 0.85), (0.85, 0.35), (0.7, -0.2), (0.85, -0.6), (0.3, -0.85), (0, -0.8)],
              [(0, 0.95), (0.4, 0.4), (0.95, 0.55), (0.65, -0.3), (0.5, -0.8), (0, -0.7)]][t]
    hull_shape = mirrored(*((u * 0.72, v * 0.92) for u, v in halves))
    wings = [pair((0.4, 0.0), (0.95, -0.45), (0.9, -0.6), (0.4, -0.45)),
             pair((0.5, 0.3), (0.95, 0.55), (0.9, 0.2), (0.5, -0.2)),
             pair((0.5, -0.05), (0.95, -0.1), (0.95, -0.3), (0.5, -0.3)),
             pair((0.4, 0.2), (0.8, 0.0), (0.95, -0.75), (0.4, -0.55)),
             pair((0.4, 0.5), (0.9, 0.6), (0.55, 0.0)),
             union(pair((0.5, 0.25), (0.9, 0.3), (0.5, 0.05)), pair((0.5, -0.3), (0.92, -0.6), (0.5, -0.55))),
             pair((0.4, 0.1), (0.93, -0.2), (0.93, -0.45), (0.4, -0.4))][t]
    turrets = [(0.45, 0.05), (0.5, 0.3), (0.55, -0.1), (0.45, 0.45), (0.55, 0.1), (0.5, 0.35), (0.55, 0.15)][t]
    engines = [(-0.25, 0.0, 0.25), (-0.36, -0.12, 0.12, 0.36), (-0.2, 0.2), (-0.3, 0.0, 0.3), (-0.25, 0.25),
               (-0.33, -0.11, 0.11, 0.33), (-0.22, 0.0, 0.22)][t]
    x, y = turrets
    x *= 0.8
    guns = union(*(union(circle(s * x, y, 0.12), rect(s * x - 0.035, y, s * x + 0.035, y + 0.3)) for s in (-1, 1)))
    return [(wings, fill(lit(hull, -0.25))), (hull_shape, seams(hull, 0.32, slant=0.4)), (mirrored((0, 0.55), (0.18, 0.3), (0.15, -0.3), (0, -0.4)), fill(lit(hull, 0.2))),
            (ellipse(0, 0.3, 0.08, 0.16), glass(accent)), (guns, fill(lit(accent, -0.2))),
            *nozzles(engines, -0.72, 0.1)]


def enemy_ship(width, height, i):
    t, size_class = i // 4 % len(LIVERIES), i % 4
    hull = LIVERIES[t]
    accent = (lit(hull, 0.6), (255, 120, 90), (120, 230, 255), (255, 220, 90))[size_class]
    return (dart, fighter, gunship, heavy)[size_class](t, hull, accent)


# The bosses: large hulls of armour plates, a glowing core, and the three guns their models fire
# from (the two flanks and the nose), in ten outlines.

BOSS_HULLS = [
    [(0, 0.9), (0.3, 0.9), (0.5, 0.6), (0.95, 0.45), (0.95, -0.3), (0.6, -0.6), (0.35, -0.9), (0, -0.8)],   # fortress
    [(0, 0.95), (0.25, 0.6), (0.97, 0.05), (0.9, -0.25), (0.4, -0.3), (0.3, -0.85), (0, -0.7)],            # manta
    [(0, 0.65), (0.35, 0.35), (0.75, 0.85), (0.97, 0.55), (0.8, -0.1), (0.4, -0.6), (0, -0.9)],            # crescent
    [(0, 0.95), (0.3, 0.8), (0.35, 0.6), (0.9, 0.6), (0.9, 0.15), (0.35, 0.0), (0.4, -0.8), (0, -0.95)],   # carrier
    [(0, 0.95), (0.12, 0.55), (0.35, 0.55), (0.5, 0.9), (0.62, 0.9), (0.75, 0.3), (0.95, 0.1), (0.9, -0.4),
     (0.4, -0.5), (0.25, -0.9), (0, -0.85)],                                                               # trident
    [(0, 0.7), (0.85, 0.92), (0.97, 0.6), (0.35, 0.3), (0.45, -0.4), (0.75, -0.7), (0.6, -0.92), (0, -0.75)],  # hammerhead
    [(0, 0.95), (0.2, 0.6), (0.97, 0.75), (0.45, 0.05), (0.97, -0.7), (0.2, -0.5), (0, -0.9)],             # cross
    [(0, 0.8), (0.55, 0.95), (0.97, 0.3), (0.97, -0.2), (0.55, -0.95), (0, -0.8)],                          # hexagon keep
    [(0, 0.95), (0.4, 0.75), (0.6, 0.2), (0.97, -0.1), (0.85, -0.4), (0.5, -0.35), (0.45, -0.9), (0, -0.75)],  # talon
    [(0, 0.97), (0.45, 0.85), (0.85, 0.45), (0.97, 0.0), (0.85, -0.45), (0.45, -0.85), (0, -0.97)],        # disc
]
BOSS_COLORS = [(150, 70, 70), (70, 110, 150), (120, 80, 160), (110, 120, 90), (160, 110, 60), (70, 130, 120),
               (150, 70, 130), (110, 110, 130), (160, 80, 50), (80, 90, 150)]
GUNS = ((-0.68, 0.44), (0.0, 0.8), (0.68, 0.44))


def boss_ship(width, height, i):
    hull = BOSS_COLORS[i % len(BOSS_COLORS)]
    core = ((255, 90, 70), (90, 220, 255), (220, 120, 255), (180, 255, 90), (255, 200, 70))[i % 5]
    shape = mirrored(*((u * 0.94, v * 0.94) for u, v in BOSS_HULLS[i % len(BOSS_HULLS)]))
    if i % len(BOSS_HULLS) == 9:  # the disc wears a ring of spikes
        shape = union(shape, star(12, 0.94, 0.76))
    # An inner deck of plates, a step lighter, and a spine down the middle.
    deck = bounded(lambda u, v: shape(u / 0.7, (v + 0.05) / 0.72), stretched(shape, 0.7, 0.72, shift_v=-0.05))
    engines = [(-0.5, -0.17, 0.17, 0.5), (-0.3, 0.0, 0.3), (-0.45, 0.45, 0.0), (-0.2, 0.2)][i % 4]
    guns = union(*(union(circle(x, y, 0.12), rect(x - 0.04, y, x + 0.04, y + 0.18)) for x, y in GUNS))
    pylons = union(*(rect(x - 0.07, -0.8, x + 0.07, -0.3) for x in engines))
    return [(pylons, (60, 60, 72)), *nozzles(engines, -0.8, 0.11),
            (shape, seams(lit(hull, -0.1), 0.24, width=0.018, slant=0.5, depth=0.45)),
            (deck, seams(lit(hull, 0.15), 0.3, width=0.015, depth=0.4)),
            (mirrored((0, 0.75), (0.12, 0.5), (0.12, -0.6), (0, -0.7)), fill(lit(hull, 0.3))),
            (circle(0, -0.05, 0.27), (40, 30, 45)), (circle(0, -0.05, 0.21), gradient(lit(core, 0.6), lit(core, -0.2))),
            (circle(0, -0.05, 0.09), (255, 255, 235)),
            (guns, fill((90, 90, 105))), (union(*(circle(x, y, 0.05) for x, y in GUNS)), core)]


# The battle's controls: the skill button, whose cooldown cover fits its round face, and pause.

SKILL_FACE = (130 / 180, 150 / 200)  # the cover's share of the button, across and up


def skill_button(width, height, i):
    """The equipped plane's skill as a sign on a round face, framed in the planes' colour."""
    color, sign = lit(PIECE_COLORS[0], 0.2), [(255, 230, 120), (255, 240, 90), (255, 150, 90), (120, 230, 255),
                                              (255, 110, 110), (160, 255, 200), (230, 150, 255)][i % 7]
    rx, ry = SKILL_FACE
    s = 0.72  # the sign's scale inside the face

    def scaled(shape):
        return bounded(lambda u, v: shape(u / (rx * s), v / (ry * s)), stretched(shape, rx * s, ry * s))
    signs = [
        star(8, 1.0, 0.45),                                                                       # nova
        polygon((0.2, 1.0), (-0.55, -0.05), (-0.05, -0.05), (-0.25, -1.0), (0.6, 0.15), (0.08, 0.15)),  # bolt
        missile_shape(2),                                                                          # salvo
        union(minus(circle(0, 0, 1.0), circle(0, 0, 0.72)), mirrored((0, 0.5), (0.35, 0.1), (0.25, -0.45), (0, -0.35))),
        union(minus(circle(0, 0, 0.85), circle(0, 0, 0.6)), rect(-1.0, -0.09, 1.0, 0.09), rect(-0.09, -1.0, 0.09, 1.0)),  # sights
        union(rect(-0.22, -1.0, 0.22, 1.0, 0.2), pair((0.3, 0.6), (0.9, 0.9), (0.3, 0.3)), pair((0.3, -0.3), (0.9, -0.6), (0.3, -0.6))),
        union(star(12, 1.0, 0.6), circle(0, 0, 0.5)),                                             # vortex
    ]
    face = ellipse(0, 0, rx, ry)
    return [(rect(-0.96, -0.96, 0.96, 0.96, 0.35), gradient(lit(color, -0.35), lit(color, -0.7))),
            (ellipse(0, 0, rx + 0.09, ry + 0.08), fill(color)),
            (face, gradient(lit(color, -0.55), lit(color, -0.8))),
            (scaled(signs[i % 7]), gradient(lit(sign, 0.5), sign))]


def skill_cover(width, height):
    """A dark veil over the skill's face while it cools down, as round as the face."""
    def pixel(x, y):
        u, v = (2 * x + 1 - width) / width, (2 * y + 1 - height) / height
        r = u * u + v * v
        return (8, 10, 24, 180 if r <= 0.96 else round(180 * max(0.0, (1 - r) / 0.04))) if r <= 1 else CLEAR
    return pixel


def pause_button(width, height):
    plate = (60, 150, 200)
    return [(rect(-0.92, -0.92, 0.92, 0.92, 0.35), gradient(lit(plate, 0.1), lit(plate, -0.45))),
            (rect(-0.8, -0.8, 0.8, 0.8, 0.28), gradient(lit(plate, -0.3), lit(plate, -0.65))),
            (union(rect(-0.38, -0.48, -0.1, 0.48, 0.06), rect(0.1, -0.48, 0.38, 0.48, 0.06)), (240, 248, 255))]


# Soft pictures behind boxes: the empty slot, the glows of the boxes by kind, and the turning halo.

def soft(width, height, shade):
    """pixel(x, row) from shade(u, v, r, angle) giving (r, g, b, a), v upward."""
    def pixel(x, y):
        u, v = (2 * x + 1 - width) / width, -(2 * y + 1 - height) / height
        return shade(u, v, math.sqrt(u * u + v * v), math.atan2(v, u))
    return pixel


def empty_slot(width, height):
    """A dark socket with a dashed rim and the dotted outline of the box that would sit there."""
    def shade(u, v, r, a):
        if r > 0.95:
            return CLEAR
        if r > 0.84:
            return (170, 190, 235, 230) if int((a + math.pi) / (2 * math.pi) * 24) % 2 == 0 else (40, 46, 70, 200)
        edge = max(abs(u), abs(v))
        if abs(edge - 0.42) < 0.025 and int((u + v + 2) * 12) % 2 == 0:
            return (150, 165, 205, 200)
        return (18, 22, 38, 190)
    return soft(width, height, shade)


def rays(color, count, alpha):
    def shade(u, v, r, a):
        if r >= 1:
            return CLEAR
        beam = 0.35 + 0.65 * max(0.0, math.cos(count * a)) ** 2
        fade = (1 - r) ** 1.2
        core = max(0.0, 1 - r / 0.45)
        tint = tuple(round(c + (255 - c) * core) for c in color)
        return (*tint, round(alpha * min(1.0, fade * beam + core * 0.6)))
    return shade


def box_light(width, height, kind):
    return soft(width, height, rays([(240, 170, 90), (170, 210, 255), (255, 220, 80)][kind], 8, 235))


def halo(width, height):
    return soft(width, height, rays((255, 210, 110), 6, 200))


SOFT = {"skillCD.png": skill_cover, "payUI(23).png": empty_slot, "payUI(11).png": halo,
        **{f"boxLight({kind}).png": (lambda kind: lambda w, h: box_light(w, h, kind))(kind) for kind in range(3)}}


# Text in a 5 x 7 dot font, for the pictures that carry a word.

GLYPHS = {
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "G": ["01111", "10000", "10000", "10111", "10001", "10001", "01111"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


def text(word, cx, cy, height, aspect=1.0):
    """The shape of a word, centred, its letters `height` tall (in v) on a picture `aspect` times as
    wide as high."""
    cell = height / 7
    left = cx * aspect - cell * (6 * len(word) - 1) / 2

    def inside(u, v):
        column, row = int((u * aspect - left) // cell), int((cy + height / 2 - v) // cell)
        if not 0 <= row < 7 or column < 0 or column >= 6 * len(word) or column % 6 == 5:
            return False
        return GLYPHS[word[column // 6]][row][column % 6] == "1"
    return bounded(inside, (left / aspect, cy - height / 2, (left + cell * 6 * len(word)) / aspect, cy + height / 2))


def warning_banner(width, height):
    """A red band with hazard stripes at its edges and the word WARNING! across it."""
    aspect = width / height

    def hazard(u, v):
        return abs(v) > 0.72 and int((u * aspect + v) * 2.5) % 2 == 0

    return [(rect(-1, -1, 1, 1), gradient((200, 30, 40), (110, 10, 20))),
            (hazard, (255, 210, 40)),
            (text("WARNING!", 0, 0, 0.7, aspect), (255, 245, 230))]


def title(width, height):
    """The game's name over a plane climbing away from a planet."""
    aspect = width / height
    plane = plane_shape(4)
    return [(ellipse(0, -1.9, 1.6, 1.3), gradient((90, 70, 170), (30, 20, 70))),
            (bounded(lambda u, v: plane(u * aspect / 0.35, (v + 0.1) / 0.35 / 1.0),
                     stretched(plane, 0.35 / aspect, 0.35, shift_v=-0.1)), fill((80, 170, 255))),
            (text("ORVO", 0, 0.55, 0.7, aspect), gradient((255, 240, 140), (255, 140, 40)))]


def padlock(width, height):
    steel = (200, 205, 215)
    return [(minus(ellipse(0, 0.25, 0.5, 0.6), ellipse(0, 0.25, 0.3, 0.42)), fill(steel)),
            (rect(-0.75, -0.9, 0.75, 0.25, 0.12), fill((250, 190, 60))),
            (union(circle(0, -0.22, 0.15), rect(-0.06, -0.6, 0.06, -0.25)), (70, 50, 20))]


def trophy(width, height):
    cup = union(minus(ellipse(0, 0.35, 0.6, 0.55), rect(-1, 0.4, 1, 1)), rect(-0.6, 0.4, 0.6, 0.6),
                minus(circle(-0.6, 0.3, 0.28), circle(-0.6, 0.3, 0.15)), minus(circle(0.6, 0.3, 0.28), circle(0.6, 0.3, 0.15)))
    return [(cup, fill(GOLD)), (rect(-0.1, -0.5, 0.1, -0.1), lit(GOLD, -0.2)), (rect(-0.45, -0.85, 0.45, -0.5, 0.08), fill(GOLD))]


def checklist(width, height):
    paper = (235, 235, 245)
    layers = [(rect(-0.65, -0.9, 0.65, 0.85, 0.1), fill(paper))]
    for k in range(3):
        y = 0.45 - 0.5 * k
        layers += [(rect(-0.45, y - 0.12, -0.21, y + 0.12), (90, 200, 110)), (rect(-0.1, y - 0.06, 0.45, y + 0.06), (120, 120, 140))]
    return layers


def calendar(width, height):
    page = (240, 240, 250)
    return [(rect(-0.8, -0.85, 0.8, 0.7, 0.12), fill(page)), (rect(-0.8, 0.3, 0.8, 0.7, 0.12), fill((230, 70, 80))),
            (union(rect(-0.5, 0.55, -0.35, 0.9, 0.05), rect(0.35, 0.55, 0.5, 0.9, 0.05)), (90, 90, 110)),
            (text("7", 0, -0.28, 0.8), (60, 60, 80))]


def backpack(width, height):
    cloth = (200, 140, 70)
    return [(minus(ellipse(0, 0.6, 0.35, 0.3), ellipse(0, 0.6, 0.2, 0.17)), lit(cloth, -0.3)),
            (union(rect(-0.7, -0.9, 0.7, 0.45, 0.3)), fill(cloth)), (rect(-0.45, -0.75, 0.45, -0.2, 0.12), fill(lit(cloth, -0.15))),
            (rect(-0.5, 0.05, 0.5, 0.15), lit(cloth, -0.4))]


# Which picture each name gets.

MATERIAL = re.compile(r"material(\d)_\((\d+)\)\.png$")


def material(width, height, kind, i):
    if kind < 4:
        return piece(width, height, kind, i)
    if kind == 4:
        return orb(width, height, i)
    if kind == 5:
        return box_picture(width, height, i)
    if kind == 6:
        return battle_item(width, height, i)
    return [puzzle, coin, gem, rare, experience][i](width, height)


def experience(width, height):
    """Experience itself, not a ball of it: a star in a green disc."""
    return [(circle(0, 0, 0.9), gradient(lit(EXP, 0.2), lit(EXP, -0.5))), (star(5, 0.62, 0.27, cy=-0.03), (255, 255, 210))]


def pile(width, height, count, make):
    """A pile of coins or gems: one, three or five."""
    places = {1: [(0, 0, 0.85)], 3: [(-0.4, -0.3, 0.5), (0.4, -0.3, 0.5), (0, 0.3, 0.55)],
              5: [(-0.55, -0.45, 0.42), (0.05, -0.5, 0.42), (0.55, -0.35, 0.42), (-0.25, 0.2, 0.45), (0.3, 0.35, 0.5)]}
    return [layer for cx, cy, s in places[count] for layer in make(width, height, scale=s, cx=cx, cy=cy)]


def _fixed(make):
    return lambda width, height: make(width, height)


NAMED = {
    "payUI(14).png": _fixed(gem), "payUI(15).png": _fixed(coin), "payUI(16).png": _fixed(experience),
    "payUI(2).png": lambda w, h: pile(w, h, 1, gem), "payUI(3).png": lambda w, h: pile(w, h, 3, gem),
    "payUI(4).png": lambda w, h: pile(w, h, 5, gem), "payUI(8).png": lambda w, h: pile(w, h, 1, coin),
    "payUI(9).png": lambda w, h: pile(w, h, 3, coin), "payUI(10).png": lambda w, h: pile(w, h, 5, coin),
    "gameUI(13).png": _fixed(star_picture), "LevelUI(9).png": _fixed(star_picture), "equipStar.png": _fixed(star_picture),
    "LevelUI(2).png": lambda w, h: star_picture(w, h, (110, 110, 125)),
    "spine/effect/gold.png": _fixed(coin),
    "spine/effect/warning.png": _fixed(warning_banner),
    "res/title.png": _fixed(title),
    # The menu's tabs: achievements, tasks, sign-in, backpack.
    "commonUI(13).png": _fixed(trophy), "commonUI(16).png": _fixed(checklist), "commonUI(34).png": _fixed(calendar),
    "commonUI(35).png": _fixed(backpack),
    "LevelUI(15).png": lambda w, h: boss_ship(w, h, 0),  # a boss's level on the map
    "equipLock.png": _fixed(padlock), "gameUI(14).png": _fixed(padlock), "signLock.png": _fixed(padlock),
}
# The battle's props by skin: shield, power-up, supply, super power-up.
NAMED.update({f"spine/effect/prop({7 + i}).png": (lambda i: lambda w, h: battle_item(w, h, i))(i) for i in range(4)})
NAMED.update({f"wishBox({i}).png": (lambda i: lambda w, h: box_picture(w, h, i))(i) for i in range(3)})
NAMED.update({f"skillIcon({i}).png": (lambda i: lambda w, h: skill_button(w, h, i))(i) for i in range(7)})
NAMED["pauseBtn.png"] = _fixed(pause_button)
EXPLOSIONS = {"bomb": (255, 120, 40), "bomb2": (255, 80, 30), "bomb1": (255, 60, 200), "bomb0": (120, 180, 255)}
BOMB = re.compile(r"(bomb\d?)\((\d+)\)\.png$")
EXPLOSION_FRAMES = {"bomb": 8, "bomb1": 8, "bomb2": 7, "bomb0": 5}


SHIP = re.compile(r"spine/(enemy|boss)/(?:enemy|boss)\((\d+)\)\.png$")
EQUIPMENT = re.compile(r"equip(\d)_\((\d+)\)\.png$")
# The items as the battle shows them: the silhouette of their icons, in the colour of their type.
FLYING = re.compile(r"(?:spine|animations)/(plane|wingman|armor)/(?:plane|wingman|armor)\((\d+)\)\.png$")


def flying(kind, i):
    color = lit(PIECE_COLORS[kind], 0.25)
    shape = SHAPES[kind](i)
    return [(shape, fill(color)), (ellipse(0, 0.35, 0.09, 0.16), (220, 245, 255))] if kind < 2 else \
        [(minus(shape, lambda u, v: shape(u / 0.8, v / 0.8)), fill(color))]


def layers_for(name, width, height):
    """The layers and outline width of a picture drawn for its name, or None."""
    if name in NAMED:
        return NAMED[name](width, height), 0.07
    found = EQUIPMENT.search(name)
    if found:
        return piece(width, height, int(found.group(1)), int(found.group(2)), whole=True), 0.07
    found = FLYING.search(name)
    if found:
        kind = ("plane", "wingman", "armor").index(found.group(1))
        return flying(kind, int(found.group(2))), 0.06
    found = MATERIAL.search(name)
    if found:
        return material(width, height, int(found.group(1)), int(found.group(2))), 0.07
    found = SHIP.search(name)
    if found:
        kind, i = found.group(1), int(found.group(2))
        return (enemy_ship, boss_ship)[kind == "boss"](width, height, i), 0.06 if kind == "enemy" else 0.045
    found = BOMB.search(name)
    if found:
        stem, frame = found.group(1), int(found.group(2))
        return explosion(width, height, frame, EXPLOSION_FRAMES[stem], EXPLOSIONS[stem]), 0
    return None


def drawer(name, width, height):
    """pixel(x, row) of the picture drawn for `name`, or None where its kind's picture serves."""
    if name in SOFT:
        return SOFT[name](width, height)
    found = layers_for(name, width, height)
    if found is None:
        return None
    layers, outline = found
    # Item pictures keep a clear margin: rows of them, edge to edge, still stand apart.
    return render(width, height, layers, outline, scale=0.88 if MATERIAL.search(name) else 1.0)


def shot_drawer(index, width, height):
    """An enemy shot: its colour and shape by its index, a thick dark rim around it."""
    return render(width, height, shot(width, height, index), outline=0.16)
