"""The battle's definition maps, flight paths and waves."""
from .formats import point, tmx_file

SIDE = 200
SCREEN = (1080, 1920)
CENTER = {"name": "center", "x": SIDE // 2, "y": SIDE // 2}

# Relative to the start, y growing downward: a line, two curves and a spline.
PATHS = [[(0, 0), (0, 2400)], [(0, 0), (100, 200), (400, 2400)], [(0, 0), (-400, 800), (400, 1600), (0, 2400)],
         [(0, 0), (250, 600), (-250, 1200), (250, 1800), (0, 2400)], [(0, 0), (0, 600)]]


def stats(attack, hp, armor, shoot_speed):
    base = {"Atk": float(attack), "Hp": float(hp), "Armor": float(armor), "ShootSpeed": float(shoot_speed)}
    growth = {f"{prefix}_{name}": value / share
              for prefix, share in (("GG", 20), ("OG", 4), ("SG", 10)) for name, value in base.items()}
    return {**base, **growth}


def launcher(name, bullet, rotate=0):
    return {"name": name, "x": SIDE // 2, "y": SIDE - 20, "ActionType": 0, "Rotate": rotate, "BulletID": bullet,
            "ShootSpeedScale": 1.0, "ShootTime": 1, "ShootDelay": 0.0, "ShootBufTime": 0, "RotateToTarget": False,
            "ShootV": 1.0}


def power_levels(bullet):
    """Each power level adds a barrel to the fan."""
    return [launcher(f"0_{power}", bullet, 8 * barrel - 4 * power) for power in range(4) for barrel in range(power + 1)]


def definition(properties, points=(), launchers=()):
    groups = {"Obj": (properties, [CENTER, *points])}
    if launchers:
        groups["Launchers"] = ({}, launchers)
    return tmx_file((SIDE, SIDE), groups)


def enemy(boss, launchers):
    properties = {"ShootSpeed": 1.0, "V": 0, "AutoRotate": False, "IsBoss": boss, "AutoChangeLauncherDelay": 2.0}
    return definition(properties, launchers=launchers)


def bullet(name, speed):
    return definition({"ResModel": -1, "ResInfo": point(20, 40), "V": speed, "RotateType": 4, "BodyName": name})


def definitions():
    """(folder, name, size of its body or None, map)"""
    wings = [{"name": "leftWingman", "x": 0, "y": 60}, {"name": "rightWingman", "x": SIDE, "y": 60}]
    for i in range(7):
        plane = {"ResModel": 0, "ModelScale": 1.0, "BodyName": f"plane({i})", **stats(100 + 20 * i, 1000 + 200 * i, 10, 6)}
        yield "plane", f"plane({i})", 40, definition(plane, wings, power_levels(i))
        yield "missile", f"missile({i})", None, definition(stats(60 + 10 * i, 0, 0, 1), launchers=power_levels(14 + i))
        yield "armor", f"armor({i})", None, definition({"ResModel": 0, **stats(0, 300 + 100 * i, 20 + 5 * i, 0)})
        yield "laser", f"laser({i})", 20, definition({"Type": 1, "Count": 1, "Distance": 1920, "V": 600, "BodyName": f"laser({i})"})
        for side in ("left", "right"):
            wingman = definition({"ResModel": 0, **stats(30 + 5 * i, 0, 0, 3)}, launchers=power_levels(7 + i))
            yield "wingman", f"wingman({i})_{side}", None, wingman
    for i in range(28):
        yield "enemy", f"enemy({i})", 40 + 15 * (i % 4), enemy(False, [launcher("0_0", i % 15)])
    for i in range(10):
        yield "boss", f"boss({i})", 160, enemy(True, [launcher("0_0", i), launcher("1_0", i + 5)])
    for folder, count, speed in (("bullet", 24, 1800), ("enemyBullet", 15, 500)):
        for i in range(count):
            yield folder, f"{folder}({i})", 10, bullet(f"{folder}({i})", speed)


def waves():
    def wave(enemy_id, x, path, count, leave):
        return {"name": "wave", "x": x, "y": 2100, "EnterInfo": f"0*{path}*6*0*1", "PlayInfo": "", "ExitInfo": leave,
                "FormCount": count, "EnterInterval": 0.5, "FormSpace": point(0, 0), "EnemyID": enemy_id, "EmitDelay": 0.5}

    groups = {f"formGroup{i}": ({}, [wave(i % 4, 340 + 40 * i, i % 4, 4 - i % 4, "0")]) for i in range(11)}
    groups.update({f"BossFormGroup{i}": ({}, [wave(1000, 540, 4, 1, "")]) for i in range(4)})
    return tmx_file(SCREEN, groups)


def files():
    for folder, name, _, content in definitions():
        yield f"data/{folder}/{name}.tmx", content
    paths = [{"name": f"path{i}", "x": 540, "y": 1920, "polyline": points} for i, points in enumerate(PATHS)]
    yield "data/paths.tmx", tmx_file(SCREEN, {"paths": ({}, paths)})
    yield "data/Formations.tmx", waves()
