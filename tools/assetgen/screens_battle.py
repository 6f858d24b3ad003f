"""The battle's screens: the HUD, pause and revive, victory and defeat, the skill overlay, the
story dialogue and the tutorial overlay, with their prefabs, pictures, particles and texts."""
from . import art, texts
from .formats import json_file, plist_file
from .layouts import SCREEN, button, dialog, label, layout, node, prefab, screen, solid, timeline, track

texts.add_keys({
    "Pause": ("II", "II"), "Paused": ("Paused", "暂停"), "Continue": ("Continue", "继续"), "GiveUp": ("Give up", "放弃"),
    "Revive": ("Revive", "复活"), "Victory": ("Victory!", "胜利！"), "Defeat": ("Defeat", "失败"),
    "MainMenu": ("Menu", "主菜单"), "Next": ("Next", "下一关"), "Retry": ("Retry", "重试"),
    "TripleGold": ("Gold x3", "金币x3"), "Skip": ("Skip", "跳过"), "TapOn": ("Tap to go on", "点击继续"),
})

STAR, GREY_STAR, LOCK = "gameUI(13).png", "LevelUI(2).png", "gameUI(14).png"
PLANES, SPEAKERS = 7, 4

# The pictures these screens name, in an atlas of their own; the glows of the box slots,
# "boxLight(%d).png" and "payUI(23).png", are the box room's.
art.ATLASES["res/gameUI"] = {
    **{f"skillIcon({i}).png": ("plane", (180, 200)) for i in range(PLANES)},
    "skillCD.png": ("panel", (130, 150)), "pauseBtn.png": ("button", (150, 130)),
    STAR: ("pickup", (150, 145)), GREY_STAR: ("panel", (60, 60)), LOCK: ("box", (44, 44)),
    **{f"plotNpc({i}).png": ("icon", (200, 200)) for i in range(SPEAKERS)},
}

BOTTOM = 130  # the row of a result screen's buttons, where a thumb reaches them


def image(name, frame, at, size, **members):
    return node("ImageView", name, at=at, frame=frame, size=size if isinstance(size, list) else [size, size], **members)


def backdrop(kind):
    """Covers the battle under a result screen, on a screen of any height."""
    return solid("Backdrop", None, SCREEN, kind, z=-1, layout={"x": 0.5, "y": 0.5, "width": 1, "height": 1})


def box_slot(index):
    """A box slot of endless mode: its ring, its glow, the box and the lock of a box being opened."""
    box = prefab("BoxNode", "Box", position=[0, 0], scale=0.32)  # the box of the box room's opening, made small
    return node("Node", f"Box{index + 1}", prefab("CycleNode", "cycleNode", position=[0, 0], opacity=120),
                image("Light", "payUI(23).png", (0, 0), 130), box, image("Lock", LOCK, (45, -45), 44, visible=False),
                at=(0, 160 * index))


def battle_hud():
    """The HP bar and the score along the top of the battle, the box slots on the left, the pause
    button in the bottom left corner and the skill button in the bottom right one. No panel takes
    a touch, so that a drag anywhere else reaches the battle below."""
    hp = node("Panel", "hpPanel", node("LoadingBar", "hpBar", at=(210, 30), size=[400, 30], image="bar.png"),
              at=(20, 0), size=[420, 60])
    score = node("Panel", "scorePanel", node("Text", "score", at=(150, 30), text="0", fontSize=48),
                 at=(460, 0), size=[300, 60])
    left = node("Panel", "leftPanel", hp, score, size=[800, 60], layout={"top": 40, "left": 0})
    boxes = node("Node", "DL", *(box_slot(i) for i in range(3)), at=(100, 420))
    skill = node("Node", "DR", image("skillBtn", "skillIcon(0).png", (0, 0), [180, 200]), at=(960, 190))
    pause = node("Button", "pauseBtn", at=(110, 150), size=[150, 130], frame="pauseBtn.png")
    return screen(ui=[left, boxes, skill, pause])


def start_node():
    ready = node("Text", "ready", text="READY", fontSize=140)
    return layout(node("Node", "Start", ready), startAni=timeline(
        60, track("ready", "scale", (0, 0.4), (20, 1.1), (60, 1)), track("ready", "opacity", (0, 0), (20, 255), (45, 255), (60, 0))))


