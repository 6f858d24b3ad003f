"""Levels, prices, awards, the defaults of the saved state, and the tutorials."""
from .formats import json_file, plist_file, point

IDS_PER_MATERIAL_TYPE = [7, 7, 7, 7, 4, 3, 5, 5]
EXP_BALL, BOX, BATTLE_ITEM, SPECIAL = 4, 5, 6, 7
UNIVERSAL, GOLD, GEM, EXP = 0, 1, 2, 4

# Each main achievement: the event kind it follows, and the targets of its sub-achievements.
ACHIEVEMENTS = [(0, [10, 20, 30, 40]), (2, [1, 20, 100]), (13, [15, 100, 300]), (14, [5, 10, 30]), (4, [1, 10, 50]),
                (5, [5000, 50000]), (10, [1, 25]), (12, [100, 1000]), (15, [1, 3, 6]), (19, [5, 30])]
# Daily tasks as (kind, target): logging in comes first, "finish them all" last, counting the ten
# before it. The first five keep their places of the six-task list, so that a store saved with it
# keeps today's progress on them.
TASKS = [(92, 1), (2, 3), (4, 1), (10, 1), (7, 2), (12, 50), (19, 2), (20, 2), (5, 3000), (21, 2)]
TASKS.append((93, len(TASKS)))


def record(*fields):
    return "|".join(map(str, fields))


def level(number):
    planet, index = divmod(number, 10)
    drops = [(SPECIAL, EXP, 0, 100), (SPECIAL, GOLD, 500 + 50 * number, 100), (SPECIAL, GEM, 20 + 2 * planet, 0.5),
             (index % 4, planet % 7, 5, 1), (EXP_BALL, planet % 4, 4, 50)]
    return {"kill": 60 + 3 * planet, "hp": 50 + 3 * planet,
            "enemyID": 1000 + planet if index == 9 else 4 * (planet % 7) + index % 4,
            "drop": [dict(zip(("type", "id", "num", "get"), drop)) for drop in drops]}


def catalogue():
    packs = [(20, "$0.99", ""), (65, "$2.99", "+8%"), (150, "$5.99", "+25%"), (500, "$17.99", "+39%"), (1000, "$29.99", "+67%")]
    return {
        "Gems": [{"amount": amount, "price": price, "noAd": i > 0, "tip": tip} for i, (amount, price, tip) in enumerate(packs)],
        "FreeGem": {"amount": 5, "time": 1800},
        "FreeGold": {"amount": 1000, "time": 600},
        "Golds": [{"amount": amount, "price": price} for amount, price in
                  ((2000, 10), (11000, 50), (24000, 100), (65000, 250), (140000, 500))],
        "GemPackage": {"amount": 300, "price": "$4.99", "tip": "-60%"},
        "FighterPackage": {"amount": 5, "price": "$3.99", "tip": "-50%"},
        "VipCard": {"reward": [{"type": SPECIAL, "id": GEM, "amount": 30}, {"type": SPECIAL, "id": GOLD, "amount": 3000},
                               {"type": EXP_BALL, "id": 1, "amount": 2}]},
    }


