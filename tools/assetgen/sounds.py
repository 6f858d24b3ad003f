"""The pack's music and sound effects, made by the synthesizer and encoded as Ogg Opus.

Music ids: 0 menus, 1 battle, 2 boss fight. Sound ids as the game plays them: 0 button, 1 and 2
experience, 3 level-up, 4 box opened, 5 wish, 6 the hero's engine as it flies in or out, 7 the
battle HUD, 8 power-up pickup, 9 coin, 10 powered up, 11 shield, 12 boss warning, 13 victory
star, 14 victory, 16 text shown, 17 to 20 enemies destroyed by size, 21 boss destroyed, 22 hero
destroyed, 24 to 26 laser hits, 27 full power, 28 reward revealed.
"""
import functools
import math

from . import synth
from .formats import OpusSound
from .synth import envelope, fade, gain, high_pass, low_pass, midi_hz, mix, noise, normalize, tone, tremolo

EFFECT_RATE = 48000
MUSIC_RATE = 24000


def at(seconds):
    return int(seconds * EFFECT_RATE)


def chime(note, duration, level=1.0, shape="sine"):
    """A struck bell: the note and two bright partials dying away."""
    hz = midi_hz(note)
    parts = [(0, gain(fade(tone(EFFECT_RATE, duration * k, shape, hz * m), 2), level * g))
             for m, k, g in ((1, 1, 0.6), (2.76, 0.6, 0.25), (5.4, 0.35, 0.15))]
    return mix(*parts)


def square_notes(notes, length, level=0.5, width=0.5):
    """Square-wave notes (start, duration, midi) of a chiptune fanfare."""
    parts = []
    for start, duration, note in notes:
        sound = envelope(tone(EFFECT_RATE, duration, "square", midi_hz(note), width=width), EFFECT_RATE,
                         attack=0.003, decay=duration * 0.5, sustain=0.6, release=min(0.08, duration / 3))
        parts.append((at(start), gain(sound, level)))
    return mix(*parts, length=at(length))


def explosion(duration, low_hz, seed, rumble=0.5):
    """Noise whose brightness falls as it dies away, over a thump that drops in pitch."""
    blast = fade(low_pass(noise(EFFECT_RATE, duration, seed), EFFECT_RATE, 4000, low_hz), 1.6)
    thump = fade(tone(EFFECT_RATE, min(duration, 0.5), "sine", 110, 35, curve=0.5), 2)
    crackle = fade(high_pass(noise(EFFECT_RATE, duration * 0.3, seed + 1), EFFECT_RATE, 3000), 3)
    return normalize(mix((0, blast), (0, gain(thump, rumble)), (0, gain(crackle, 0.3))), 0.95)


def laser_hit(start_hz, end_hz, seed):
    """A short zap falling in pitch, with a spark of noise."""
    zap = envelope(tone(EFFECT_RATE, 0.12, "saw", start_hz, end_hz, curve=0.4), EFFECT_RATE, release=0.04)
    spark = fade(high_pass(noise(EFFECT_RATE, 0.05, seed), EFFECT_RATE, 2500), 2)
    return normalize(mix((0, gain(zap, 0.7)), (0, gain(spark, 0.5))), 0.8)


def engine_pass():
    """The hero's engine: a hum that rises in pitch under a swelling jet of noise."""
    duration = 1.4
    hum = mix((0, tone(EFFECT_RATE, duration, "saw", 70, 140, curve=1.5)),
              (0, gain(tone(EFFECT_RATE, duration, "square", 105, 210, curve=1.5), 0.4)))
    hum = low_pass(hum, EFFECT_RATE, 500, 1800)
    jet = low_pass(noise(EFFECT_RATE, duration, 6), EFFECT_RATE, 600, 5000)
    swell = [math.sin(math.pi * i / len(jet)) for i in range(len(jet))]
    whole = mix((0, gain(hum, 0.6)), (0, [x * s for x, s in zip(jet, swell)]))
    return normalize(envelope(whole, EFFECT_RATE, attack=0.08, release=0.3), 0.8)