def boss_bar():
    """Hidden until it appears; its "lv" and "name" stand over the bar."""
    panel = node("Panel", "Panel", node("LoadingBar", "LoadingBar", at=(400, 30), size=[760, 30], image="bar.png"),
                 node("Text", "lv", at=(80, 80), fontSize=40), node("Text", "name", at=(450, 80), fontSize=44),
                 size=[800, 110], anchor=0.5, visible=False)
    return layout(node("Node", "BossBar", panel),
                  outAni=timeline(20, track("Panel", "visible", (0, True)), track("Panel", "opacity", (0, 0), (20, 255)),
                                  track("Panel", "scale", (0, 0.6), (20, 1), ease="backOut")),
                  inAni=timeline(15, track("Panel", "opacity", (0, 255), (15, 0)), track("Panel", "visible", (0, True), (15, False))))


def pause_menu():
    return dialog(label("Paused", (0, 180), 72), button("continueBtn", "Continue", (0, 0), size=(420, 130)),
                  button("exitBtn", "GiveUp", (0, -190), size=(420, 130)), kind="battle")


def revive_offer():
    gem = image("gem", "material7_(2).png", (-270, -60), 56)
    return dialog(node("Text", "info", at=(0, 200), area=[860, 140], fontSize=48),
                  gem, node("Text", "price", at=(-190, -60), fontSize=48),
                  button("ReviveBtn", "Revive", (-210, -160), size=(380, 130)),
                  button("VideoBtn", "Free", (210, -160), prefab("VideoNode", "VideoNode", z=1, position=[350, 120]),
                         size=(380, 130)),
                  button("ExitBtn", "GiveUp", (0, -320), size=(380, 110)), height=900, kind="battle")


def star_rows(top):
    """The three conditions, left-aligned after their star."""
    return [node("Text", f"passInfo_{i}", image("icon", STAR, (-50, 30), 60), at=(600, top - 90 * i), area=[640, 60],
                 hAlign="left", fontSize=40) for i in range(3)]


def gold_line(y):
    return [image("coin", "material7_(1).png", (380, y), 80), node("Text", "Gold", at=(560, y), fontSize=64)]


def result_screen(title, info, buttons, kind):
    return screen([node("Node", "InfoPanel", label(title, (540, 1450), 110), *info), *buttons], extra=[backdrop(kind)],
                  modal=True)


def victory():
    # The video marker pulses inside the button's right end, clear of its label and of the drops' counts above.
    video = button("VideoBtn", "TripleGold", (540, 340), prefab("VideoNode", "VideoNode", z=1, position=[390, 70]),
                   size=(440, 120))
    buttons = [button("MainBtn", "MainMenu", (270, BOTTOM)), button("MapBtn", "Next", (810, BOTTOM)),
               button("RetryBtn", "Retry", (810, BOTTOM))]
    return result_screen("Victory", [*star_rows(1000), *gold_line(690), video], buttons, "reward")


def defeat():
    buttons = [button("MapBtn", "Hangar", (270, BOTTOM)), button("ContinueBtn", "Retry", (810, BOTTOM))]
    return result_screen("Defeat", [*star_rows(1000), *gold_line(690)], buttons, "battle")


def skill_overlay():
    """The battle goes on below: only the skip button takes a touch."""
    return screen(ui=[button("ExitBtn", "Skip", (960, 420), size=(200, 100))],
                  inAni=timeline(24, track("RootPanel", "opacity", (0, 255), (24, 0))))


def talk_timelines(target):
    """The talk panel slides in from its side, and back out."""
    timelines = {}
    for side, off_screen in enumerate(([-1000, 0], [1000, 0])):
        timelines[f"talkOutAni{side}"] = timeline(
            15, track(target, "visible", (0, True)), track(target, "position", (0, off_screen), (15, [0, 0]), ease="sineOut"))
        timelines[f"talkInAni{side}"] = timeline(
            15, track(target, "visible", (0, True), (15, False)), track(target, "position", (0, [0, 0]), (15, off_screen)))
    return timelines