def level_positions():
    """In the level list's scroll area (1080 wide, 1060 high, two screens across): a zigzag to the right
    per planet and tab. The list shows its first screen for a selected level 0 to 4 and its last for 5 to
    9, so levels 0-4 lie in the first screen and 5-9 in the last, each whole with its marker and drops."""
    def trail(planet, sway):
        return [point(135 + 175 * (i % 5) + 1080 * (i // 5), 480 + (sway if (i + planet) % 2 else -sway))
                for i in range(10)]

    positions = {f"map_{planet}": [trail(planet, 180), trail(planet, 280)] for planet in range(10)}
    return {**positions, "commonlevel_1": {"planet": 0}, "elitelevel_1": {"planet": 0}}


def awards():
    return {
        "mainAchievementAward": [[record(SPECIAL, GEM, 50), record(BOX, i % 3, 1)] for i in range(len(ACHIEVEMENTS))],
        "subAchievementAward": [[record(SPECIAL, GEM, 5 * (j + 1)) for j in range(len(targets))] for _, targets in ACHIEVEMENTS],
        "taskAward": [[record(SPECIAL, GOLD, 300 * (i + 1)), record(SPECIAL, EXP, 20)] for i in range(len(TASKS))],
        "subAchievementAwardPoint": [[record(SPECIAL, EXP, 10) for _ in targets] for _, targets in ACHIEVEMENTS],
        "sevenSignAward": [
            [record(*award) for award in ((SPECIAL, GOLD, 1000), (EXP_BALL, 0, 3), (SPECIAL, GEM, 10), (1, 1, 5),
                                          (BATTLE_ITEM, 3, 1), (SPECIAL, UNIVERSAL, 10), (0, 1, 10))],
            [record(0, 1, 10), record(SPECIAL, GEM, 30), record(BOX, 2, 1)]],
    }


def saved_defaults():
    def items(owned):
        return [record(int(i in owned), 0, 0, 0, 0, 50, -1, -1, -1, -1) for i in range(7)]

    def task(index, kind, target):
        return record(index, kind, -1, 0, target)

    return {
        "plane": items({0}), "wingman": items({}), "armor": items({}), "missile": items({}),
        "user": record(0, 0, 0, 150, 1000, 20, 0, 0, 0),
        "subAchievement": [[task(j, kind, target) for j, target in enumerate(targets)] for kind, targets in ACHIEVEMENTS],
        "mainAchievement": [task(i, kind, len(targets)) for i, (kind, targets) in enumerate(ACHIEVEMENTS)],
        "task": [task(i, kind, target) for i, (kind, target) in enumerate(TASKS)],
    }


def tutorials():
    wait = -1
    steps = {
        0: [("RootPanel", 1, "Drag to fly your plane."), ("ConfirmBtn", wait, "Pickups make you stronger."),
            ("skillBtn", wait, "Your skill is ready. Use it!"), ("ConfirmBtn", wait, "Well flown! Take your reward.")],
        # Steps 2 and 3 are the level-up dialog's two level-ups for gold. Nothing shows them, so they
        # show themselves, with the finger on the dialog's "operaBtn"; the second brings step 4.
        1: [("Factory_3", wait, "Let's visit the hangar."), ("operaBtn", wait, "Upgrade your plane here."),
            ("operaBtn", 0.5, "Gold buys levels.", point(780, 520)),
            ("operaBtn", 0.5, "Once more: raise it by one level.", point(780, 520)),
            ("exitBtn", wait, "That's better."), ("wingmanBtn", wait, "Now for some company."),
            ("operaBtn", wait, "Unlock this wingman."), ("operaBtn", wait, "And take it along."),
            # Each on the side clear of the button it points at.
            ("exitBtn", wait, "That will do.", None, point(1, 300)),
            ("LevelButton", wait, "On to the next battle!", None, point(-1, 1100)),
            ("planet_0", wait, "Your first planet."), ("level_0", wait, "Its first level."),
            ("startBtn", wait, "Ready?"), ("startBtn", wait, "Take your best plane along.", None, point(1, 1100))],
        2: [("goldOneBtn", wait, "The first wish is free."), ("ConfirmBtn", wait, "Come back for more.")],
        3: [("refreshBtn", wait, "Its stock changes often. This new stock is free."),
            ("items", wait, "Each lot can be bought once.")],
        4: [("EndlessButton", wait, "How long can you last?"), ("buyBtn", wait, "A sprint to start with, on the house."),
            ("startBtn", wait, "Take your items along."), ("startBtn", wait, "Choose a plane and go.")],
        5: [("operaBtn", wait, "This item can advance."), ("operaBtn", wait, "Advancing lifts its level cap.")],
        7: [("OperaBtn", wait, "Start opening the box."), ("OperaBtn", wait, "Gems speed it up."),
            ("OperaBtn", wait, "See what is inside.")],
    }

    def step(tutorial, index, widget, delay, text, finger=None, place=None):
        # A step that does not wait for its widget puts the finger at the offset itself.
        finger = finger or (point(40, -40) if delay == wait else point(540, 500))
        place = place or point(1 if index % 2 else -1, 300)
        entry = [widget, delay, place, finger, text]
        return entry + [point(0, 0.5)] if tutorial == 0 else entry

    return {f"guide_{tutorial}": [step(tutorial, i, *fields) for i, fields in enumerate(rows)] for tutorial, rows in steps.items()}


def files():
    yield "json/levels.json", json_file({f"level_{number + 1}": level(number) for number in range(100)})
    yield "json/iap.json", json_file(catalogue())
    yield "json/event.json", json_file({"events": []})
    yield "txt/levelPosition.plist", plist_file(level_positions())
    yield "txt/AchievementInfo.plist", plist_file(awards())
    yield "txt/userDefault.plist", plist_file(saved_defaults())
    yield "txt/guideInfo.plist", plist_file(tutorials())
