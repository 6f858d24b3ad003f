"""Checks that every image the pack names is there and is a real picture of the size it is shown at.

Images are named by the definition maps (.tmx), the layouts (.csb), the particle systems (.plist),
the skeletons (.skel) and the frame list (json/res.json). A name is a file found as the game finds
it (the pack's root, then its search folders), a frame of one of the atlases that json/res.json
loads, or for a skeleton a region of the pages its .atlas names. A file must decode as a PNG or JPEG; a frame must lie inside its atlas and show something.
Where the pack gives the size an image is drawn at, the picture must have it: a skeleton's
attachment exactly, a bullet's picture along its map's side, a beam's picture across its width.
"""
import json
import plistlib
import re
import struct
import xml.etree.ElementTree as xml
import zlib

from .formats import PNG_SIGNATURE

# The folders the game searches after the pack's root, the language folders included.
SEARCH_FOLDERS = ("prefabs", "res", "res/en", "res/cn", "ui")
IMAGE = re.compile(r"[^\s*\"]+\.(?:png|jpg)")
# "bulletAni(5)_%d.png*0*3*0.08": frames START .. START + COUNT - 1 of a format.
FRAME_RUN = re.compile(r"^([^*]*%d[^*]*)\*(\d+)\*(\d+)")
PICTURE_KEYS = ("image", "frame", "pressed", "disabled", "cross")


class Pictures:
    """The pack's image files and atlas frames, read from a {path: bytes} map."""

    def __init__(self, files):
        self.files = files
        self.frames = {}  # frame name -> (atlas png path, x, y, width, height)
        self.problems = []
        self._decoded = {}
        listed = json.loads(files.get("json/res.json", b"{}")).get("png", [])
        for atlas in listed:
            plist = atlas[: -len(".png")] + ".plist"
            if atlas not in files or plist not in files:
                self.problems.append(f"json/res.json: {atlas if atlas not in files else plist} is missing")
                continue
            for frame, rect in plistlib.loads(files[plist]).get("frames", {}).items():
                x, y, width, height = map(int, re.findall(r"-?\d+", rect["frame"]))
                self.frames[frame] = (atlas, x, y, width, height)

    def find_file(self, name):
        for path in (name, *(f"{folder}/{name}" for folder in SEARCH_FOLDERS)):
            if path in self.files:
                return path
        return None

    def decoded(self, path):
        """(width, height, rgba rows or None for a JPEG) of a file, or a string saying what is wrong."""
        if path not in self._decoded:
            self._decoded[path] = decode(self.files[path])
        return self._decoded[path]

    def size_of(self, where, name, as_frame):
        """The size of the picture `name` names, or None after noting why it cannot be shown."""
        if as_frame:
            if name not in self.frames:
                self.problems.append(f"{where}: no atlas has the frame {name}")
                return None
            atlas, x, y, width, height = self.frames[name]
            picture = self.decoded(atlas)
            if isinstance(picture, str):
                self.problems.append(f"{where}: the atlas {atlas} of {name} {picture}")
                return None
            if width <= 0 or height <= 0 or x < 0 or y < 0 or x + width > picture[0] or y + height > picture[1]:
                self.problems.append(f"{where}: the frame {name} lies outside {atlas}")
                return None
            if not shows_something(picture, x, y, width, height):
                self.problems.append(f"{where}: the frame {name} is blank")
                return None
            return width, height
        path = self.find_file(name)
        if path is None:
            self.problems.append(f"{where}: {name} is not in the pack")
            return None
        picture = self.decoded(path)
        if isinstance(picture, str):
            self.problems.append(f"{where}: {path} {picture}")
            return None
        if not shows_something(picture, 0, 0, picture[0], picture[1]):
            self.problems.append(f"{where}: {path} is blank")
            return None
        return picture[0], picture[1]

    def expect(self, where, name, as_frame, size=None):
        found = self.size_of(where, name, as_frame)
        if found and size and tuple(found) != tuple(size):
            self.problems.append(f"{where}: {name} is {found[0]}x{found[1]}, shown at {size[0]}x{size[1]}")


