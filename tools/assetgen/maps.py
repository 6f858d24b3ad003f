"""The battle's definition maps, flight paths and waves.

Each kind's map is as big as its model: "center" lies in the middle of the map, and the named
points and launchers around it are where they show on the model. Map y grows upward. The
models (models.py) and outlines (bodies.py) take their sizes from the tables here.
"""
from .formats import point, tmx_file

SCREEN = (1080, 1920)

PLANES = WINGMEN = PODS = ARMORS = LASERS = 7
ENEMIES, BOSSES, BULLETS, ENEMY_BULLETS = 28, 10, 24, 15

# Sides of the models, in points.
PLANE, WINGMAN, POD, ARMOR, BOSS = 200, 100, 80, 160, 320


def enemy_side(i):
    """An enemy's size grows with its size class, id % 4."""
    return 120 + 30 * (i % 4)


# Relative to the start, y growing downward: a line, two curves and a spline down the screen,
# a short drop, and turns that come back up on the right and on the left.
PATHS = [[(0, 0), (0, 2400)], [(0, 0), (100, 200), (400, 2400)], [(0, 0), (-400, 800), (400, 1600), (0, 2400)],
         [(0, 0), (250, 600), (-250, 1200), (250, 1800), (0, 2400)], [(0, 0), (0, 600)],
         [(0, 0), (0, 1200), (500, 1200), (500, -800)], [(0, 0), (0, 1200), (-500, 1200), (-500, -800)]]
STRAIGHT, CURVE, S_CURVE, ZIGZAG, DROP_PATH, TURN_RIGHT, TURN_LEFT = range(len(PATHS))


