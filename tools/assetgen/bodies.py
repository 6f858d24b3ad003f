"""The battle's collision outlines, txt/physicsBodys.plist: one body per entity kind the maps name.

Points are in the file's own way: y grows downward from the node's anchor point. Polygons are
convex pieces of at most six points.
"""
import math

from .formats import plist_file, point
from .maps import definitions


def polygon_fixture(*pieces):
    return {"fixture_type": "POLYGON", "polygons": [[point(x, y) for x, y in piece] for piece in pieces]}


def circle_fixture(radius, x=0, y=0):
    return {"fixture_type": "CIRCLE", "circle": {"radius": radius, "position": point(x, y)}}


def body(fixtures, anchor=(0.5, 0.5)):
    return {"anchorpoint": point(*anchor), "fixtures": fixtures}


def ring(radius, sides, turn=0.0):
    return [(round(radius * math.cos(turn + 2 * math.pi * i / sides)), round(radius * math.sin(turn + 2 * math.pi * i / sides)))
            for i in range(sides)]


def box(width, height, x=0, y=0):
    w, h = width // 2, height // 2
    return [(x - w, y - h), (x + w, y - h), (x + w, y + h), (x - w, y + h)]


def plane(side):
    """A fuselage and a wing, two pieces of one fixture, inside the model's square."""
    size = side // 5
    fuselage = [(0, -2 * size), (size // 2, -size), (size // 2, size), (0, 3 * size // 2), (-size // 2, size),
                (-size // 2, -size)]
    wing = [(-2 * size, size // 2), (2 * size, size // 2), (size, -size // 4), (-size, -size // 4)]
    return body([polygon_fixture(fuselage, wing)])


def enemy(side):
    return body([polygon_fixture(ring(side * 7 // 20, 6, math.pi / 6))])


def boss(side):
    """A hull, its wings and a core: three shapes from two fixtures."""
    size = side // 2
    hull = ring(size // 2, 6)
    wings = [(-size, -size // 4), (size, -size // 4), (size // 2, size // 3), (-size // 2, size // 3)]
    return body([polygon_fixture(hull, wings), circle_fixture(size // 4, 0, size // 3)])


def bullet(size):
    width, height = size
    return body([polygon_fixture(box(width * 7 // 10 // 2 * 2, height * 4 // 5 // 2 * 2))])


def laser(size):
    """The beam runs up the screen from its bottom centre, as long as the laser reaches."""
    width, length = size
    return body([polygon_fixture(box(width * 2 // 3 // 2 * 2, length, 0, -length // 2))], anchor=(0.5, 0))


OUTLINES = {"plane": plane, "enemy": enemy, "boss": boss, "bullet": bullet, "enemyBullet": bullet, "laser": laser}


def files():
    bodies = {"prop(0)": body([circle_fixture(30)]), "prop(1)": body([circle_fixture(50)])}
    for folder, name, size, _ in definitions():
        if folder in OUTLINES:
            bodies[name] = OUTLINES[folder](size)
    yield "txt/physicsBodys.plist", plist_file({"metadata": {"format": 1}, "bodies": bodies})