def siren():
    """The boss warning: a two-tone alarm, three times."""
    parts = []
    for k in range(3):
        for j, hz in enumerate((620, 930)):
            sound = envelope(tone(EFFECT_RATE, 0.26, "square", hz, width=0.4), EFFECT_RATE, release=0.02)
            parts.append((at(k * 0.56 + j * 0.28), gain(low_pass(sound, EFFECT_RATE, 3000), 0.5)))
    return mix(*parts)


def sweep(start_hz, end_hz, duration, shape="saw", level=0.6):
    sound = tone(EFFECT_RATE, duration, shape, start_hz, end_hz, curve=0.7, vibrato=0.02, vibrato_hz=18)
    return gain(envelope(low_pass(sound, EFFECT_RATE, 1200, 6000), EFFECT_RATE, release=duration / 3), level)


def sparkle(notes, step, seed_length=0.5):
    return mix(*((at(i * step), chime(note, seed_length, 0.7)) for i, note in enumerate(notes)))


def effects():
    click = mix((0, fade(tone(EFFECT_RATE, 0.04, "sine", 2200, 1400), 3)),
                (0, gain(fade(high_pass(noise(EFFECT_RATE, 0.012, 0), EFFECT_RATE, 2000), 2), 0.6)))
    yield 0, normalize(click, 0.7)
    bloop = envelope(tone(EFFECT_RATE, 0.18, "sine", 300, 900, curve=0.6), EFFECT_RATE, release=0.06)
    yield 1, gain(bloop, 0.8)
    yield 2, sparkle((84, 88, 91), 0.07, 0.35)
    yield 3, square_notes(((0, 0.12, 72), (0.12, 0.12, 76), (0.24, 0.12, 79), (0.36, 0.5, 84)), 0.9)
    latch = fade(tone(EFFECT_RATE, 0.12, "square", 180, 60), 2)
    yield 4, mix((0, gain(low_pass(latch, EFFECT_RATE, 900), 0.7)),
                 (at(0.1), sparkle((88, 91, 96), 0.06, 0.4)))
    shimmer = mix(*((at(i * 0.05), chime(96 + (i * 5) % 12, 0.6, 0.4)) for i in range(10)))
    yield 5, tremolo(shimmer, EFFECT_RATE, 9, 0.4)
    yield 6, engine_pass()
    yield 7, mix((0, square_notes(((0, 0.06, 79), (0.08, 0.12, 86)), 0.3, 0.35, 0.25)),
                 (0, sweep(400, 2400, 0.25, "triangle", 0.3)))
    yield 8, mix((0, sweep(500, 1500, 0.2, "square", 0.3)), (at(0.05), sparkle((91, 96), 0.06, 0.3)))
    yield 9, square_notes(((0, 0.07, 83), (0.07, 0.3, 88)), 0.4, 0.4)
    yield 10, sweep(200, 1200, 0.5)
    hum = mix((0, tone(EFFECT_RATE, 0.7, "sine", 220)), (0, gain(tone(EFFECT_RATE, 0.7, "sine", 331), 0.6)),
              (0, gain(tone(EFFECT_RATE, 0.7, "triangle", 662, vibrato=0.01), 0.3)))
    yield 11, gain(envelope(tremolo(hum, EFFECT_RATE, 12, 0.5), EFFECT_RATE, attack=0.05, release=0.3), 0.6)
    yield 12, siren()
    yield 13, chime(91, 0.7)
    yield 14, square_notes(((0, 0.14, 72), (0.15, 0.14, 76), (0.3, 0.14, 79), (0.45, 0.3, 84),
                            (0.8, 0.12, 79), (0.95, 0.9, 84), (0.95, 0.9, 88), (0.95, 0.9, 91)), 1.9, 0.3)
    yield 16, gain(envelope(tone(EFFECT_RATE, 0.05, "triangle", 1200), EFFECT_RATE, release=0.02), 0.5)
    for size in range(4):
        yield 17 + size, explosion(0.4 + 0.2 * size, 900 - 150 * size, 17 + size, 0.4 + 0.15 * size)
    yield 21, explosion(2.0, 150, 21, 1.0)
    # The hero's explosion, and the defeat sting falling after it.
    defeat = square_notes(((0, 0.25, 67), (0.27, 0.25, 65), (0.54, 0.25, 63), (0.81, 0.9, 60)), 1.8, 0.25)
    yield 22, mix((0, gain(explosion(1.0, 400, 22), 0.8)), (at(0.5), low_pass(defeat, EFFECT_RATE, 2500)))
    for k, (start_hz, end_hz) in enumerate(((1800, 300), (1500, 250), (2200, 400))):
        yield 24 + k, laser_hit(start_hz, end_hz, 24 + k)
    chord = mix(*((0, gain(tone(EFFECT_RATE, 0.9, "saw", midi_hz(n), vibrato=0.004), 0.25)) for n in (55, 62, 67)))
    yield 27, mix((0, envelope(low_pass(chord, EFFECT_RATE, 800, 5000), EFFECT_RATE, attack=0.05, release=0.4)),
                  (at(0.2), sparkle((91, 95, 98), 0.08, 0.4)))
    yield 28, sparkle((84, 88, 91, 96, 100), 0.06, 0.5)


