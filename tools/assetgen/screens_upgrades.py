"""The shortage popups, the equipment operation dialog, the material panel and the wish result:
their layouts, prefabs, particles, pictures and texts."""
from . import art, texts
from .formats import json_file, plist_file
from .layouts import SCREEN, button, dialog, label, layout, node, prefab, screen, solid, timeline, track

texts.add_keys({
    "GoldLack": ("Not enough gold. Get some here:", "金币不足，可以这样获得："),
    "PieceLack": ("Not enough pieces. Get some here:", "碎片不足，可以这样获得："),
    "GemShort": ("Not enough gems. Get some here:", "钻石不足，可以这样获得："),
    "Endless": ("Endless", "无尽模式"), "Wish": ("Wish", "许愿"), "Supply": ("Supply", "补给"),
    "BoxRoom": ("Boxes", "宝箱室"), "UpStar": ("Add a star", "升星"),
    "UpStarAbout": ("Each star adds to every stat of the item.", "每颗星都会提升装备的各项属性。"),
    "AdvancedAbout": ("Advancing takes the item to its next stage: its level starts again, and every stat grows.",
                      "进阶使装备进入下一阶：等级重新开始，各项属性全面提升。"),
})

# The pictures these screens name, in an atlas of their own.
art.ATLASES["res/upgradeUI"] = {
    **{f"attributeIcon({i}).png": ("plane", (56, 56)) for i in range(7)},
    **{f"planeUI({i}).png": ("icon", (64, 64)) for i in range(7, 11)},
    "planeUI(26).png": ("plane", (81, 61)),
    "equipStar.png": ("pickup", (48, 48)),
    **{f"payUI({i}).png": ("icon", (64, 64)) for i in (14, 15, 16)},
    "shopMLUI(13).png": ("button", (340, 120)),
    "shopMLUI(14).png": ("button", (340, 120)),
}

CLOSE = (0, -330)


def shortcut_popup(title, *buttons):
    """Four shortcuts in two rows, above the close button."""
    places = [(-190, 150), (190, 150), (-190, -10), (190, -10)]
    return dialog(label(title, (0, 310), 44), *(make(at) for make, at in zip(buttons, places)),
                  button("ExitBtn", "Close", CLOSE), height=900, kind="question")


def shortcut(name, key):
    return lambda at: button(name, key, at)


def video_button(at):
    return button("VideoBtn", "Free", at, prefab("VideoNode", "VideoNode", z=1, position=[310, 110]),
                  node("Text", "time", at=(170, 22), fontSize=30))


def attribute_rows(top):
    """The four attribute rows; the dialog adds each row's values at (100, 0)."""
    return [node("Node", name, node("ImageView", "icon", at=(40, 0), size=64), node("Text", "name", at=(-140, 0)),
                 at=(-160, top - 90 * i))
            for i, name in enumerate(("atkNode", "hpNode", "armorNode", "atkSpeedNode"))]


def stars(name, x, y):
    return node("Node", name, *(node("ImageView", f"star_{i}", at=(60 * i, 0), size=48, frame="equipStar.png")
                               for i in range(5)), at=(x, y))


def need(y):
    return node("Node", "needNode", node("ImageView", "icon", at=(-120, 0), size=80, frame="material0_(0).png"),
                node("Text", "unlockInfo", at=(40, 0)), at=(0, y))


def price(y, currency="payUI(15).png"):
    return node("Node", "priceNode", node("ImageView", "icon", at=(-90, 0), size=64, frame=currency),
                node("Text", "num", at=(40, 0)), at=(0, y))


def name_nodes(with_arrow):
    first = node("Node", "infoNode", node("Text", "info", node("ImageView", "icon", at=(-50, 24), size=56),
                                          fontSize=56), at=(0, 650))
    if not with_arrow:
        return [first]
    return [first, node("Node", "upinfoNode", node("Text", "info", at=(60, 0)), node("ImageView", "icon", at=(-100, 0),
                                                                                       size=[81, 61]), at=(0, 570))]


def operation_buttons(key):
    return [button("exitBtn", "Close", (-200, -620)), button("operaBtn", key, (200, -620))]


def upgrade_dialog():
    balls = [node("Button", f"expBall_{i}", node("Text", "num", at=(150, 30), fontSize=36), tag=i,
                  at=(-330 + 220 * i, -190), size=180, frame=f"material4_({i}).png") for i in range(4)]
    levels = [node("Text", "lv", at=(-150, 170), fontSize=56), node("ImageView", "arrow", at=(0, 170), size=[81, 61],
                                                                    frame="planeUI(26).png"),
              node("Text", "nextLv", at=(150, 170), fontSize=56)]
    return dialog(*name_nodes(False), *attribute_rows(550), *levels, prefab("EquipLvNode", "lvNode", position=[-360, 50]),
                  *balls, price(-380), *operation_buttons("Upgrade"), panel="infoPanel", height=1500, kind="upgrade")


