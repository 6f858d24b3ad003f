"""Packs the battle's pictures into a few sheets, so that a crowded battle draws in a few batches.
The pictures of the skeletons go into pages: the planes, wingmen, armors, enemies and effects share
one, the bosses another; each skeleton's .atlas names the regions of the pictures its attachments
show. The decorations of each backdrop go into the sheet of their folder, "pictures.png", whose
"pictures.plist" names them as their files, which the engine then finds there. The packed pictures
are no longer files of their own.

A page may also carry frames that are shown over its skeletons, listed in a frames file beside it
("spine/battle.plist"): the enemies' blood bars, drawn as the HUD's sheet draws them, so that an
enemy and its bar draw in one batch. They go where the shelves leave room, so that the page keeps
its size and its other pictures sample as before. The engine cuts them from the page when it
loads, in place of the HUD's frames of the same names.

A picture keeps its size to the pixel (a body's outline is sized from its picture), and its edge
pixels are repeated once around it, so that it samples at its edges as it did alone."""
import json
import struct
import zlib

from .art import ATLASES, BACKDROPS, drawing
from .formats import PNG_SIGNATURE, json_file, pixel_row, plist_file, png_rows, point

# Page stem -> the folders of the skeletons cut from it.
PAGES = {
    "spine/battle": ("spine/plane/", "spine/wingman/", "spine/armor/", "spine/enemy/", "spine/effect/"),
    "spine/bosses": ("spine/boss/",),
}
# Page stem -> the HUD frames it carries too.
PAGE_FRAMES = {
    "spine/battle": ("blood(0).png", "blood(1).png"),
}
PAGE_WIDTH = 2048
# Repeated edge pixels around each picture.
BORDER = 1


def decode(data):
    """(width, height, rows of RGBA bytes) of a PNG as formats.png_file writes it."""
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG")
    at, width, height, compressed = len(PNG_SIGNATURE), 0, 0, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 6):
                raise ValueError("not 8-bit RGBA")
        elif kind == b"IDAT":
            compressed += body
        at += 12 + length
    raw = zlib.decompress(compressed)
    stride = 1 + 4 * width
    rows = [raw[r * stride:(r + 1) * stride] for r in range(height)]
    if any(row[0] != 0 for row in rows):
        raise ValueError("filtered rows")
    return width, height, [row[1:] for row in rows]


def place(sizes):
    """Top left corners of the cells (picture plus border) on shelves no wider than the page, the
    tallest first; and the page's size."""
    corners, x, top, shelf, width = {}, 0, 0, 0, 0
    for name in sorted(sizes, key=lambda n: (-sizes[n][1], n)):
        cell_width, cell_height = cell_size(sizes[name])
        if x and x + cell_width > PAGE_WIDTH:
            x, top, shelf = 0, top + shelf, 0
        corners[name] = (x, top)
        x += cell_width
        shelf, width = max(shelf, cell_height), max(width, x)
    return corners, (width, top + shelf)


def cell_size(picture):
    return tuple(side + 2 * BORDER for side in picture[:2])


def add_into_gaps(corners, size, pictures, names):
    """Places more pictures where the shelves leave room (topmost, then leftmost), so that the page
    keeps its size and what is on it stays where it was; a picture with no room goes on a shelf of
    its own below. Answers the page's size."""
    width, height = size
    taken = [(x, y, *cell_size(pictures[name])) for name, (x, y) in corners.items()]
    for name in names:
        w, h = cell_size(pictures[name])
        edges_x = sorted({0} | {x + tw for x, _, tw, _ in taken})
        edges_y = sorted({0} | {y + th for _, y, _, th in taken})
        spots = ((x, y) for y in edges_y if y + h <= height for x in edges_x if x + w <= width)
        corner = next((spot for spot in spots if not any(
            spot[0] < x + tw and x < spot[0] + w and spot[1] < y + th and y < spot[1] + h for x, y, tw, th in taken)),
            None)
        if corner is None:
            corner, width, height = (0, height), max(width, w), height + h
        corners[name] = corner
        taken.append((*corner, w, h))
    return width, height


def rect_of(corner, size):
    """The picture's rectangle on its page, "{{x,y},{w,h}}", from its cell's corner."""
    return "{" + point(corner[0] + BORDER, corner[1] + BORDER) + "," + point(*size) + "}"


def page_file(pictures, corners, size):
    width, height = size
    rows = [bytearray(4 * width) for _ in range(height)]
    for name, (left, top) in corners.items():
        w, h, picture = pictures[name]
        for r in range(-BORDER, h + BORDER):
            source = picture[min(max(r, 0), h - 1)]
            row = source[:4] * BORDER + source + source[-4:] * BORDER
            target = top + BORDER + r
            rows[target][4 * left:4 * (left + w + 2 * BORDER)] = row
    return png_rows(width, height, rows)


def drawn(name, kind, width, height):
    """(width, height, rows of RGBA bytes) of a picture as art draws it."""
    draw = drawing(name, kind, width, height)
    return width, height, [pixel_row(draw, width, row) for row in range(height)]


def hud_frame(name):
    """A frame of the HUD's sheet, drawn as that sheet draws it."""
    kind, size = ATLASES["res/hud"][name]
    return drawn(name, kind, *size)


def backdrop_sheets(files):
    """A sheet of each backdrop's decorations (the map picture itself is a JPEG of its own)."""
    folders = {}
    for name, (width, height), kind in BACKDROPS:
        if name.endswith(".webp") and name in files:
            folder, file = name.rsplit("/", 1)
            folders.setdefault(folder, {})[file] = drawn(name, kind, width, height)
    for folder, pictures in folders.items():
        corners, size = place({file: picture[:2] for file, picture in pictures.items()})
        files[f"{folder}/pictures.png"] = page_file(pictures, corners, size)
        frames = {file: {"frame": rect_of(corner, pictures[file][:2])} for file, corner in sorted(corners.items())}
        files[f"{folder}/pictures.plist"] = plist_file({"frames": frames})
        for file in pictures:
            del files[f"{folder}/{file}"]


def images_of(skeleton):
    return [attachment["image"] for slots in json.loads(skeleton).get("skins", {}).values()
            for attachments in slots.values() for attachment in attachments.values() if "image" in attachment]


def pack(files):
    """The pack with the skeletons' pictures moved into pages."""
    packed = set()
    for stem, folders in PAGES.items():
        skeletons = sorted(path for path in files if path.endswith(".skel") and path.startswith(folders))
        if not skeletons:
            continue
        names = sorted({image for path in skeletons for image in images_of(files[path])})
        pictures = {name: decode(files[name]) for name in names}
        corners, size = place({name: picture[:2] for name, picture in pictures.items()})
        frames = PAGE_FRAMES.get(stem, ())
        pictures.update({frame: hud_frame(frame) for frame in frames})
        size = add_into_gaps(corners, size, pictures, frames)
        files[f"{stem}.png"] = page_file(pictures, corners, size)
        if frames:
            files[f"{stem}.plist"] = plist_file(
                {"frames": {frame: {"frame": rect_of(corners[frame], pictures[frame][:2])} for frame in frames}})
        for path in skeletons:
            regions = {}
            for image in sorted(set(images_of(files[path]))):
                regions[image] = rect_of(corners[image], pictures[image][:2])
            files[path[:-len(".skel")] + ".atlas"] = json_file({"pages": [{"image": f"{stem}.png", "regions": regions}]})
        packed.update(names)
    for name in packed:
        del files[name]
    backdrop_sheets(files)
    return files