def centre(side):
    return {"name": "center", "x": side // 2, "y": side // 2}


# Growth of a stat: a share of its base per level, per advance stage and per star. Shooting
# speeds up more slowly, so that even an item of the last stage fires volleys steps apart.
GROWTH = {"GG": 0.05, "OG": 0.1, "SG": 0.1}
SHOOTING_GROWTH = {"GG": 0.01, "OG": 0.02, "SG": 0.02}


def stats(attack, hp, armor, shoot_speed):
    base = {"Atk": float(attack), "Hp": float(hp), "Armor": float(armor), "ShootSpeed": float(shoot_speed)}
    growth = {f"{prefix}_{name}": (SHOOTING_GROWTH if name == "ShootSpeed" else GROWTH)[prefix]
              for prefix in GROWTH for name in base}
    return {**base, **growth}


def definition(side, properties, points=(), launchers=()):
    groups = {"Obj": (properties, [centre(side), *points])}
    if launchers:
        groups["Launchers"] = ({}, launchers)
    return tmx_file((side, side), groups)


# Launchers.

def launcher(name, bullet, at, rotate=0.0, **fields):
    """One "Launchers" object: every needed key, then the optional ones given."""
    x, y = at
    return {"name": name, "x": x, "y": y, "ActionType": 0, "Rotate": float(rotate), "BulletID": bullet,
            "ShootSpeedScale": 1.0, "ShootTime": 1.0, "ShootDelay": 0.0, "ShootBufTime": 0.0,
            "RotateToTarget": False, "ShootV": 1.0, **fields}


def fan(start, stop, step):
    return {"BulletEmitInfo": f"7*{start}*{stop}*{step}"}


def sweep(start, stop, count):
    return {"ActionType": 2, "ActionInfo": f"{start}*{stop}*{count}"}


def ping_pong(start, stop, step):
    return {"BulletEmitInfo": f"6*{start}*{stop}*{step}"}


def spray(width, spread, count):
    return {"ActionType": 5, "ActionInfo": f"{{{{{-width // 2},0}},{{{width},20}}}}*{{{-spread},{spread}}}*{count}"}


def moving(dx, seconds, repeat):
    return {"ActionType": 3, "ActionInfo": f"{point(dx, 0)}*{seconds}*{repeat}"}


def laser_beam(laser):
    return {"Type": 1, "BulletID": laser}


NOSE, LEFT_GUN, RIGHT_GUN = (100, 180), (55, 130), (145, 130)


def guns(level, bullet, rotate=0, **fields):
    return [launcher(level, bullet, LEFT_GUN, -rotate, **fields), launcher(level, bullet, RIGHT_GUN, rotate, **fields)]


def plane_levels(i):
    """The four power levels of plane i, each firing its own bullet i in a style of its own."""
    b = i
    nose = lambda level, **fields: launcher(level, b, NOSE, **fields)  # noqa: E731
    styles = [
        # 0: a widening spread of straight shots, a fan at the top.
        [[nose("0_0")], guns("0_1", b), [nose("0_2"), *guns("0_2", b, 6)], [nose("0_3", **fan(-20, 21, 10)), *guns("0_3", b, 6)]],
        # 1: a sweeping nose gun.
        [[nose("0_0")], [nose("0_1", **sweep(-10, 10, 3))], [nose("0_2", **sweep(-20, 20, 5)), *guns("0_2", b)],
         [nose("0_3", ShootSpeedScale=0.5, **sweep(-30, 30, 7)), *guns("0_3", b, 8)]],
        # 2: a gun that swings to and fro.
        [[nose("0_0")], [nose("0_1", **ping_pong(-15, 15, 5))], [nose("0_2", **ping_pong(-20, 20, 10)), *guns("0_2", b)],
         [nose("0_3", ShootSpeedScale=0.5, **ping_pong(-30, 30, 10)), *guns("0_3", b, 6)]],
        # 3: a beam that stops at what it hits, then one that seeks.
        [[nose("0_0")], guns("0_1", b), [nose("0_2", **laser_beam(0)), *guns("0_2", b)],
         [nose("0_3", **laser_beam(1)), *guns("0_3", b, 10, **fan(-10, 11, 10))]],
        # 4: a scatter of shots in a box before the nose.
        [[nose("0_0")], [nose("0_1", **spray(60, 8, 2))], [nose("0_2", **spray(80, 10, 3)), *guns("0_2", b)],
         [nose("0_3", ShootSpeedScale=0.7, **spray(120, 14, 5)), *guns("0_3", b, 6)]],
        # 5: guns that slide from side to side, and shots that surge ahead.
        [[nose("0_0")], [nose("0_1"), *guns("0_1", b, **moving(40, 0.5, -2))],
         [nose("0_2", BulletEmitInfo="8*0.15*1*1*240"), *guns("0_2", b, **moving(40, 0.5, -2))],
         [nose("0_3", BulletEmitInfo="8*0.15*1*1*240"), nose("0_3", **fan(-12, 13, 12)),
          *guns("0_3", b, **moving(60, 0.4, -1))]],
        # 6: the tutorial's plane: shots, then a beam with a burning tip.
        [[nose("0_0")], [nose("0_1"), *guns("0_1", b)], [nose("0_2", **laser_beam(2)), *guns("0_2", b, 4)],
         [nose("0_3", **laser_beam(2)), *guns("0_3", b, 8, **fan(-8, 9, 8))]],
    ]
    return [item for level in styles[i] for item in level]


def wingman_levels(i):
    """Wingmen fire bullets 7 to 13; from the second level they add an angled shot, at the top a sweep,
    and wingmen 3 and 4 a beam."""
    b, nose = 7 + i, (WINGMAN // 2, WINGMAN - 10)
    top = [launcher("0_3", b, nose, **sweep(-15, 15, 4))]
    if i in (3, 4):
        top.append(launcher("0_3", 0, nose, **laser_beam(i)))
    return [launcher("0_0", b, nose), launcher("0_1", b, nose), launcher("0_1", b, nose, 10),
            launcher("0_2", b, nose, -10), launcher("0_2", b, nose, 10), *top]


def pod_levels(i):
    """Pods fire homing missiles, bullets 14 to 20, each first surging along its launcher's angle."""
    b = 14 + i
    out = {"ShootSpeedScale": 3.0, "BulletEmitInfo": "8*0.3*1*1*160"}
    ahead = {"ShootSpeedScale": 3.0, "BulletEmitInfo": "8*0.3*1*2*260", "ShootBufTime": 0.5}
    left, right = (POD // 2 - 20, POD // 2), (POD // 2 + 20, POD // 2)
    return [launcher("0_0", b, left, **out), launcher("0_1", b, left, **out), launcher("0_1", b, right, **ahead),
            launcher("0_2", b, left, -20, **out), launcher("0_2", b, right, 20, **out),
            launcher("0_3", b, left, -20, **out), launcher("0_3", b, right, 20, **out), launcher("0_3", b, right, **ahead)]


# The enemies and bosses of the first planets keep to the plainer patterns.
FIRST_TIERS = 4


def enemy_levels(i):
    """Enemies fire down the screen (their node is turned round), by size class: a shot that first
    drops along a flight path, an aimed shot (from the fifth tier on, then a gun that slides to and
    fro), a fan, and a burst of sweeps followed by a spray."""
    side = enemy_side(i)
    nose = (side // 2, side - 15)
    b = i % ENEMY_BULLETS
    kind = i % 4
    if kind == 0:
        return [launcher("0_0", b, nose, BulletEmitInfo=f"1*{DROP_PATH}*0.6*1*1")]
    if kind == 1:
        aimed = [launcher("0_0", b, nose, RotateToTarget=True, ShootV=1.2)]
        if i // 4 < FIRST_TIERS:
            return aimed
        return aimed + [launcher("0_1", b, nose, ShootSpeedScale=0.5, ShootTime=4.0, ShootDelay=0.5,
                                 **moving(side // 3, 0.5, -2))]
    if kind == 2:
        return [launcher("0_0", b, nose, **fan(-30, 31, 15)), launcher("0_1", b, nose, RotateToTarget=True)]
    return [launcher("0_0", b, nose, ShootSpeedScale=0.25, ShootTime=6.0, ShootDelay=0.5, NeedPause=True,
                     **sweep(-40, 40, 5)),
            launcher("0_1", b, nose, **spray(side // 2, 20, 4))]


def boss_levels(i):
    """Two sets in each phase: grade 0 before half HP, grade 1 after; bosses 2 and 7 add a beam, and
    those from the fifth tier on a third set before half HP, of aimed guns that slide apart and back."""
    nose = (BOSS // 2, BOSS - 30)
    wings = [(BOSS // 2 - 110, BOSS - 90), (BOSS // 2 + 110, BOSS - 90)]
    b = i % ENEMY_BULLETS
    phase2 = [launcher("1_0", (b + 5) % ENEMY_BULLETS, nose, ShootSpeedScale=0.3, ShootTime=8.0, ShootDelay=1.0,
                       **ping_pong(-40, 40, 10)),
              *[launcher("1_1", b, at, RotateToTarget=True, ShootSpeedScale=0.5, ShootTime=4.0, ShootDelay=0.5)
                for at in wings]]
    if i in (2, 7):
        phase2.append(launcher("1_1", 0, nose, **laser_beam(5 if i == 2 else 6)))
    phase1 = [launcher("0_0", b, nose, **fan(-45, 46, 15)),
              *[launcher("0_1", b, at, ShootSpeedScale=0.5, ShootTime=4.0, ShootDelay=0.5, **sweep(-20, 20, 3))
                for at in wings]]
    if i >= FIRST_TIERS:
        phase1 += [launcher("0_2", (b + 3) % ENEMY_BULLETS, at, RotateToTarget=True, ShootSpeedScale=0.4, ShootTime=5.0,
                            ShootDelay=0.5, **moving(dx, 1.0, -2)) for at, dx in zip(wings, (-60, 60))]
    return [*phase1, *phase2]


def blood(side, scale=None):
    """The blood bar just past the back of a model turned round: above it on the screen."""
    bar = {"name": "blood", "x": side // 2, "y": -12}
    return bar if scale is None else {**bar, "Scale": scale}


# Bullets: (size of its picture, speed, its other properties).

def hero_bullet(i):
    if i < 7:
        model = [{"ResModel": 2, "ResName": f"bullet({i}).png"}, {"ResModel": 2, "ResName": f"bullet({i}).png"},
                 {"ResModel": 2, "ResName": f"bullet({i}).png"}, {"ResModel": 2, "ResName": f"bullet({i}).png"},
                 {"ResModel": 2, "ResName": f"bullet({i}).png"}, {"ResModel": 4, "ResInfo": "bulletAni(5)_%d.png*0*3*0.08"},
                 {"ResModel": -1, "ResInfo": point(28, 28), "Invincible": True}][i]
        return (24, 48) if i != 6 else (28, 28), 1800, {"RotateType": 4, **model}
    if i < 14:
        turn = {"RotateType": 3} if i == 10 else {"RotateType": 4}
        return (16, 32), 1600, {"ResModel": 2, "ResName": f"bullet({i}).png", **turn}
    if i < 21:
        return (20, 44), 900, {"ResModel": 2, "ResName": f"bullet({i}).png", "IsTrack": True, "ScanningR": 900.0,
                               "DestoryR": 60.0, "RotateType": 4}
    return [((40, 40), 1200, {"ResModel": 2, "ResName": "bullet(21).png", "Invincible": True, "RotateType": 3}),
            ((18, 36), 1700, {"ResModel": 2, "ResName": "bullet(22).png", "RotateType": 5, "useEmitAngle": True}),
            ((24, 24), 1500, {"ResModel": 2, "ResName": "bullet(23).png", "MainModelHide": True})][i - 21]


def enemy_bullet(i):
    size = (24, 24) if i % 3 else (18, 36)
    model = {"ResModel": 2, "ResName": f"enemyBullet({i}).png"}
    if i == 4:
        model = {"ResModel": 4, "ResInfo": "enemyBulletAni(4)_%d.png*0*4*0.1"}
    extra = {"RotateType": 4 if i % 3 == 0 else 3 if i == 5 else 0}
    if i == 3:
        extra.update({"IsTrack": True, "ScanningR": 600.0, "DestoryR": 50.0})  # an enemy bullet never gets a target
    if i == 7:
        extra["Invincible"] = True
    return size, 400 + 25 * i, {**model, **extra}


# The particle systems that follow bullets: a missile's exhaust and the glow of a ball with no picture.
FOLLOWER_PARTICLES = ("particle/missileTail.plist", "particle/orbGlow.plist")


def followers(size, streak, particle):
    """The points of a bullet's map: its middle, and a streak or a particle system at its tail."""
    width, height = size
    side = max(width, height)
    tail = {"x": side // 2, "y": (side - height) // 2}
    points = []
    if streak:
        points.append({"name": "Streak", **tail, **streak})
    if particle:
        points.append({"name": "Particle", **tail, "ResName": particle})
    return side, points


def bullet_map(name, size, speed, properties, hero_side):
    """Missiles trail a streak and their exhaust; a hidden ball is only its streak; a ball without a
    picture glows."""
    missile = hero_side and properties.get("IsTrack", False)
    streak = ({"ResName": "streak.png", "ResInfo": "0.3*4*14", "VisibaleAction": 0.1} if missile else
              {"ResName": "streak.png", "ResInfo": "0.2*2*24", "VisibaleAction": 0.0} if properties.get("MainModelHide") else None)
    particle = (FOLLOWER_PARTICLES[0] if missile else FOLLOWER_PARTICLES[1] if properties.get("ResModel") == -1 else None)
    side, points = followers(size, streak, particle)
    body = {"BodyName": name} if hero_side else {}
    return definition(side, {"V": speed, **properties, **body}, points)


# Lasers: (Type, Count, Distance, its other properties).
LASER_KINDS = [
    (1, 5, 400, {"IsFixTarget": True, "ResModel": 1, "ResName": "laser/laser(0).png", "V": 600.0}),
    (1, 5, 400, {"IsTrack": True, "ResModel": 2, "ResName": "laser(1).png", "V": 800.0}),
    (1, 5, 400, {"IsFixTarget": True, "ResModel": 1, "ResName": "laser/laser(2).png", "V": 700.0}),
    (0, 4, 400, {"IsFixTarget": True, "Format": "laser(3)_%d.png", "StartFrame": 0, "FrameCount": 3, "DelayUnits": 0.08}),
    (0, 4, 400, {"IsTrack": True, "Format": "laser(4)_%d.png", "StartFrame": 0, "FrameCount": 3, "DelayUnits": 0.08}),
    (1, 5, 400, {"IsFixTarget": True, "ResModel": 2, "ResName": "laser(5).png", "V": 500.0}),
    (0, 3, 400, {"Format": "laser(6)_%d.png", "StartFrame": 0, "FrameCount": 3, "DelayUnits": 0.1}),
]
LASER_WIDTH = 60


def laser_length(i):
    kind, count, distance, _ = LASER_KINDS[i]
    return count * distance if kind == 0 else (count - 1) * distance


def laser_map(i):
    kind, count, distance, properties = LASER_KINDS[i]
    return definition(LASER_WIDTH, {"Type": kind, "Count": count, "Distance": float(distance),
                                    "BodyName": f"laser({i})", **properties})


def definitions():
    """(folder, name, model size or None, map) for every definition map the game loads."""
    # Wingmen fly off the tips of the wings, a little behind.
    wings = [{"name": "leftWingman", "x": -60, "y": 60}, {"name": "rightWingman", "x": PLANE + 60, "y": 60}]
    for i in range(PLANES):
        plane = {"ResModel": 1 if i == 5 else 0, "ModelScale": 1.0, "BodyName": f"plane({i})",
                 **stats(100 + 20 * i, 1000 + 200 * i, 10 + 0.5 * i, 8)}
        yield "plane", f"plane({i})", PLANE, definition(PLANE, plane, wings, plane_levels(i))
        for side in ("left", "right"):
            wingman = definition(WINGMAN, {"ResModel": 0, **stats(30 + 5 * i, 0, 0, 3)}, launchers=wingman_levels(i))
            yield "wingman", f"wingman({i})_{side}", WINGMAN, wingman
        yield "missile", f"missile({i})", POD, definition(POD, stats(60 + 10 * i, 0, 0, 1), launchers=pod_levels(i))
        armor = {"ResModel": 0, **stats(0, 300 + 100 * i, 2.5 + 0.5 * i, 0)}
        yield "armor", f"armor({i})", ARMOR, definition(ARMOR, armor)
        yield "laser", f"laser({i})", (LASER_WIDTH, laser_length(i)), laser_map(i)
    for i in range(ENEMIES):
        side = enemy_side(i)
        properties = {"ShootSpeed": 1.0, "V": 0, "AutoRotate": False, "IsBoss": False, "AutoChangeLauncherDelay": 2.0,
                      "ResModel": 0, "Star": 0, "Order": 0}
        points = [blood(side)] if i % 4 == 3 else [blood(side, 0.8)] if i % 4 == 2 else []
        yield "enemy", f"enemy({i})", side, definition(side, properties, points, enemy_levels(i))
    for i in range(BOSSES):
        properties = {"ShootSpeed": 1.0, "V": 0, "AutoRotate": False, "IsBoss": True, "AutoChangeLauncherDelay": 1.5,
                      "ResModel": 0, "Star": 0, "Order": 0}
        yield "boss", f"boss({i})", BOSS, definition(BOSS, properties, [blood(BOSS, 2.0)], boss_levels(i))
    for i in range(BULLETS):
        size, speed, properties = hero_bullet(i)
        yield "bullet", f"bullet({i})", size, bullet_map(f"bullet({i})", size, speed, properties, True)
    for i in range(ENEMY_BULLETS):
        size, speed, properties = enemy_bullet(i)
        yield "enemyBullet", f"enemyBullet({i})", size, bullet_map(f"enemyBullet({i})", size, speed, properties, False)


# The sprite frames the maps name, by atlas: frame name -> (picture kind, size).
def battle_frames():
    frames = {}
    for bullet, count, kind, animated in ((hero_bullet, BULLETS, "bullet", 5), (enemy_bullet, ENEMY_BULLETS, "dot", 4)):
        for i in range(count):
            size, _, properties = bullet(i)
            if properties.get("ResModel") == 2:
                frames[properties["ResName"]] = (kind, size)
        # The frames of the one bullet of each side that is a frame animation.
        frame_format, first, frame_count, _ = bullet(animated)[2]["ResInfo"].split("*")
        for frame in range(int(first), int(first) + int(frame_count)):
            frames[frame_format % frame] = (kind, bullet(animated)[0])
    for i, (kind, count, distance, properties) in enumerate(LASER_KINDS):
        if kind == 0:
            for frame in range(properties["FrameCount"]):
                frames[properties["Format"] % frame] = ("beam", (LASER_WIDTH, distance))
        elif properties["ResModel"] == 2:
            frames[properties["ResName"]] = ("beam", (LASER_WIDTH, distance))
    return frames


def battle_pictures():
    """The image files the maps name: (path under the pack, picture kind, size)."""
    for i in range(BULLETS):
        size, _, properties = hero_bullet(i)
        if properties.get("ResModel") == 1:
            yield f"res/{properties['ResName']}", "bullet", size
    for i in range(ENEMY_BULLETS):
        size, _, properties = enemy_bullet(i)
        if properties.get("ResModel") == 1:
            yield f"res/{properties['ResName']}", "dot", size
    for kind, count, distance, properties in LASER_KINDS:
        if kind == 1 and properties["ResModel"] == 1:
            yield f"res/{properties['ResName']}", "beam", (LASER_WIDTH, distance)
    yield "res/streak.png", "dot", (16, 16)
    yield "animations/plane/plane(5).png", "plane", (PLANE, PLANE)


def script(path, seconds, wait=0, ease=0):
    """A motion script: wait, then fly the path once."""
    return f"{wait}*{path}*{seconds}*{ease}*1"


# Enemies come in from above the screen, and are on it (active, firing, open to hits) once they
# have dropped into it.
ENTER = script(DROP_PATH, 1.2, ease=1)
BOSS_ENTER = script(DROP_PATH, 3, ease=1)


def wave(enemy, x, count=1, play=script(STRAIGHT, 5), interval=0.6, space=(0, 0), delay=0.5):
    """One wave: `count` enemies of size class `enemy` (or a boss, 1000) from (x, above the top),
    each dropping in, then flying its play script, finished when it leaves the screen."""
    boss = enemy >= 1000
    return {"name": "wave", "x": x, "y": 2100, "EnterInfo": BOSS_ENTER if boss else ENTER, "PlayInfo": "" if boss else play,
            "ExitInfo": "" if boss else "0", "FormCount": count, "EnterInterval": float(interval),
            "FormSpace": point(*space), "EnemyID": enemy, "EmitDelay": float(delay)}


def hover(seconds):
    """Stays where it dropped in for a while, then dives down and out."""
    return script(STRAIGHT, 4, wait=seconds, ease=2)


# The ordinary groups: columns, rows and pairs of the four size classes of a tier.
GROUPS = [
    [wave(0, 540, 4)],
    [wave(0, 300, 3, script(S_CURVE, 5)), wave(0, 780, 3, script(S_CURVE, 5), delay=1.0)],
    [wave(1, 300, 3, hover(2.5), interval=0, space=(240, 0))],
    [wave(2, 340, 2, script(TURN_RIGHT, 5), interval=1.0), wave(2, 740, 2, script(TURN_LEFT, 5), interval=1.0)],
    [wave(0, 540, 5, script(ZIGZAG, 6), interval=0.5)],
    [wave(3, 540, 1, hover(4))],
    [wave(1, 200, 4, script(CURVE, 5))],
    [wave(0, 400, 3, script(STRAIGHT, 4)), wave(2, 700, 1, hover(3), delay=1.5)],
    [wave(1, 300, 3, hover(2), interval=0, space=(240, 0)), wave(0, 540, 4, script(STRAIGHT, 4), delay=3.0)],
    [wave(2, 340, 1, script(TURN_RIGHT, 5)), wave(2, 740, 1, script(TURN_LEFT, 5)), wave(3, 540, 1, hover(3), delay=1.0)],
    [wave(3, 360, 2, hover(3), interval=0, space=(360, 0))],
]
# The boss groups: the boss alone, or with escorts that come once it has arrived.
BOSS_GROUPS = [
    [wave(1000, 540)],
    [wave(1000, 540), wave(0, 200, 3, delay=4.0), wave(0, 880, 3, delay=4.0)],
    [wave(1000, 540), wave(1, 300, 3, hover(3), interval=0, space=(240, 0), delay=5.0)],
    [wave(1000, 540), wave(2, 340, 1, script(TURN_RIGHT, 5), delay=4.0), wave(2, 740, 1, script(TURN_LEFT, 5), delay=4.0)],
]


def waves():
    groups = {f"formGroup{i}": ({}, waves) for i, waves in enumerate(GROUPS)}
    groups.update({f"BossFormGroup{i}": ({}, waves) for i, waves in enumerate(BOSS_GROUPS)})
    return tmx_file(SCREEN, groups)


def files():
    for folder, name, _, content in definitions():
        yield f"data/{folder}/{name}.tmx", content
    paths = [{"name": f"path{i}", "x": 540, "y": 1920, "polyline": points} for i, points in enumerate(PATHS)]
    yield "data/paths.tmx", tmx_file(SCREEN, {"paths": ({}, paths)})
    yield "data/Formations.tmx", waves()