def guide_dialog():
    # A solid plate with the tip in its middle, over the battle.
    panel = node("Panel", "Panel", solid("bg", (400, 120), (800, 240), "notice"),
                 node("Text", "info", at=(400, 120), area=[740, 200], fontSize=44, hAlign="center", vAlign="center"),
                 size=[800, 240], anchor=0.5, visible=False)
    return layout(node("Node", "Guide", panel), **talk_timelines("Panel"))


def guide_overlay():
    sides = [prefab("GuideNode", name, position=[x, 300]) for name, x in (("LeftDialog", 440), ("RightDialog", 640))]
    return screen(ui=sides, extra=[prefab("GuideFingerNode", "finger", visible=False)], modal=True)


def guide_finger():
    return layout(
        node("Node", "Finger", node("ImageView", "tip", size=80, image="dot.png")),
        moveAni=timeline(80, track("tip", "position", (0, [-200, 0]), (40, [200, 0]), (80, [-200, 0]), ease="sineInOut")),
        clickAni=timeline(40, track("tip", "position", (0, [0, 0])), track("tip", "scale", (0, 1), (20, 0.7), (40, 1))))


def plot_talk():
    panel = node("Panel", "Panel", solid("bg", (500, 150), (1000, 300), "notice"),
                 node("ImageView", "npc", at=(130, 150), size=200), node("Text", "name", at=(560, 250), fontSize=44),
                 node("Text", "info", at=(600, 120), area=[720, 160], fontSize=40), size=[1000, 300], anchor=0.5,
                 visible=False)
    return layout(node("Node", "Talk", panel), **talk_timelines("Panel"))


def story():
    sides = [node("Node", name, prefab("PlotNode", "talk", position=[0, 0]), at=(540, y))
             for name, y in (("leftPanel", 560), ("rightPanel", 940))]
    return screen(ui=[*sides, label("TapOn", (540, 260), 36)], modal=True)


def plots(language):
    """A few dialogues: before level 0, the boss of planet 0, and the endless runs (key 0 too)."""
    names = [("Commander Vey", "维伊指挥官"), ("Pilot", "飞行员"), ("Engineer Osk", "工程师奥斯克"), ("Warden", "守卫")]
    lines = {
        0: [(0, "Clear the sky over Aster, pilot.", "飞行员，清除紫菀上空的敌机。"), (1, "On my way.", "收到，出发。"),
            (0, "Pick up what they drop.", "记得拾取敌机掉落的道具。")],
        9: [(3, "You will go no further.", "你到此为止了。"), (1, "We will see.", "走着瞧。")],
    }
    return {"npcname": [pair[language] for pair in names],
            **{f"plot_{level}": [[speaker, (english, chinese)[language]] for speaker, english, chinese in dialogue]
               for level, dialogue in lines.items()}}


def skill_particle(scale):
    return plist_file({"duration": 0.6, "maxParticles": 60, "particleLifespan": 0.7, "particleLifespanVariance": 0.2,
                       "speed": 300.0 * scale, "angleVariance": 180.0, "startParticleSize": 40.0, "finishParticleSize": 6.0,
                       "textureFileName": "dot.png", "blendFuncDestination": 1})


def files():
    screens = {"GameUI": battle_hud(), "PauseUI": pause_menu(), "ReviveUI": revive_offer(), "SucUI": victory(),
               "FailUI": defeat(), "SkillUI": skill_overlay(), "PlotUI": story(), "GuideUI": guide_overlay()}
    prefabs = {"StartNode": start_node(), "BossBar": boss_bar(), "GuideNode": guide_dialog(),
               "GuideFingerNode": guide_finger(), "PlotNode": plot_talk()}
    for folder, made in (("ui", screens), ("prefabs", prefabs)):
        for name, content in made.items():
            yield f"{folder}/{name}.csb", json_file(content)
    for language, folder in enumerate(texts.LANGUAGES):
        yield f"res/{folder}/txt/Plot.plist", plist_file(plots(language))
    for plane in range(PLANES):
        yield f"particle/skill{plane}(0).plist", skill_particle(1)
    yield "particle/skill3(1).plist", skill_particle(2)
    yield "particle/starParticle.plist", art.burst(0.4)