def step_dialog(key):
    """The star-up and advance dialogs: stars or stages before and after, pieces and gems, and what
    the step does, which is all the dialog shows when it is opened for no item."""
    arrow = node("ImageView", "arrow", at=(0, 60), size=[81, 61], frame="planeUI(26).png")
    about = node("Text", f"{key}About_ML", at=(0, -420), area=[820, 160], fontSize=36, hAlign="center", vAlign="center")
    return dialog(*name_nodes(True), *attribute_rows(460), stars("starNode", -400, 60), arrow,
                  stars("upstarNode", 160, 60), need(-90), price(-230, "payUI(14).png"), about, *operation_buttons(key),
                  panel="infoPanel", height=1500, kind="upgrade")


def material_panel(mode):
    """The material panel: holding (0), view (1) or buy (2)."""
    content = [node("ImageView", "icon", at=(0, 250), size=160), node("Text", "name", at=(0, 130), fontSize=56),
               node("Text", "info", at=(0, -20), area=[800, 120])]
    if mode == 0:
        content.append(node("Text", "num", at=(0, 70)))
    if mode == 2:
        content.append(node("Node", "price", node("ImageView", "icon", at=(-70, 0), size=64),
                            node("Text", "num", at=(40, 0)), at=(0, -140)))
    confirm = ("Open" if mode == 0 else "Buy" if mode == 2 else "Confirm")
    return dialog(*content, button("ExitBtn", "Close", (-200, -280)), button("ConfirmBtn", confirm, (200, -280)),
                  height=800)


def wish_result():
    # Taller than the design screen, so that it hides the menu on a long phone too.
    backdrop = solid("Backdrop", (540, 960), (1080, 2700), "reward")
    results = node("Panel", "InfoPanel", anchor=0, size=list(SCREEN))
    confirm = button("ConfirmBtn", "Confirm", (540, 420))
    return screen([backdrop, label("Reward", (540, 1500), 72), results, confirm], modal=True,
                  showAni=timeline(20, track("ConfirmBtn", "scale", (0, 0.6), (20, 1), ease="backOut")))


def particle(seconds, count):
    """Sparks that fly apart from the middle and fade: a flat square stands for nothing."""
    return plist_file({"duration": seconds, "maxParticles": count, "particleLifespan": 0.5,
                       "particleLifespanVariance": 0.2, "speed": 160.0, "speedVariance": 60.0, "angleVariance": 180.0,
                       "startParticleSize": 16.0, "finishParticleSize": 2.0, "textureFileName": "dot.png",
                       "blendFuncDestination": 1})


def files():
    layouts_ = {
        "ui/GoldGotoUI.csb": shortcut_popup("GoldLack", shortcut("ShopBtn", "Store"), shortcut("EndlessBtn", "Endless"),
                                            shortcut("LevelBtn", "Campaign"), video_button),
        "ui/GemGotoUI.csb": shortcut_popup("GemShort", shortcut("ShopBtn", "Store"), shortcut("AchieveBtn", "Achieve"),
                                           shortcut("LevelBtn", "Campaign"), video_button),
        # Found through the search paths, without its folder.
        "ui/MaterialGotoUI.csb": shortcut_popup("PieceLack", shortcut("WishBtn", "Wish"), shortcut("SupplyBtn", "Supply"),
                                                shortcut("InstituteBtn", "BoxRoom"), shortcut("ShopBtn", "Store")),
        "ui/UpgradeUI.csb": upgrade_dialog(),
        "ui/UpstarUI.csb": step_dialog("UpStar"),
        "ui/AdvanceUI.csb": step_dialog("Advanced"),
        "ui/MaterialInfoBackpackUI.csb": material_panel(0),
        "ui/MaterialInfoIconUI.csb": material_panel(1),
        "ui/MaterialInfoBuyUI.csb": material_panel(2),
        "ui/WishGetUI.csb": wish_result(),
        "prefabs/EquipLvNode.csb": layout(
            node("Node", "EquipLv", node("Text", "num", at=(-50, 0), fontSize=48),
                 node("ImageView", "expTrack", at=(360, 0), size=[730, 40], image="panel.png"),
                 node("LoadingBar", "expBar", at=(360, 0), size=[720, 30], image="bar.png"), node("Text", "expNum", at=(360, 0), fontSize=28)),
            upgradeAni=timeline(30, track("num", "scale", (0, 1), (15, 1.5), (30, 1), ease="sineOut"))),
        "prefabs/BoxNode.csb": layout(
            node("Node", "BoxNode", node("ImageView", "box", size=300, frame="wishBox(0).png")),
            # It bursts open and makes way for what it held.
            open=timeline(60, track("box", "scale", (0, 1), (20, 0.85), (45, 1.3), (60, 0), ease="sineInOut"),
                          track("box", "visible", (0, True), (60, False))),
            idle=timeline(60, track("box", "rotation", (0, -4), (30, 4), (60, -4)))),
    }
    for name, content in layouts_.items():
        yield name, json_file(content)

    for ball in range(4):
        yield f"particle/expParticle({ball}).plist", particle(0.3, 12 + 4 * ball)
    yield "particle/expFullParticle.plist", particle(0.5, 30)
    yield "particle/WishParticle.plist", particle(1.0, 60)
    yield "particle/WishParticle2.plist", particle(0.6, 40)
    yield "particle/BoxParticle.plist", particle(0.6, 50)