# Instruments of the music: (rate, midi note or drum, seconds) -> samples.
def pad(rate, note, duration):
    hz = midi_hz(note)
    voices = mix((0, tone(rate, duration, "triangle", hz * 0.997)), (0, tone(rate, duration, "triangle", hz * 1.003)))
    return envelope(low_pass(voices, rate, 1800), rate, attack=0.4, release=0.6)


def pluck(rate, note, duration):
    return fade(low_pass(tone(rate, min(duration, 0.4), "square", midi_hz(note), width=0.3), rate, 3000, 600), 2)


def bass(rate, note, duration):
    return envelope(low_pass(tone(rate, duration, "saw", midi_hz(note)), rate, 700), rate, release=0.03)


def lead(rate, note, duration):
    sound = tone(rate, duration, "square", midi_hz(note), vibrato=0.006, width=0.25)
    return envelope(low_pass(sound, rate, 4000), rate, attack=0.01, decay=0.1, sustain=0.7, release=0.05)


def drum(rate, name, duration):
    if name == "kick":
        return fade(tone(rate, 0.25, "sine", 140, 40, curve=0.4), 1.5)
    if name == "snare":
        return mix((0, gain(fade(high_pass(noise(rate, 0.18, 1), rate, 1200), 2), 0.8)),
                   (0, gain(fade(tone(rate, 0.08, "triangle", 190), 2), 0.5)))
    return fade(high_pass(noise(rate, 0.04, 2), rate, 6000), 3)  # hat


INSTRUMENTS = {"pad": pad, "pluck": pluck, "bass": bass, "lead": lead, "drum": drum}


