"""Writers for the file formats of the pack, on the standard library alone."""
import json
import plistlib
import struct
import xml.etree.ElementTree as xml
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def json_file(value):
    def lines(item, indent):
        flat = json.dumps(item, ensure_ascii=False)
        if len(flat) + len(indent) <= 110 or not isinstance(item, (dict, list)):
            return flat
        inner = indent + "  "
        if isinstance(item, dict):
            rows = [f"{inner}{json.dumps(key)}: {lines(member, inner)}" for key, member in item.items()]
            return "{\n" + ",\n".join(rows) + f"\n{indent}}}"
        return "[\n" + ",\n".join(inner + lines(element, inner) for element in item) + f"\n{indent}]"

    return (lines(value, "") + "\n").encode()


def plist_file(value):
    return plistlib.dumps(value, sort_keys=False)


def point(x, y):
    return f"{{{x},{y}}}"


def tmx_file(size, groups):
    """groups: {name: (properties, objects)}. An object is a dict of name, x, y (growing upward),
    an optional polyline, and its properties."""
    def add_properties(owner, values):
        if not values:
            return
        holder = xml.SubElement(owner, "properties")
        for name, value in values.items():
            kind = {bool: "bool", int: "int", float: "float"}.get(type(value))
            text = str(value).lower() if kind == "bool" else str(value)
            xml.SubElement(holder, "property", name=name, **({"type": kind} if kind else {}), value=text)

    width, height = size
    root = xml.Element("map", version="1.8", orientation="orthogonal", renderorder="right-down", width="1",
                       height="1", tilewidth=str(width), tileheight=str(height), infinite="0")
    object_id = 0
    for layer_id, (name, (properties, objects)) in enumerate(groups.items(), 1):
        group = xml.SubElement(root, "objectgroup", id=str(layer_id), name=name)
        add_properties(group, properties)
        for fields in map(dict, objects):
            object_id += 1
            element = xml.SubElement(group, "object", id=str(object_id), name=fields.pop("name"),
                                     x=str(fields.pop("x")), y=str(height - fields.pop("y")))
            polyline = fields.pop("polyline", None)
            add_properties(element, fields)
            if polyline:
                xml.SubElement(element, "polyline", points=" ".join(f"{x},{y}" for x, y in polyline))
    root.set("nextlayerid", str(len(groups) + 1))
    root.set("nextobjectid", str(object_id + 1))
    xml.indent(root, " ")
    return ('<?xml version="1.0" encoding="UTF-8"?>\n' + xml.tostring(root, "unicode") + "\n").encode()


def png_file(width, height, pixel):
    """pixel(x, row) gives (r, g, b, a)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, row)) for row in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def jpeg_file(width, height, shade):
    """A grey baseline JPEG of flat 8 x 8 blocks; shade(column, row) gives a block's 0..255."""
    def segment(marker, data):
        return bytes([0xFF, marker]) + struct.pack(">H", len(data) + 2) + data

    bits, previous = [], 0
    for row in range(height // 8):
        for column in range(width // 8):
            level = shade(column, row) - 128
            step, previous = level - previous, level
            size = abs(step).bit_length()
            magnitude = format(step if step > 0 else step + (1 << size) - 1, f"0{size}b") if size else ""
            bits.append(format(size, "04b") + magnitude + "0")  # the DC difference, then end of block
    stream = "".join(bits)
    stream += "1" * (-len(stream) % 8)
    scan = int(stream, 2).to_bytes(len(stream) // 8, "big").replace(b"\xff", b"\xff\0")
    return (b"\xff\xd8" + segment(0xE0, b"JFIF\0\1\1\0\0\1\0\1\0\0") + segment(0xDB, b"\0" + b"\x08" * 64)
            + segment(0xC0, struct.pack(">BHHB3B", 8, height, width, 1, 1, 0x11, 0))
            + segment(0xC4, bytes([0x00, 0, 0, 0, 12] + [0] * 12 + list(range(12))))  # DC: twelve 4-bit codes
            + segment(0xC4, bytes([0x10, 1] + [0] * 15 + [0]))  # AC: end of block only
            + segment(0xDA, bytes([1, 1, 0, 0, 63, 0])) + scan + b"\xff\xd9")


def silent_ogg_file(seconds):
    """Ogg Opus made of silent 20 ms packets; up to five seconds."""
    def page(flags, position, sequence, packets):
        data = bytearray(struct.pack("<4sBBqIIIB", b"OggS", 0, flags, position, 1, sequence, 0, len(packets)))
        data += bytes(map(len, packets)) + b"".join(packets)
        crc = 0
        for byte in data:
            crc ^= byte << 24
            for _ in range(8):
                crc = (crc << 1 ^ 0x104C11DB7) if crc & 0x80000000 else crc << 1
        data[22:26] = struct.pack("<I", crc)
        return bytes(data)

    count = round(seconds * 50)
    return (page(2, 0, 0, [b"OpusHead" + struct.pack("<BBHIhB", 1, 1, 312, 48000, 0, 0)])
            + page(0, 0, 1, [b"OpusTags" + struct.pack("<I4sI", 4, b"orvo", 0)])
            + page(4, count * 960, 2, [b"\xf8\xff\xfe"] * count))


def same_content(name, generated, found):
    """PNGs are compared unpacked: zlib versions compress differently."""
    if not name.endswith(".png") or generated == found:
        return generated == found
    data_at = len(PNG_SIGNATURE) + 25 + 8
    try:
        return generated[:data_at - 8] == found[:data_at - 8] and (
            zlib.decompress(generated[data_at:-16]) == zlib.decompress(found[data_at:-16]))
    except zlib.error:
        return False
