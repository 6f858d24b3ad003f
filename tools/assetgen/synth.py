"""A small synthesizer in plain Python: oscillators, envelopes, noise, a low-pass filter and a
note sequencer that loops. Sounds are lists of float samples from -1 to 1, one channel."""
import math
import random

TAU = 2 * math.pi


def seconds(rate, duration):
    return max(1, int(rate * duration))


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def wave_at(shape, phase, width=0.5):
    """One cycle of the shape at a phase in cycles (any real number)."""
    p = phase - math.floor(phase)
    if shape == "sine":
        return math.sin(TAU * p)
    if shape == "square":
        return 1.0 if p < width else -1.0
    if shape == "saw":
        return 2 * p - 1
    if shape == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    raise ValueError(shape)


def tone(rate, duration, shape, start_hz, end_hz=None, curve=1.0, vibrato=0.0, vibrato_hz=6.0, width=0.5):
    """A tone that glides from start_hz to end_hz (curve > 1 glides late, < 1 early)."""
    end_hz = start_hz if end_hz is None else end_hz
    count = seconds(rate, duration)
    out, phase = [0.0] * count, 0.0
    for i in range(count):
        t = i / count
        hz = start_hz + (end_hz - start_hz) * t ** curve
        if vibrato:
            hz *= 1 + vibrato * math.sin(TAU * vibrato_hz * i / rate)
        out[i] = wave_at(shape, phase, width)
        phase += hz / rate
    return out


def noise(rate, duration, seed):
    generator = random.Random(seed)
    return [generator.uniform(-1, 1) for _ in range(seconds(rate, duration))]


def low_pass(samples, rate, start_hz, end_hz=None):
    """One-pole low-pass whose cut-off moves from start_hz to end_hz."""
    end_hz = start_hz if end_hz is None else end_hz
    out, y, count = [0.0] * len(samples), 0.0, len(samples)
    for i, x in enumerate(samples):
        hz = start_hz + (end_hz - start_hz) * i / count
        a = 1 - math.exp(-TAU * hz / rate)
        y += a * (x - y)
        out[i] = y
    return out


def high_pass(samples, rate, hz):
    low = low_pass(samples, rate, hz)
    return [x - y for x, y in zip(samples, low)]


def envelope(samples, rate, attack=0.002, decay=0.0, sustain=1.0, release=0.01, power=1.0):
    """Attack to 1, decay to the sustain level, and a release over the last `release` seconds."""
    count = len(samples)
    a, d, r = (max(1, int(rate * s)) for s in (attack, decay, release))
    out = [0.0] * count
    for i, x in enumerate(samples):
        if i < a:
            level = i / a
        elif i < a + d:
            level = 1 - (1 - sustain) * ((i - a) / d)
        else:
            level = sustain
        left = count - i
        if left < r:
            level *= left / r
        out[i] = x * level ** power
    return out


def fade(samples, power=1.0):
    """Dies away from full to nothing over the sound."""
    count = len(samples)
    return [x * (1 - i / count) ** power for i, x in enumerate(samples)]


def tremolo(samples, rate, hz, depth):
    return [x * (1 - depth * (0.5 + 0.5 * math.sin(TAU * hz * i / rate))) for i, x in enumerate(samples)]


def gain(samples, level):
    return [x * level for x in samples]


def mix(*parts, length=None):
    """Adds (offset in samples, samples) pairs into one sound."""
    length = length or max(offset + len(samples) for offset, samples in parts)
    out = [0.0] * length
    for offset, samples in parts:
        for i, x in enumerate(samples[:max(0, length - offset)]):
            out[offset + i] += x
    return out


def normalize(samples, peak=0.9):
    top = max((abs(x) for x in samples), default=0) or 1
    return [x * peak / top for x in samples]


def sequence(rate, beats_per_minute, bars, notes, instruments, beats_per_bar=4):
    """Renders notes (beat, length in beats, midi note or drum name, instrument, level) into a
    loop of so many bars; what rings past the end comes round to the start, so it loops cleanly."""
    beat = 60 / beats_per_minute
    length = seconds(rate, bars * beats_per_bar * beat)
    out = [0.0] * length
    for start, beats, pitch, instrument, level in notes:
        sound = instruments[instrument](rate, pitch, beats * beat)
        at = int(start * beat * rate)
        for i, x in enumerate(sound):
            out[(at + i) % length] += x * level
    return out


def to_pcm16(samples):
    """Little-endian 16-bit samples, clipped."""
    data = bytearray(2 * len(samples))
    for i, x in enumerate(samples):
        value = int(round(max(-1.0, min(1.0, x)) * 32767))
        data[2 * i] = value & 0xFF
        data[2 * i + 1] = (value >> 8) & 0xFF
    return bytes(data)
