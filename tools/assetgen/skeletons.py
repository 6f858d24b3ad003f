"""The pack's skeletons: bones, slots showing pictures, and animations of keyframes, in the format
engine/effects/SkeletonAnimation.h describes. Each maker answers the files of one skeleton: its
pictures, its .skel and its (empty) .atlas. The durations are the game's timing (a boss's phase
change lasts as long as its "start" animation), so they stay as they are."""
import math

from .art import picture
from .formats import json_file

# Slow in, slow out.
EASE = [0.42, 0.0, 0.58, 1.0]
# Fast out, slow to rest: bursts.
BURST = [0.1, 0.8, 0.3, 1.0]

FLAME = ("spine/effect/flame.png", (24, 60), "bullet")
SPARK = ("spine/effect/spark.png", (40, 40), "dot")
GLOW = ("spine/effect/glow.png", (120, 120), "ring")
STRIPE = ("spine/effect/stripe.png", (400, 40), "bar")
BANNER = ("spine/effect/warning.png", (400, 80), "bar")


def key(time, curve=None, **values):
    found = {"time": round(time, 4), **values}
    if curve is not None:
        found["curve"] = curve
    return found


def wave(duration, low, high, make, times=1, curve=EASE):
    """Keys that go from `low` to `high` and back `times` times over the duration."""
    step = duration / (2 * times)
    return [key(i * step, curve if i < 2 * times else None, **make(high if i % 2 else low)) for i in range(2 * times + 1)]


def angle(value):
    return {"angle": value}


def at(x=0.0, y=0.0):
    return lambda value: {"x": x * value, "y": y * value}


def both(value):
    return {"x": value, "y": value}


def color(value):
    return {"color": value}


def flash(times, length, name):
    """Attachment keys that show `name` for `length` seconds from each time."""
    keys = [key(0, name=None)]
    for start in times:
        keys += [key(start, name=name), key(start + length, name=None)]
    return keys


def attachment(image, size, **place):
    return {"image": image, "width": size[0], "height": size[1], **place}


def shared(*pictures):
    for name, size, kind in pictures:
        yield picture(name, size, kind)


