"""The reward screens: achievements, daily tasks, the seven-day sign-in, the rating dialog and the
player level-up, with their row prefabs, frames, texts and the level-up effect."""
from . import art, texts
from .formats import json_file
from .layouts import button, label, layout, node, screen, solid, timeline, track

texts.add_keys({
    "GetAll": ("Claim all", "一键领取"),
    "Rate": ("Rate", "去评价"),
    "RateInfo": ("Enjoying the game? Rate it in the store!", "喜欢这款游戏吗？去商店给我们评分吧！"),
    "SignBonus": ("Day 7 bonus", "第7天额外奖励"),
})

# The claim buttons of the rows (go, claim, claimed), the marked task rows, and the sign-in's marks.
CLAIM_BUTTON = (220, 110)
art.ATLASES["res/rewards"] = {
    "commonUI(6).png": ("button", CLAIM_BUTTON), "commonUI(7).png": ("button", CLAIM_BUTTON),
    "commonUI(10).png": ("button", CLAIM_BUTTON), "taskUI(5).png": ("panel", (1060, 200)),
    "Received.png": ("tick", (90, 90)), "signLock.png": ("box", (64, 64)),
}

LIST_TOP, LIST_BOTTOM = 1630, 330  # the lists end above the buttons and below the title
BUTTON_ROW = 190


def backdrop():
    """Over all of the screens it covers, the tallest phones' too."""
    return solid("Backdrop", (540, 960), (1200, 3200), "list")


def award_icon(name, at, side=120):
    """A node whose "Icon" shows the award's picture, with its count "num" under it, clear of its rim."""
    count = node("BitmapText", "num", at=(side / 2, -16), fontSize=32)
    return node("Node", name, node("ImageView", "Icon", count, size=side), at=at)


def left_text(name, at, size=40):
    return node("Text", name, at=at, anchor=[0, 0.5], fontSize=size)


def progress(width):
    return node("Panel", "progressbarPanel", node("LoadingBar", "bar", at=(width / 2, 20), size=[width, 30], image="bar.png"),
                node("Text", "info", at=(width / 2, 20), fontSize=28), size=[width, 40])


def claim_button(at):
    return node("Button", "btn", node("Text", "text", at=(110, 55), fontSize=40), at=at, size=list(CLAIM_BUTTON),
                image="button.png")


def listing(title, *buttons):
    """A full screen with a title, a list of 1100-wide rows and a row of buttons at the bottom."""
    rows = node("ListView", "ListView", at=(-10, LIST_BOTTOM), size=[1100, LIST_TOP - LIST_BOTTOM])
    return screen([backdrop(), label(title, (540, 1700), 72), rows, *buttons], modal=True)


def achievements():
    return listing("Achieve", button("GetAllBtn", "GetAll", (320, BUTTON_ROW)),
                   button("ExitBtn", "Close", (760, BUTTON_ROW)))


def achievement_row():
    opener = node("Button", "btn", label("Open", (110, 60), 40), at=(930, 100), size=[220, 120], image="button.png")
    panel = node("ImageView", "Panel", left_text("name", (40, 145), 44), left_text("Point", (40, 60)),
                 award_icon("award_0", (520, 100)), award_icon("award_1", (680, 100)),
                 node("ImageView", "get", at=(600, 100), frame="Received.png", visible=False), opener,
                 size=[1060, 200], image="panel.png")
    return layout(node("Node", "AchievementNode", panel))


def achievement_sub_row():
    panel = node("ImageView", "Panel", node("BitmapText", "Point", at=(50, 90), fontSize=44),
                 left_text("name", (110, 135)), {**progress(400), "position": [110, 30]},
                 award_icon("award", (640, 90), 110), claim_button((830, 90)), size=[960, 180], image="panel.png")
    return layout(node("Node", "AchievementSubNode", panel))


def tasks():
    return listing("Task", button("ExitBtn", "Close", (540, BUTTON_ROW)))


def task_row():
    panel = node("ImageView", "Panel", left_text("name", (40, 150), 44), {**progress(420), "position": [40, 40]},
                 award_icon("award_0", (560, 100)), award_icon("award_1", (700, 100)), claim_button((920, 100)),
                 size=[1060, 200], image="panel.png")
    return layout(node("Node", "TaskNode", panel))


def sign_in():
    def day(i, at):
        return node("Button", f"Day_{i}", node("Text", "day", at=(110, 235), text=str(i + 1), fontSize=40),
                    award_icon("award", (110, 120)), node("ImageView", "lock", at=(180, 215), frame="signLock.png"),
                    at=at, size=[220, 270], image="button.png")

    days = [day(i, (-375 + 250 * i, 330)) for i in range(4)] + [day(4 + i, (-250 + 250 * i, 20)) for i in range(3)]
    bonus = [award_icon(f"Award{j}", (-250 + 250 * j, -300)) for j in range(3)]
    info = node("Node", "InfoPanel", *days, label("SignBonus", (0, -190)), *bonus, at=(540, 1020))
    return screen([backdrop(), label("Daily", (540, 1650), 72), info, button("GetBtn", "Get", (320, BUTTON_ROW + 110)),
                   button("ExitBtn", "Close", (760, BUTTON_ROW + 110))], modal=True)


def rating():
    gem = node("Node", "Gem", node("ImageView", "icon", size=96, frame="material7_(2).png"),
               node("Text", "num", at=(110, 0), anchor=[0, 0.5], fontSize=48), at=(-80, -40))
    info = node("Node", "infoPanel", node("Text", "RateInfo_ML", at=(0, 160), area=[860, 200], fontSize=48), gem,
                button("RateBtn", "Rate", (-210, -230)), button("ExitBtn", "Close", (210, -230)), at=(540, 960))
    return screen([solid("Backdrop", (540, 960), (960, 700), "question"), info], modal=True, veil=True, **pop_in())


def level_up():
    """The effect stands at (540, 1060) of "InfoPanel", so the panel spans the design screen."""
    def amount(name, x, picture):
        return node("Node", name, node("ImageView", "icon", at=(-70, 0), size=96, frame=picture),
                    node("BitmapText", "num", at=(10, 0), anchor=[0, 0.5], fontSize=56), at=(x, 880))

    info = node("Node", "InfoPanel", label("LevelUp", (540, 1240), 72), amount("gem", 360, "material7_(2).png"),
                amount("gold", 720, "material7_(1).png"), button("ConfirmBtn", "Confirm", (540, 650)))
    panel = solid("Backdrop", (540, 960), (960, 900), "reward")
    show = timeline(40, track("gem", "scale", (0, 0.6), (20, 1.2), (40, 1), ease="backOut"),
                    track("gold", "scale", (0, 0.6), (20, 1.2), (40, 1), ease="backOut"))
    return screen([panel, info], modal=True, veil=True, showAni=show, **pop_in())


def pop_in():
    return {"outAni": timeline(20, track("CenterPanel", "scale", (0, 0.5), (20, 1), ease="backOut")),
            "inAni": timeline(12, track("CenterPanel", "scale", (0, 1), (12, 0), ease="sineIn"))}


def files():
    screens = {"AchievementUI": achievements(), "TaskUI": tasks(), "SevenSignUI": sign_in(), "QuenUI": rating(),
               "UserUpgradeUI": level_up()}
    for name, content in screens.items():
        yield f"ui/{name}.csb", json_file(content)
    for name, content in (("AchievementNode", achievement_row()), ("AchievementSubNode", achievement_sub_row()),
                          ("TaskNode", task_row())):
        yield f"prefabs/{name}.csb", json_file(content)
