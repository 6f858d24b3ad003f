"""The models of the battle's entities: the skeletons of the planes, wingmen, armors, enemies and
bosses and of the hero's effects, the pictures of bullets and beams, and the particle systems of
the weapons and the hero. Sizes come from the definition maps (maps.py)."""
from . import maps
from .art import picture
from .formats import json_file, plist_file

PLANE_ANIMATIONS = {"none": 1.0, "shoot": 0.5}
BOSS_ANIMATIONS = {"none": 1.0, "start1": 1.2, "shoot1": 1.0, "start2": 1.5, "shoot2": 1.0}


def skeleton(path, size, kind, animations, skins=()):
    """A skeleton whose one attachment, a picture of its kind, fills its bounds around its origin."""
    width, height = size
    image = f"{path}.png"
    yield picture(image, size, kind)
    yield f"{path}.skel", json_file({
        "bounds": [-width // 2, -height // 2, width, height], **({"skins": list(skins)} if skins else {}),
        "animations": {name: {"duration": seconds} for name, seconds in animations.items()},
        "attachments": [{"image": image, "position": [0, 0], "size": [width, height]}]})
    yield f"{path}.atlas", json_file({"pages": []})


def particles(name, **keys):
    """An endless emitter of dots; the keys override the defaults."""
    system = {"duration": -1.0, "maxParticles": 30, "particleLifespan": 0.3, "particleLifespanVariance": 0.1,
              "speed": 60.0, "angle": 270.0, "angleVariance": 20.0, "startParticleSize": 20.0, "finishParticleSize": 4.0,
              "startColorRed": 1.0, "startColorGreen": 0.8, "startColorBlue": 0.4, "startColorAlpha": 1.0,
              "finishColorAlpha": 0.0, "textureFileName": "dot.png", "blendFuncDestination": 1, **keys}
    return f"particle/{name}.plist", plist_file(system)


def files():
    for i in range(maps.PLANES):
        if i != 5:  # plane 5 is a picture (maps.battle_pictures)
            yield from skeleton(f"spine/plane/plane({i})", (maps.PLANE, maps.PLANE), "plane", PLANE_ANIMATIONS)
        yield from skeleton(f"spine/wingman/wingman({i})", (maps.WINGMAN, maps.WINGMAN), "plane", PLANE_ANIMATIONS)
        yield from skeleton(f"spine/armor/armor({i})", (maps.ARMOR, maps.ARMOR), "box", {"none": 1.0})
    for i in range(maps.ENEMIES):
        side = maps.enemy_side(i)
        yield from skeleton(f"spine/enemy/enemy({i})", (side, side), "enemy", {"none": 1.0})
    for i in range(maps.BOSSES):
        yield from skeleton(f"spine/boss/boss({i})", (maps.BOSS, maps.BOSS), "boss", BOSS_ANIMATIONS)
    yield from skeleton("spine/effect/sprint", (240, 400), "beam", {"none": 0.5})
    # The pickups: coins, and the power-ups by their skin.
    yield from skeleton("spine/effect/gold", (60, 60), "pickup", {"none": 0.8})
    yield from skeleton("spine/effect/prop", (100, 100), "pickup", {"none": 1.0}, skins=("7", "8", "9", "10"))
    yield from skeleton("spine/effect/armorEffect", (260, 260), "ring", {"none": 1.0})

    for path, kind, size in maps.battle_pictures():
        yield picture(path, size, kind)

    # The tips of fitting beams, the exhaust of missiles, the glow of a ball and the sprint's rush.
    for tip in (5, 6):
        yield particles(f"bulletBomb({tip})", speed=150.0, angleVariance=180.0, startParticleSize=40.0,
                        finishParticleSize=8.0)
    yield particles("missileTail", maxParticles=40, particleLifespan=0.25, speed=80.0, startParticleSize=14.0,
                    finishParticleSize=2.0)
    yield particles("orbGlow", maxParticles=20, speed=20.0, angleVariance=180.0, startParticleSize=36.0,
                    finishParticleSize=10.0, startColorRed=0.5, startColorGreen=0.9, startColorBlue=1.0)
    yield particles("sprintEffect", maxParticles=80, particleLifespan=0.6, speed=1600.0, angle=180.0, angleVariance=2.0,
                    sourcePositionVariancex=0.0, sourcePositionVariancey=540.0, startParticleSize=10.0,
                    finishParticleSize=10.0, startColorRed=1.0, startColorGreen=1.0, startColorBlue=1.0)
