"""The models of the battle's entities: the skeletons of the planes, wingmen, armors, enemies and
bosses and those of the effects of the battle and the screens (made by skeletons.py), the pictures
of bullets and beams, and the particle systems of the weapons and the hero. Sizes come from the
definition maps (maps.py)."""
from . import maps, skeletons
from .art import picture
from .formats import plist_file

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
            yield from skeletons.flyer(f"spine/plane/plane({i})", (maps.PLANE, maps.PLANE), "plane")
        yield from skeletons.flyer(f"spine/wingman/wingman({i})", (maps.WINGMAN, maps.WINGMAN), "plane")
        yield from skeletons.still(f"spine/armor/armor({i})", (maps.ARMOR, maps.ARMOR), "box")
    for i in range(maps.ENEMIES):
        side = maps.enemy_side(i)
        yield from skeletons.enemy(f"spine/enemy/enemy({i})", (side, side))
    for i in range(maps.BOSSES):
        yield from skeletons.boss(f"spine/boss/boss({i})", (maps.BOSS, maps.BOSS))
    yield from skeletons.effects()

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