def write(path, size, bones, slots, skins, animations):
    width, height = size
    yield f"{path}.skel", json_file({"bounds": [-width // 2, -height // 2, width, height], "bones": bones,
                                     "slots": slots, "skins": skins, "animations": animations})
    yield f"{path}.atlas", json_file({"pages": []})


def flyer(path, size, kind):
    """A plane or wingman: it banks (turns and narrows) and bobs; its engine flame flickers, and
    burns longer and hotter in "shoot"."""
    width, height = size
    image = f"{path}.png"
    yield picture(image, size, kind)
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "engine", "parent": "body", "y": round(-height * 0.42)}]
    slots = [{"name": "flame", "bone": "engine", "attachment": "flame", "color": "ffcc66ff", "blend": "additive"},
             {"name": "body", "bone": "body", "attachment": "body"}]
    flame = attachment(FLAME[0], FLAME[1], y=-FLAME[1][1] // 2, rotation=0)
    skins = {"default": {"body": {"body": attachment(image, size)}, "flame": {"flame": flame}}}
    animations = {
        "none": {"duration": 1.0, "bones": {
            "root": {"translate": wave(1.0, 0, 1, at(y=height * 0.03))},
            "body": {"rotate": [key(0, EASE, **angle(0)), key(0.25, EASE, **angle(6)), key(0.75, EASE, **angle(-6)),
                                key(1.0, **angle(0))],
                     "scale": [key(0, EASE, x=1, y=1), key(0.25, EASE, x=0.9, y=1), key(0.5, EASE, x=1, y=1),
                               key(0.75, EASE, x=0.9, y=1), key(1.0, x=1, y=1)]},
            "engine": {"scale": [key(i / 8, "stepped", x=1, y=(1.0, 1.25, 0.9, 1.15)[i % 4]) for i in range(9)]}},
            "slots": {"flame": {"color": wave(1.0, "ffcc66ff", "ff8844ff", color)}}},
        "shoot": {"duration": 0.5, "bones": {
            "root": {"translate": [key(0, BURST, x=0, y=0), key(0.05, EASE, x=0, y=-height * 0.04),
                                   key(0.5, x=0, y=0)]},
            "body": {"rotate": wave(0.5, -3, 3, angle, times=2)},
            "engine": {"scale": [key(i / 16, "stepped", x=1.2, y=(1.6, 1.9, 1.5, 1.8)[i % 4]) for i in range(9)]}},
            "slots": {"flame": {"color": wave(0.5, "ffeeaaff", "ff6622ff", color, times=2)}}},
    }
    yield from write(path, size, bones, slots, skins, animations)


def still(path, size, kind, duration=1.0):
    """An armor: it breathes, swelling and brightening a little."""
    image = f"{path}.png"
    yield picture(image, size, kind)
    animations = {"none": {"duration": duration, "bones": {"body": {"scale": wave(duration, 1, 1.05, both)}},
                           "slots": {"body": {"color": wave(duration, "e6e6e6ff", "ffffffff", color)}}}}
    yield from write(path, size, [{"name": "body"}], [{"name": "body", "bone": "body", "attachment": "body"}],
                     {"default": {"body": {"body": attachment(image, size)}}}, animations)


def enemy(path, size):
    """An enemy: it sways and bobs, and fires once a loop: a flash at its nose as it kicks back."""
    width, height = size
    image = f"{path}.png"
    yield picture(image, size, "enemy")
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "muzzle", "parent": "body", "y": height // 2}]
    slots = [{"name": "body", "bone": "body", "attachment": "body"},
             {"name": "flash", "bone": "muzzle", "color": "ffdd88ff", "blend": "additive"}]
    skins = {"default": {"body": {"body": attachment(image, size)},
                         "flash": {"flash": attachment(SPARK[0], SPARK[1])}}}
    animations = {"none": {"duration": 1.0, "bones": {
        "root": {"translate": wave(1.0, -1, 1, at(x=width * 0.03))},
        "body": {"rotate": wave(1.0, -4, 4, angle),
                 "translate": [key(0, x=0, y=0), key(0.6, BURST, x=0, y=-height * 0.06), key(0.8, x=0, y=0)]},
        "muzzle": {"scale": [key(0.6, BURST, x=0.5, y=0.5), key(0.75, x=1.5, y=1.5)]}},
        "slots": {"flash": {"attachment": flash([0.6], 0.15, "flash")}}}}
    yield from write(path, size, bones, slots, skins, animations)


def boss(path, size):
    """A boss: idle, its halo turns; in a phase change ("start1", "start2") it swells and glows
    red while the halo spins up; firing ("shoot1", "shoot2") its three guns flash in turn."""
    width, height = size
    image = f"{path}.png"
    yield picture(image, size, "boss")
    guns = {"gunLeft": (-round(width * 0.34), round(height * 0.22)), "gunNose": (0, round(height * 0.4)),
            "gunRight": (round(width * 0.34), round(height * 0.22))}
    bones = [{"name": "root"}, {"name": "hull", "parent": "root"}, {"name": "halo", "parent": "hull"},
             *({"name": gun, "parent": "hull", "x": x, "y": y} for gun, (x, y) in guns.items())]
    slots = [{"name": "halo", "bone": "halo", "attachment": "halo", "color": "ffffff99", "blend": "additive"},
             {"name": "hull", "bone": "hull", "attachment": "hull"},
             *({"name": gun, "bone": gun, "color": "ffdd88ff", "blend": "additive"} for gun in guns)]
    spark = attachment(SPARK[0], SPARK[1])
    skins = {"default": {"hull": {"hull": attachment(image, size)},
                         "halo": {"halo": attachment(GLOW[0], GLOW[1])},
                         **{gun: {"flash": spark} for gun in guns}}}

    def phase_change(duration, swell, turns, glow):
        return {"duration": duration, "bones": {
            "hull": {"scale": [key(0, EASE, x=1, y=1), key(duration * 0.4, EASE, x=swell, y=swell),
                               key(duration, x=1, y=1)],
                     "translate": [key(i * duration / 12, "stepped", x=(0, 4, -4)[i % 3], y=0) for i in range(13)]},
            "halo": {"rotate": [key(0, BURST, **angle(0)), key(duration, **angle(360 * turns))],
                     "scale": [key(0, EASE, x=1, y=1), key(duration * 0.5, EASE, x=2.4, y=2.4), key(duration, x=1, y=1)]}},
            "slots": {"hull": {"color": wave(duration, "ffffffff", glow, color, times=3)},
                      "halo": {"color": [key(0, EASE, color="ffffff99"), key(duration * 0.5, EASE, color="ff4444ff"),
                                         key(duration, color="ffffff99")]}}}

    def firing(rounds):
        """Each gun fires `rounds` times a second, the three a third of a round apart; the hull
        kicks back at each shot of the nose gun."""
        gap = 1.0 / rounds
        shots = {gun: [gap * (i + order / 3) for i in range(rounds)] for order, gun in enumerate(guns)}
        kicks = [key(0, x=0, y=0)]
        for shot in shots["gunNose"]:
            kicks += [key(shot, BURST, x=0, y=0), key(shot + 0.08, EASE, x=0, y=round(height * 0.03))]
        kicks.append(key(1.0, x=0, y=0))
        bones = {"hull": {"translate": kicks}, "halo": {"rotate": [key(0, **angle(0)), key(1.0, **angle(-180))]}}
        for gun, times in shots.items():
            bones[gun] = {"scale": [key(0, **both(1))] + [k for shot in times for k in (
                key(shot, BURST, **both(0.6)), key(shot + 0.1, **both(1.6)))]}
        return {"duration": 1.0, "bones": bones,
                "slots": {gun: {"attachment": flash(times, 0.1, "flash")} for gun, times in shots.items()}}

    animations = {
        "none": {"duration": 1.0, "bones": {
            "hull": {"rotate": wave(1.0, -3, 3, angle), "translate": wave(1.0, 0, 1, at(y=height * 0.02))},
            "halo": {"rotate": [key(0, **angle(0)), key(1.0, **angle(90))],
                     "scale": wave(1.0, 1, 1.1, both)}}},
        "start1": phase_change(1.2, 1.12, 2, "ff7777ff"),
        "shoot1": firing(2),
        "start2": phase_change(1.5, 1.2, 4, "ff4466ff"),
        "shoot2": firing(4),
    }
    yield from write(path, size, bones, slots, skins, animations)


def burst(path, size, duration, sparks, tint, ring=True):
    """Played once: a ring swells and fades while sparks fly out from the middle."""
    width, height = size
    # The sparks fly to the edge of the bounds, the ring as far as the narrower side.
    reach = min(width, height) * 0.45
    bones = [{"name": "root"}, {"name": "ring", "parent": "root"},
             *({"name": f"spark{i}", "parent": "root"} for i in range(sparks))]
    slots = ([{"name": "ring", "bone": "ring", "attachment": "ring", "color": tint, "blend": "additive"}] if ring else [])
    slots += [{"name": f"spark{i}", "bone": f"spark{i}", "attachment": "spark", "color": tint, "blend": "additive"}
              for i in range(sparks)]
    spark = attachment(SPARK[0], SPARK[1])
    skins = {"default": {"ring": {"ring": attachment(GLOW[0], GLOW[1])}, **{f"spark{i}": {"spark": spark}
                                                                              for i in range(sparks)}}}
    faded = tint[:6] + "00"
    bone_keys = {"ring": {"scale": [key(0, BURST, **both(0.2)), key(duration, **both(reach * 2.2 / GLOW[1][0]))]}}
    slot_keys = {"ring": {"color": [key(0, color=tint), key(duration * 0.4, EASE, color=tint),
                                    key(duration, color=faded)]}} if ring else {}
    for i in range(sparks):
        turn = 2 * math.pi * i / sparks
        bone_keys[f"spark{i}"] = {
            "translate": [key(0, BURST, x=0, y=0), key(duration, x=round(math.cos(turn) * width * 0.45, 1),
                                                         y=round(math.sin(turn) * height * 0.45, 1))],
            "scale": [key(0, EASE, **both(1.2)), key(duration, **both(0.3))]}
        slot_keys[f"spark{i}"] = {"color": [key(0, color=tint), key(duration * 0.6, EASE, color=tint),
                                            key(duration, color=faded)]}
    animations = {"none": {"duration": duration, "bones": bone_keys, "slots": slot_keys}}
    yield from write(path, size, bones, slots, skins, animations)


def spinner(path, size, kind, duration, skins=()):
    """A pickup: it bobs over a turning glow; a coin (no skins) spins about its upright axis instead.
    Each skin shows a picture of its own."""
    width, height = size
    image = f"{path}.png"
    yield picture(image, size, kind)
    own = {skin: f"{path}({skin}).png" for skin in skins}
    for name in own.values():
        yield picture(name, size, kind)
    bones = [{"name": "root"}, {"name": "glow", "parent": "root"}, {"name": "body", "parent": "root"}]
    slots = [{"name": "glow", "bone": "glow", "attachment": "glow", "color": "ffffff80", "blend": "additive"},
             {"name": "body", "bone": "body", "attachment": "body"}]
    glow = attachment(GLOW[0], GLOW[1])
    scale = round(max(width, height) * 1.3 / GLOW[1][0], 3)
    skin_files = {"default": {"body": {"body": attachment(image, size)}, "glow": {"glow": glow}},
                  **{skin: {"body": {"body": attachment(name, size)}} for skin, name in own.items()}}
    body = ({"translate": wave(duration, -1, 1, at(y=height * 0.06))} if skins else
            {"scale": [key(0, EASE, x=1, y=1), key(duration / 2, EASE, x=-1, y=1), key(duration, x=1, y=1)]})
    animations = {"none": {"duration": duration, "bones": {
        "body": body,
        "glow": {"rotate": [key(0, **angle(0)), key(duration, **angle(-360))],
                 "scale": wave(duration, scale, scale * 1.15, both)}}}}
    yield from write(path, size, bones, slots, skin_files, animations)


def halo(path, size, kind, duration):
    """A shield around the hero: it turns and pulses."""
    image = f"{path}.png"
    yield picture(image, size, kind)
    animations = {"none": {"duration": duration, "bones": {
        "body": {"rotate": [key(0, **angle(0)), key(duration, **angle(360))], "scale": wave(duration, 0.96, 1.04, both)}},
        "slots": {"body": {"color": wave(duration, "ffffffff", "ffffff99", color)}}}}
    yield from write(path, size, [{"name": "body"}], [{"name": "body", "bone": "body", "attachment": "body"}],
                     {"default": {"body": {"body": attachment(image, size)}}}, animations)


def rush(path, size, kind, duration):
    """The sprint's beam: it stretches and flickers."""
    image = f"{path}.png"
    yield picture(image, size, kind)
    animations = {"none": {"duration": duration, "bones": {
        "body": {"scale": [key(i * duration / 4, EASE, x=(1, 0.85)[i % 2], y=(1, 1.08)[i % 2]) for i in range(5)]}},
        "slots": {"body": {"color": [key(i * duration / 6, "stepped", color=("ffffffff", "ffffffb0")[i % 2])
                                     for i in range(7)]}}}}
    yield from write(path, size, [{"name": "body"}],
                     [{"name": "body", "bone": "body", "attachment": "body", "blend": "additive"}],
                     {"default": {"body": {"body": attachment(image, size)}}}, animations)


def warning(path, size, duration):
    """The boss warning: a banner with its word swells in and pulses between two blinking bands."""
    width, height = size
    bones = [{"name": "root"}, {"name": "top", "parent": "root", "y": height // 2 - STRIPE[1][1] // 2,
                                "scaleX": width / STRIPE[1][0]},
             {"name": "bottom", "parent": "root", "y": -(height // 2 - STRIPE[1][1] // 2), "scaleX": width / STRIPE[1][0]},
             {"name": "banner", "parent": "root", "scaleX": width / BANNER[1][0],
              "scaleY": (height - 2 * STRIPE[1][1]) / BANNER[1][1]}]
    slots = [{"name": band, "bone": band, "attachment": "stripe", "color": "ff3333ff"} for band in ("top", "bottom")]
    slots.append({"name": "banner", "bone": "banner", "attachment": "banner"})
    stripe = attachment(STRIPE[0], STRIPE[1])
    skins = {"default": {"top": {"stripe": stripe}, "bottom": {"stripe": stripe},
                         "banner": {"banner": attachment(BANNER[0], BANNER[1])}}}
    blink = [key(i * duration / 4, "stepped", color=("ff3333ff", "ff333355")[i % 2]) for i in range(5)]
    animations = {"none": {"duration": duration, "bones": {
        "top": {"translate": wave(duration, 0, 1, at(x=width * 0.05))},
        "bottom": {"translate": wave(duration, 0, -1, at(x=width * 0.05))},
        "banner": {"scale": [key(0, BURST, x=0.6, y=0.2), key(duration * 0.25, EASE, x=1.05, y=1.05),
                             key(duration * 0.6, EASE, x=0.97, y=0.97), key(duration, x=1, y=1)]}},
        "slots": {"top": {"color": blink}, "bottom": {"color": blink},
                  "banner": {"color": [key(0, EASE, color="ffffff80"), key(duration * 0.25, EASE, color="ffffffff"),
                                       key(duration * 0.6, EASE, color="ffccccff"), key(duration, color="ffffffff")]}}}}
    yield from write(path, size, bones, slots, skins, animations)


def level_up(path, size):
    """The level-up dialog's effect: "none" sweeps a band of light open with a burst of sparks;
    "show" then glows and twinkles."""
    width, height = size
    sparks = 6
    bones = [{"name": "root"}, {"name": "band", "parent": "root", "scaleX": width / STRIPE[1][0]},
             *({"name": f"spark{i}", "parent": "root", "x": round((i + 0.5) * width / sparks - width / 2),
                "y": (height // 4) * (1 if i % 2 else -1)} for i in range(sparks))]
    slots = [{"name": "band", "bone": "band", "attachment": "stripe", "color": "ffe07aff", "blend": "additive"},
             *({"name": f"spark{i}", "bone": f"spark{i}", "attachment": "spark", "color": "fff2b0ff",
                "blend": "additive"} for i in range(sparks))]
    spark = attachment(SPARK[0], SPARK[1])
    skins = {"default": {"band": {"stripe": attachment(STRIPE[0], STRIPE[1])},
                         **{f"spark{i}": {"spark": spark} for i in range(sparks)}}}
    opening = {"band": {"scale": [key(0, BURST, x=0.05, y=0.4), key(0.5, EASE, x=1, y=1.2), key(0.8, x=1, y=1)]},
               **{f"spark{i}": {"scale": [key(0, BURST, **both(0)), key(0.3 + 0.05 * i, EASE, **both(1.4)),
                                          key(0.8, **both(0.8))]} for i in range(sparks)}}
    showing = {"band": {"scale": wave(1.2, 1, 1.15, lambda v: {"x": 1, "y": v})},
               **{f"spark{i}": {"scale": wave(1.2, 0.5 + 0.1 * (i % 3), 1.2, both, times=1 + i % 2),
                                "rotate": [key(0, **angle(0)), key(1.2, **angle(180 if i % 2 else -180))]}
                  for i in range(sparks)}}
    twinkle = {f"spark{i}": {"color": [key(0, color="fff2b0ff"), key(0.6, EASE, color="fff2b040"),
                                       key(1.2, color="fff2b0ff")]} for i in range(sparks)}
    animations = {"none": {"duration": 0.8, "bones": opening},
                  "show": {"duration": 1.2, "bones": showing,
                           "slots": {"band": {"color": wave(1.2, "ffe07aff", "ffe07a99", color)}, **twinkle}}}
    yield from write(path, size, bones, slots, skins, animations)


def effects():
    """The effects of the battle and the screens, with the pictures they share."""
    yield from shared(FLAME, SPARK, GLOW, STRIPE, BANNER)
    yield from rush("spine/effect/sprint", (240, 400), "beam", 0.5)
    yield from spinner("spine/effect/gold", (60, 60), "pickup", 0.8)
    yield from spinner("spine/effect/prop", (100, 100), "pickup", 1.0, skins=("7", "8", "9", "10"))
    yield from halo("spine/effect/armorEffect", (260, 260), "ring", 1.0)
    yield from warning("spine/effect/warning", (800, 200), 1.0)
    # What a shield, power-up, supply or super power-up shows when it is picked up.
    for kind, tint in zip(range(7, 11), ("66ccffff", "ffcc44ff", "77ff88ff", "ff77ddff")):
        yield from burst(f"spine/effect/propPickup({kind})", (200, 200), 0.8, 8, tint)
    # The victory.
    yield from burst("spine/effect/sucAni", (800, 300), 1.6, 12, "ffe07aff")
    yield from level_up("spine/effect/upgradeAni", (720, 100))