def decode(data):
    if data.startswith(b"\xff\xd8"):
        at = 2
        while at + 4 <= len(data) and data[at] == 0xFF:
            marker, length = data[at + 1], struct.unpack(">H", data[at + 2:at + 4])[0]
            if marker in (0xC0, 0xC1, 0xC2):
                height, width = struct.unpack(">HH", data[at + 5:at + 9])
                return (width, height, None) if width and height else "has no pixels"
            at += 2 + length
        return "is a JPEG without a frame header"
    if not data.startswith(PNG_SIGNATURE):
        return "is neither a PNG nor a JPEG"
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    chunks, at = [], len(PNG_SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.append((kind, data[at + 8:at + 8 + length]))
        at += 12 + length
    if not width or not height:
        return "has no pixels"
    if (depth, colour) != (8, 6):
        return (width, height, None)  # another layout of pixels: its size is all we check
    try:
        raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    except zlib.error:
        return "has damaged pixel data"
    stride = 1 + 4 * width
    if len(raw) != stride * height:
        return "has the wrong amount of pixel data"
    if any(raw[row * stride] != 0 for row in range(height)):
        return (width, height, None)  # filtered rows: the generator writes none, others may
    return (width, height, [raw[row * stride + 1:(row + 1) * stride] for row in range(height)])


def shows_something(picture, x, y, width, height):
    rows = picture[2]
    if rows is None:
        return True
    return any(rows[row][4 * column + 3] for row in range(y, y + height) for column in range(x, x + width))


def names_in(text):
    """The images a definition's text names, a run of numbered frames expanded."""
    run = FRAME_RUN.match(text)
    if run:
        pattern, start, count = run.group(1), int(run.group(2)), int(run.group(3))
        return [pattern % frame for frame in range(start, start + count)]
    return IMAGE.findall(text)


def check_layout(pictures, where, node):
    if isinstance(node, list):
        for child in node:
            check_layout(pictures, where, child)
        return
    if not isinstance(node, dict):
        return
    # A node's size stretches its picture, so a layout only asks that the picture is there.
    as_frame = "frame" in node
    for key in PICTURE_KEYS:
        name = node.get(key)
        if isinstance(name, str) and name:
            pictures.expect(f"{where} {node.get('name', '?')}.{key}", name, as_frame)
    for value in node.values():
        if isinstance(value, (dict, list)):
            check_layout(pictures, where, value)


def check_definition(pictures, where, data):
    """Each owner of properties (the entity, its streak) names its own picture. ResModel 1 names a
    file, 2 a frame, 4 a run of frames; a Format names a run of frames. A bullet's picture fills its
    map along its longer side; a beam's is as wide as its map and stretches to its length."""
    root = xml.fromstring(data)
    side = int(root.get("tilewidth", 0)), int(root.get("tileheight", 0))
    beam = where.startswith("data/laser/")
    for owner in root.iter():
        properties = {item.get("name"): item.get("value", "") for item in owner.findall("properties/property")}
        model, entity = properties.get("ResModel"), owner.tag == "objectgroup"
        names = []
        if "Format" in properties:
            start, count = int(properties.get("StartFrame", 0)), int(properties.get("FrameCount", 1))
            names += [(properties["Format"] % frame, True) for frame in range(start, start + count)]
        if model == "4":
            names += [(name, True) for name in names_in(properties.get("ResInfo", ""))]
        elif IMAGE.fullmatch(properties.get("ResName", "")):
            names.append((properties["ResName"], model == "2"))
        for name, as_frame in names:
            found = pictures.size_of(f"{where} {owner.get('name')}", name, as_frame)
            if not found or not entity or not (where.startswith(("data/bullet/", "data/enemyBullet/")) or beam):
                continue
            if beam and found[0] != side[0]:
                pictures.problems.append(f"{where}: {name} is {found[0]} wide, the beam {side[0]}")
            elif not beam and max(found) != max(side):
                pictures.problems.append(f"{where}: {name} is {found[0]}x{found[1]}, its map {side[0]}x{side[1]}")


# The atlases whose frames stand for different things and so must differ in shape, not only colour.
TOLD_APART = ("res/materials.png", "res/boxes.png")
# Frames the game plays as one animation: all of a run must be of one size, or the picture jumps.
FRAME_RUNS = re.compile(r"^(.*)\((\d+)\)\.png$")
# Larger sheets than this do not load on every phone.
MAX_SHEET = 2048


def shape_of(picture, x, y, width, height):
    """What a frame shows, its colours left out: which pixels are seen, and which of them are
    lighter than the frame's average."""
    rows = picture[2]
    seen = [(row, column) for row in range(y, y + height) for column in range(x, x + width)
            if rows[row][4 * column + 3] > 127]
    light = {spot: sum(rows[spot[0]][4 * spot[1] + c] for c in range(3)) for spot in seen}
    average = sum(light.values()) / max(len(light), 1)
    return frozenset((row - y, column - x, light[(row, column)] > average) for row, column in seen)


def check_sheets(pictures):
    for atlas in sorted({atlas for atlas, *_ in pictures.frames.values()}):
        picture = pictures.decoded(atlas)
        if not isinstance(picture, str) and max(picture[0], picture[1]) > MAX_SHEET:
            pictures.problems.append(f"{atlas} is {picture[0]}x{picture[1]}, larger than {MAX_SHEET} on a side")
    shapes, runs = {}, {}
    for frame, (atlas, x, y, width, height) in sorted(pictures.frames.items()):
        run = FRAME_RUNS.match(frame)
        if run:
            runs.setdefault((atlas, run.group(1)), set()).add((width, height))
        picture = pictures.decoded(atlas)
        if atlas in TOLD_APART and not isinstance(picture, str) and picture[2] is not None:
            shape = shape_of(picture, x, y, width, height)
            if shape in shapes:
                pictures.problems.append(f"{atlas}: {frame} has the shape of {shapes[shape]}, only its colour differs")
            shapes.setdefault(shape, frame)
    for (atlas, stem), sizes in sorted(runs.items()):
        if stem.startswith("bomb") and len(sizes) > 1:
            pictures.problems.append(f"{atlas}: the frames of {stem} differ in size: {sorted(sizes)}")


def atlas_regions(pictures, atlas):
    """The pictures a skeleton's atlas cuts from its pages, which then count as frames."""
    regions = set()
    for page in json.loads(pictures.files.get(atlas, b"{}")).get("pages", []):
        for name, rect in page.get("regions", {}).items():
            x, y, width, height = map(int, re.findall(r"-?\d+", rect))
            pictures.frames.setdefault(name, (page["image"], x, y, width, height))
            regions.add(name)
    return regions


def check(files):
    """What is wrong with the pictures the pack names, one line each."""
    pictures = Pictures(files)
    check_sheets(pictures)
    for path, data in sorted(files.items()):
        if path.endswith(".csb"):
            check_layout(pictures, path, json.loads(data))
        elif path.endswith(".tmx") and path.startswith("data/"):
            check_definition(pictures, path, data)
        elif path.endswith(".skel"):
            regions = atlas_regions(pictures, path[:-len(".skel")] + ".atlas")
            for skin, slots in json.loads(data).get("skins", {}).items():
                for slot, attachments in slots.items():
                    for name, attachment in attachments.items():
                        size = [attachment["width"], attachment["height"]] if "width" in attachment else None
                        pictures.expect(f"{path} skin {skin} slot {slot} attachment {name}", attachment["image"],
                                        attachment["image"] in regions, size)
        elif path.endswith(".plist") and path.startswith("particle/"):
            texture = plistlib.loads(data).get("textureFileName")
            if texture:
                pictures.expect(f"{path} textureFileName", texture, False)
    return pictures.problems
