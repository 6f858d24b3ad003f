"""Writers for the file formats of the pack, on the standard library alone."""
import hashlib
import json
import math
import pathlib
import plistlib
import struct
import subprocess
import tempfile
import xml.etree.ElementTree as xml
import zlib
from itertools import chain, repeat
from operator import mul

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


def pixel_row(pixel, width, row):
    """The RGBA bytes of a row of pixel(x, row)."""
    return bytes(chain.from_iterable(map(pixel, range(width), repeat(row, width))))


def png_file(width, height, pixel):
    """pixel(x, row) gives (r, g, b, a)."""
    return png_rows(width, height, [pixel_row(pixel, width, row) for row in range(height)])


def png_rows(width, height, rows):
    """A PNG of rows of RGBA bytes, each unfiltered."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + row for row in rows)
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


def _jpeg_zigzag():
    order = sorted(((x, y) for y in range(8) for x in range(8)),
                   key=lambda p: (p[0] + p[1], p[0] if (p[0] + p[1]) % 2 == 0 else p[1]))
    return [y * 8 + x for x, y in order]


_ZIGZAG = _jpeg_zigzag()
_DCT = [[(math.sqrt(0.5) if u == 0 else 1.0) / 2 * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)]
        for u in range(8)]
# Steps for the brightness and for the colour, finer towards the low frequencies.
_LUMA_STEPS = [max(2, round(2 + (u + v) * 1.2)) for v in range(8) for u in range(8)]
_CHROMA_STEPS = [max(3, round(3 + (u + v) * 2.0)) for v in range(8) for u in range(8)]
# Every run/size pair an AC coefficient can take, each an 8-bit code: simple, and never all ones.
_AC_SYMBOLS = [0x00, 0xF0] + [(run << 4) | size for run in range(16) for size in range(1, 11)]
_AC_CODES = {symbol: format(i, "08b") for i, symbol in enumerate(_AC_SYMBOLS)}


def _magnitude(value):
    size = abs(value).bit_length()
    return size, format(value if value > 0 else value + (1 << size) - 1, f"0{size}b") if size else ""


def _jpeg_block(samples, steps, previous, bits):
    """Codes one 8 x 8 block of level-shifted samples; returns its DC value."""
    lines = [samples[r * 8:r * 8 + 8] for r in range(8)]
    rows = [[sum(map(mul, basis, line)) for basis in _DCT] for line in lines]
    columns = list(zip(*rows))
    coefficients = [sum(map(mul, _DCT[v], columns[u])) for v in range(8) for u in range(8)]
    quantized = [round(coefficients[i] / steps[i]) for i in _ZIGZAG]
    size, extra = _magnitude(quantized[0] - previous)
    bits.append(format(size, "04b") + extra)
    run = 0
    last = max((i for i in range(1, 64) if quantized[i]), default=0)
    for value in quantized[1:last + 1]:
        if not value:
            run += 1
            continue
        while run > 15:
            bits.append(_AC_CODES[0xF0])
            run -= 16
        size, extra = _magnitude(value)
        bits.append(_AC_CODES[(run << 4) | size] + extra)
        run = 0
    if last < 63:
        bits.append(_AC_CODES[0x00])
    return quantized[0]


def color_jpeg_file(width, height, pixel):
    """A colour baseline JPEG, its colour at half resolution; pixel(x, row) gives (r, g, b). Both
    sides must be multiples of 16."""
    luma, blue, red = [], [], []
    for row in range(height):
        for x in range(width):
            r, g, b = pixel(x, row)[:3]
            luma.append(0.299 * r + 0.587 * g + 0.114 * b - 128)
            blue.append(-0.168736 * r - 0.331264 * g + 0.5 * b)
            red.append(0.5 * r - 0.418688 * g - 0.081312 * b)

    def block(plane, stride, left, top):
        """An 8 x 8 block of the samples."""
        out = []
        for y in range(8):
            start = (top + y) * stride + left
            out += [0.0 + sample for sample in plane[start:start + 8]]
        return out

    def halved(plane, stride, left, top):
        """An 8 x 8 block of every other sample, each the average of its 2 x 2 square (summed a row
        of the square at a time, onto 0.0)."""
        out = []
        for y in range(8):
            start = (top + 2 * y) * stride + left
            upper, lower = plane[start:start + 16], plane[start + stride:start + stride + 16]
            out += [(0.0 + (upper[x] + upper[x + 1]) + (lower[x] + lower[x + 1])) / 4 for x in range(0, 16, 2)]
        return out

    bits, previous = [], [0, 0, 0]
    for top in range(0, height, 16):
        for left in range(0, width, 16):
            for dy, dx in ((0, 0), (0, 8), (8, 0), (8, 8)):
                previous[0] = _jpeg_block(block(luma, width, left + dx, top + dy), _LUMA_STEPS, previous[0], bits)
            for k, plane in ((1, blue), (2, red)):
                previous[k] = _jpeg_block(halved(plane, width, left, top), _CHROMA_STEPS, previous[k], bits)
    stream = "".join(bits)
    stream += "1" * (-len(stream) % 8)
    scan = int(stream, 2).to_bytes(len(stream) // 8, "big").replace(b"\xff", b"\xff\0")

    def segment(marker, data):
        return bytes([0xFF, marker]) + struct.pack(">H", len(data) + 2) + data

    tables = b"\0" + bytes(_LUMA_STEPS[i] for i in _ZIGZAG) + b"\1" + bytes(_CHROMA_STEPS[i] for i in _ZIGZAG)
    ac_counts = [0] * 7 + [len(_AC_SYMBOLS)] + [0] * 8
    return (b"\xff\xd8" + segment(0xE0, b"JFIF\0\1\1\0\0\1\0\1\0\0") + segment(0xDB, tables)
            + segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + bytes([1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1]))
            + segment(0xC4, bytes([0x00, 0, 0, 0, 12] + [0] * 12 + list(range(12))))  # DC: twelve 4-bit codes
            + segment(0xC4, bytes([0x10] + ac_counts + _AC_SYMBOLS))
            + segment(0xDA, bytes([3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 63, 0])) + scan + b"\xff\xd9")


WEBP_LENGTH_CODES = 24
WEBP_DISTANCE_CODES = 40
WEBP_CODE_LENGTH_ORDER = (17, 18, 0, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)
WEBP_LONGEST_RUN = 4096


class _Bits:
    """A bit stream read least significant bit first, as lossless WebP is."""
    def __init__(self):
        self.out, self.pending, self.count = bytearray(), 0, 0

    def put(self, value, width):
        self.pending |= value << self.count
        self.count += width
        while self.count >= 8:
            self.out.append(self.pending & 0xFF)
            self.pending >>= 8
            self.count -= 8

    def code(self, codes, symbol):
        """A prefix code is read from its top bit down."""
        code, width = codes[symbol]
        for shift in range(width - 1, -1, -1):
            self.put(code >> shift & 1, 1)

    def bytes(self):
        return bytes(self.out) + (bytes([self.pending]) if self.count else b"")


def _complete_lengths(symbols):
    """Code lengths that make a complete prefix code over the symbols, none more than one longer
    than another."""
    symbols = sorted(symbols)
    if len(symbols) == 1:
        return {symbols[0]: 1}
    width = (len(symbols) - 1).bit_length()
    shorter = (1 << width) - len(symbols)
    return {symbol: width - 1 if i < shorter else width for i, symbol in enumerate(symbols)}


def _canonical(lengths):
    """symbol -> (code, width) by the canonical rule; a lone symbol takes no bits."""
    if len(lengths) == 1:
        return {symbol: (0, 0) for symbol in lengths}
    codes, code, previous = {}, 0, 0
    for symbol, width in sorted(lengths.items(), key=lambda item: (item[1], item[0])):
        code <<= width - previous
        codes[symbol] = (code, width)
        code, previous = code + 1, width
    return codes


def _write_prefix_code(bits, symbols, alphabet):
    """Writes a prefix code over the symbols used, and answers it."""
    if len(symbols) <= 2 and max(symbols) < 256:
        values = sorted(symbols)
        bits.put(1, 1)  # a simple code
        bits.put(len(values) - 1, 1)
        bits.put(1, 1)  # of 8-bit symbols
        for value in values:
            bits.put(value, 8)
        return _canonical({value: 1 for value in values})
    lengths = _complete_lengths(symbols)
    # Every length of the alphabet, with the runs of zeros as codes 17 and 18.
    tokens, symbol = [], 0
    while symbol < alphabet:
        if symbol in lengths:
            tokens.append((lengths[symbol], 0, 0))
            symbol += 1
            continue
        run = 1
        while symbol + run < alphabet and symbol + run not in lengths and run < 138:
            run += 1
        if run >= 11:
            tokens.append((18, 7, run - 11))
        elif run >= 3:
            tokens.append((17, 3, run - 3))
        else:
            tokens.extend([(0, 0, 0)] * run)
        symbol += run
    length_lengths = _complete_lengths({token for token, _, _ in tokens})
    count = max(4, max(i for i, s in enumerate(WEBP_CODE_LENGTH_ORDER) if s in length_lengths) + 1)
    bits.put(0, 1)  # a normal code
    bits.put(count - 4, 4)
    for s in WEBP_CODE_LENGTH_ORDER[:count]:
        bits.put(length_lengths.get(s, 0), 3)
    bits.put(0, 1)  # lengths for the whole alphabet
    length_codes = _canonical(length_lengths)
    for token, extra_width, extra in tokens:
        bits.code(length_codes, token)
        bits.put(extra, extra_width)
    return _canonical(lengths)


def _run_prefix(length):
    """The prefix symbol of a run length, with the count and value of its extra bits."""
    value = length - 1
    if value < 4:
        return value, 0, 0
    high = value.bit_length() - 1
    extra_width = high - 1
    return 2 * high + (value >> extra_width & 1), extra_width, value & ((1 << extra_width) - 1)


def webp_file(width, height, pixel):
    """A lossless WebP; pixel(x, row) gives (r, g, b, a). Each repeat of the pixel before is a
    backward reference to it, so that flat shapes stay small."""
    pixels = [pixel(x, row) for row in range(height) for x in range(width)]
    literals, runs, i = [], [], 0
    tokens = []
    while i < len(pixels):
        run = 0
        while i and i + run < len(pixels) and run < WEBP_LONGEST_RUN and pixels[i + run] == pixels[i - 1]:
            run += 1
        if run >= 3:
            tokens.append((False, _run_prefix(run)))
            runs.append(tokens[-1][1][0])
            i += run
        else:
            tokens.append((True, pixels[i]))
            literals.append(pixels[i])
            i += 1

    bits = _Bits()
    bits.put(0x2F, 8)
    bits.put(width - 1, 14)
    bits.put(height - 1, 14)
    bits.put(1, 1)  # uses alpha
    bits.put(0, 3)  # version 0
    bits.put(0, 1)  # no transform
    bits.put(0, 1)  # no colour cache
    bits.put(0, 1)  # one set of prefix codes for the whole image
    green = _write_prefix_code(bits, {p[1] for p in literals} | {256 + r for r in runs}, 256 + WEBP_LENGTH_CODES)
    red, blue, alpha = (_write_prefix_code(bits, {p[k] for p in literals}, 256) for k in (0, 2, 3))
    # Distance code 2 is the pixel just before.
    distance = _write_prefix_code(bits, {1}, WEBP_DISTANCE_CODES)
    for literal, token in tokens:
        if literal:
            r, g, b, a = token
            for codes, value in ((green, g), (red, r), (blue, b), (alpha, a)):
                bits.code(codes, value)
        else:
            symbol, extra_width, extra = token
            bits.code(green, 256 + symbol)
            bits.put(extra, extra_width)
            bits.code(distance, 1)
    data = bits.bytes()
    chunk = b"VP8L" + struct.pack("<I", len(data)) + data + b"\0" * (len(data) % 2)
    return b"RIFF" + struct.pack("<I", 4 + len(chunk)) + b"WEBP" + chunk


class OpusSound:
    """An Ogg Opus file of synthesized samples, encoded by opus-tools' opusenc when the pack is
    written. Encoders of other versions or on other processors may give other bytes for the same
    samples, so the file carries the fingerprint of what made it (the synthesizer's sources and
    the sound's name and settings) in its tags, and that is what the check compares."""
    TAG = "ORVO_SOURCE"

    def __init__(self, name, render, rate, kilobits, makers):
        self.render, self.rate, self.kilobits = render, rate, kilobits
        digest = hashlib.sha256(f"{name} {rate} {kilobits}".encode())
        for maker in makers:
            digest.update(pathlib.Path(maker).read_bytes())
        self.fingerprint = digest.hexdigest()[:32]

    def encode(self):
        from .synth import to_pcm16
        with tempfile.TemporaryDirectory() as folder:
            source, encoded = pathlib.Path(folder, "in.raw"), pathlib.Path(folder, "out.opus")
            source.write_bytes(to_pcm16(self.render()))
            try:
                subprocess.run(["opusenc", "--quiet", "--raw", "--raw-chan", "1", "--raw-rate", str(self.rate),
                                "--bitrate", str(self.kilobits), "--serial", "1", "--padding", "0",
                                "--comment", f"{self.TAG}={self.fingerprint}", str(source), str(encoded)],
                               check=True)
            except FileNotFoundError:
                raise SystemExit("opusenc is missing: install opus-tools (tools/packages.txt)")
            return encoded.read_bytes()


def opus_tags(data):
    """The comments of an Ogg Opus file's tag header, as a dictionary (empty when there is none)."""
    at = data.find(b"OpusTags")
    if at < 0:
        return {}
    try:
        at += 8
        vendor, = struct.unpack_from("<I", data, at)
        at += 4 + vendor
        count, = struct.unpack_from("<I", data, at)
        at += 4
        tags = {}
        for _ in range(count):
            length, = struct.unpack_from("<I", data, at)
            key, _, value = data[at + 4:at + 4 + length].decode("utf-8", "replace").partition("=")
            tags[key.upper()] = value
            at += 4 + length
        return tags
    except struct.error:
        return {}


def content_to_write(generated, found):
    """The bytes to write for a generated file, or None when the file found may stay."""
    if isinstance(generated, OpusSound):
        return None if found is not None and same_content("", generated, found) else generated.encode()
    return generated


def same_content(name, generated, found):
    """PNGs are compared unpacked: zlib versions compress differently. Sounds by what made them."""
    if isinstance(generated, OpusSound):
        return opus_tags(found).get(OpusSound.TAG) == generated.fingerprint
    if not name.endswith(".png") or generated == found:
        return generated == found
    data_at = len(PNG_SIGNATURE) + 25 + 8
    try:
        return generated[:data_at - 8] == found[:data_at - 8] and (
            zlib.decompress(generated[data_at:-16]) == zlib.decompress(found[data_at:-16]))
    except zlib.error:
        return False