def chords_in(bars, progression, beats_per_chord):
    """Each chord of the progression (root note, intervals) held as a pad, in turn."""
    notes = []
    for k in range(bars * 4 // beats_per_chord):
        root, intervals = progression[k % len(progression)]
        notes += [(k * beats_per_chord, beats_per_chord, root + i, "pad", 0.18) for i in intervals]
    return notes


def menu_track():
    """Calm: pads and a slow arpeggio over A minor, F, C and G; a soft kick."""
    progression = [(57, (0, 3, 7)), (53, (0, 4, 7)), (48, (0, 4, 7, 12)), (55, (0, 4, 7))]
    notes = chords_in(8, progression, 8)
    for k in range(8 * 8):
        root, intervals = progression[(k // 16) % 4]
        notes.append((k * 0.5, 0.5, root + 12 + (intervals + (12,))[k % 4], "pluck", 0.12))
    notes += [(beat, 1, "kick", "drum", 0.35) for beat in range(0, 32, 2)]
    return synth.sequence(MUSIC_RATE, 92, 8, notes, INSTRUMENTS)


def battle_track():
    """Driving: eighth-note bass, drums and a lead over E minor, C, G and D."""
    progression = [40, 36, 43, 38]
    notes = []
    for bar in range(16):
        root = progression[bar % 4]
        notes += [(bar * 4 + k * 0.5, 0.45, root + (12 if k % 4 == 3 else 0), "bass", 0.35) for k in range(8)]
        notes += [(bar * 4 + b, 1, "kick", "drum", 0.6) for b in (0, 1.5, 2)]
        notes += [(bar * 4 + b, 1, "snare", "drum", 0.35) for b in (1, 3)]
        notes += [(bar * 4 + k * 0.5, 0.5, "hat", "drum", 0.15) for k in range(8)]
    melody = [64, 67, 71, 69, 67, 64, 62, 64, 60, 64, 67, 72, 71, 67, 66, 67]
    for bar in range(8, 16):
        for k in range(2):
            notes.append((bar * 4 + k * 2, 1.8, melody[((bar - 8) * 2 + k) % len(melody)] + 12, "lead", 0.12))
    notes += chords_in(16, [(52, (0, 3, 7)), (48, (0, 4, 7)), (55, (0, 4, 7)), (50, (0, 4, 7))], 4)
    return synth.sequence(MUSIC_RATE, 140, 16, notes, INSTRUMENTS)


def boss_track():
    """Menacing: a pounding low bass on D with half-step turns, four-on-the-floor, an alarm lead."""
    roots = [38, 38, 39, 37]
    notes = []
    for bar in range(16):
        root = roots[bar % 4]
        notes += [(bar * 4 + k * 0.25, 0.22, root + (7 if k % 8 == 6 else 0), "bass", 0.32) for k in range(16)]
        notes += [(bar * 4 + b, 1, "kick", "drum", 0.7) for b in range(4)]
        notes += [(bar * 4 + b + 0.5, 1, "snare" if b % 2 else "hat", "drum", 0.3) for b in range(4)]
    for bar in range(0, 16, 2):
        top = 74 if bar % 8 < 4 else 75
        notes += [(bar * 4, 3, top, "lead", 0.1), (bar * 4 + 3, 1, top - 1, "lead", 0.1),
                  (bar * 4 + 4, 4, top - 4, "lead", 0.1)]
    notes += chords_in(16, [(50, (0, 3, 7)), (46, (0, 4, 7)), (43, (0, 3, 7)), (45, (0, 4, 7))], 8)
    return synth.sequence(MUSIC_RATE, 160, 16, notes, INSTRUMENTS)


@functools.lru_cache(maxsize=1)
def all_effects():
    return dict(effects())


# What makes the sounds: a change to either file makes them anew.
MAKERS = (synth.__file__, __file__)
# The ids the game plays; no effect uses 15 or 23.
EFFECT_IDS = sorted(set(range(29)) - {15, 23})


# The game plays every file at full volume: the levels leave room for music and a few effects at once.
MUSIC_PEAK = 0.45
EFFECT_LEVEL = 0.6


def files():
    for music, render in enumerate((menu_track, battle_track, boss_track)):
        yield f"music/music({music}).ogg", OpusSound(f"music {music}", lambda r=render: normalize(r(), MUSIC_PEAK),
                                                     MUSIC_RATE, 40, MAKERS)
    for sound in EFFECT_IDS:
        yield f"sound/sound_{sound}.ogg", OpusSound(f"sound {sound}", lambda s=sound: gain(all_effects()[s], EFFECT_LEVEL),
                                                    EFFECT_RATE, 32, MAKERS)
