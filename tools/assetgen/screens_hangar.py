"""The hangar: its screen, the item panel, the four item menus and the arrows, with their frames
and texts. The showcase flies above the panel, between it and the resource bar."""
from . import art, texts
from .formats import json_file
from .layouts import button, label, layout, node, prefab, screen, solid, timeline, track

texts.add_keys({
    "EquipLv": ("Lv.", "等级"), "About": ("About", "说明"),
    "PlaneTab": ("Planes", "战机"), "WingmanTab": ("Wingmen", "僚机"), "ArmorTab": ("Armor", "装甲"),
    "MissileTab": ("Missiles", "导弹"),
})

# By EQUIP_TYPE: the menu prefab's name, the type button, its label, and how its items are drawn.
TYPES = [("EquipPlaneMenu", "planeBtn", "PlaneTab", "plane"), ("EquipWingmanMenu", "wingmanBtn", "WingmanTab", "plane"),
         ("EquipArmorMenu", "armorBtn", "ArmorTab", "box"), ("EquipMissileMenu", "missileBtn", "MissileTab", "bullet")]
ITEMS = 7
ITEM_SIZE = 158  # the lock sits at its middle, the red dot at (130, 130)
ITEM_STEP = 190
MENU_SIZE = [4 * ITEM_STEP + 30, 200]  # four items in view
MENU_Y = 370  # the menu's bottom; the screen puts the menu 145 from the left
OPERA_SIZE = [380, 130]


def item_frame(kind, index):
    return f"equip{kind}_({index}).png"


# The planes' pictures are the plane selection's.
art.ATLASES["res/hangarUI"] = {
    **{item_frame(kind, i): (drawing, (96, 96)) for kind, (_, _, _, drawing) in enumerate(TYPES) if kind for i in range(ITEMS)},
    "equipSelect.png": ("button", (112, 112)),
    "equipLock.png": ("box", (48, 48)),
    "equipArrow.png": ("plane", (90, 130)),
    **{f"commonUI({i}).png": ("button", tuple(OPERA_SIZE)) for i in range(24, 28)},
}


def red_dot(at):
    return prefab("RedTipNode", "tipNode", position=list(at), visible=False)


def item_menu(kind):
    items = [node("Button", f"equipBtn_{i}", at=(ITEM_STEP // 2 + ITEM_STEP * i, MENU_SIZE[1] // 2), size=ITEM_SIZE,
                  frame=item_frame(kind, i)) for i in range(ITEMS)]
    menus = node("ScrollView", "menus", *items, at=(0, MENU_Y), anchor=0, size=MENU_SIZE, direction="horizontal",
                 innerSize=[ITEM_STEP * ITEMS, MENU_SIZE[1]])
    return layout(node("Node", "EquipMenu", menus))


def arrow():
    """An arrow pointing up that nudges on; the screen turns it to either side."""
    btn = node("Button", "btn", size=[90, 130], frame="equipArrow.png")
    return layout(node("Node", "PlaneArrow", btn),
                  arrowAni=timeline(60, track("btn", "position", (0, [0, 0]), (30, [0, 14]), (60, [0, 0]), ease="sineInOut")))


def attribute(name, at):
    return node("Node", name, node("ImageView", "icon", size=64), node("Text", "name", at=(50, 0), anchor=[0, 0.5], fontSize=40),
                node("Text", "value", at=(270, 0), fontSize=40), node("Text", "nextValue", at=(390, 0), fontSize=40),
                at=at)


def info_node():
    """The chosen item: level first (the screen's "num"), then what its operation costs and does."""
    level = [node("Text", "num", at=(200, 850), fontSize=48), label("EquipLv", (100, 850), 40)]
    stars = node("Node", "starNode", *(node("ImageView", f"star_{i}", at=(60 * i, 0), size=48, frame="equipStar.png")
                                       for i in range(5)), at=(620, 850))
    opera = node("Button", "operaBtn", node("Text", "Text", at=(OPERA_SIZE[0] / 2, OPERA_SIZE[1] / 2), fontSize=36),
                 red_dot((OPERA_SIZE[0] - 20, OPERA_SIZE[1] - 15)), at=(780, 690), size=OPERA_SIZE, frame="commonUI(27).png")
    pieces = node("Node", "materialInfo", node("ImageView", "icon", at=(-110, 0), size=80, frame="material0_(0).png"),
                  node("Text", "unlockInfo", at=(40, 0), fontSize=44), at=(300, 690))
    gold = node("Node", "goldInfo", node("ImageView", "icon", at=(-110, 0), size=64, frame="payUI(15).png"),
                node("Text", "num", at=(40, 0), fontSize=44), at=(300, 690))
    name = node("Node", "infoNode", node("Text", "info", node("ImageView", "icon", at=(-50, 28), size=56), fontSize=60),
                at=(540, 1270))
    power = [label("CE", (440, 1180), 44), node("Text", "CE", at=(600, 1180), fontSize=48)]
    rows = [attribute("atkNode", (120, 1090)), attribute("hpNode", (600, 1090)), attribute("armorNode", (120, 1000)),
            attribute("atkSpeedNode", (600, 1000))]
    return layout(node("Node", "EquipInfo", *level, node("Node", "infoPanel", opera, pieces, gold), stars, name, *power,
                       *rows),
                  outAni=timeline(20, track("", "opacity", (0, 0), (20, 255))))


def type_button(name, key, kind, x):
    return node("Button", name, node("ImageView", "icon", at=(44, 65), size=64, frame=item_frame(kind, 0)),
                label(key, (150, 65), 28), red_dot((220, 112)), at=(x, 270), size=[240, 130], image="button.png")


def hangar():
    # Under the panel only: the showcase stays in view above it.
    backdrop = solid("Backdrop", (540, 680), (1060, 1300), "list")
    arrows = [prefab("PlaneArrowNode", "leftBtn", position=[75, MENU_Y + MENU_SIZE[1] // 2], rotation=-90),
              prefab("PlaneArrowNode", "rightBtn", position=[1005, MENU_Y + MENU_SIZE[1] // 2], rotation=90)]
    types = node("Node", "infoMenuPanel", *(type_button(name, key, kind, 150 + 260 * kind)
                                            for kind, (_, name, key, _) in enumerate(TYPES)))
    return screen([backdrop, prefab("EquipInfoNode", "equipInfoNode"), *arrows, types,
                   button("exitBtn", "Back", (200, 100)), button("aboutBtn", "About", (880, 100))])


def files():
    yield "ui/PlaneUI.csb", json_file(hangar())
    yield "prefabs/EquipInfoNode.csb", json_file(info_node())
    yield "prefabs/PlaneArrowNode.csb", json_file(arrow())
    for kind, (menu, _, _, _) in enumerate(TYPES):
        yield f"prefabs/{menu}.csb", json_file(item_menu(kind))
