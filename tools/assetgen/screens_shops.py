"""The supply shop, the wish lottery, the box room and the backpack: their layouts, prefabs,
pictures and texts."""
from . import art, texts
from .formats import json_file
from .layouts import SCREEN, button, label, layout, node, prefab, screen, solid, timeline, track

texts.add_keys({
    "SupplyTab": ("Supplies", "补给"), "PieceTab": ("Plane pieces", "战机碎片"), "Refresh": ("New stock", "刷新"),
    "RefreshIn": ("New stock in", "距离刷新"), "PaidRefreshes": ("Paid refreshes", "付费刷新"),
    "GoldWishes": ("Wish with gold", "金币许愿"), "GemWishes": ("Wish with gems", "钻石许愿"),
    "WishOne": ("1 wish", "许愿1次"), "WishTen": ("10 wishes", "许愿10次"), "Backpack": ("Backpack", "背包"),
})

GOLD_ICON, GEM_ICON = "payUI(15).png", "payUI(14).png"
NPC = "shopNpc.png"
# The buy button and the box buttons by state (opening, placed, ready, empty or sold), the empty
# slot's glow, the boxes' glows and the backpack's cell.
art.ATLASES["res/shops"] = {
    **{f"commonUI({i}).png": ("button", (320, 110)) for i in (0, 1, 4, 40)},
    "payUI(23).png": ("dot", (260, 260)),
    **{f"boxLight({kind}).png": ("dot", (260, 260)) for kind in range(3)},
    "backpackUI(4).png": ("panel", (174, 182)),
    NPC: ("plane", (200, 260)),
}

ITEMS = 7
ROW_HEIGHT = 140
LIST = (40, 540, 1000, ITEMS * ROW_HEIGHT)  # x, y, width, height of the supply list
BOTTOM_ROW = 300  # the buttons the thumb reaches


def backdrop():
    """Covers all of a screen of any height, under the screen's own panels."""
    return solid("Backdrop", None, SCREEN, "shop", z=-1, layout={"x": 0.5, "y": 0.5, "width": 1, "height": 1})


def icon(name, frame, at, side):
    return node("ImageView", name, at=at, size=[side, side], frame=frame)


def supply_item(i):
    """A row of the list: the piece and its count, its name, and the buy button with the price."""
    count = node("Text", "num", at=(100, 18), anchor=[1, 0], fontSize=32)
    price = node("Node", "price", node("BitmapText", "num", fontSize=40), icon("icon", GOLD_ICON, (-95, 0), 56),
                 at=(195, 50))
    row = [node("ImageView", "bg", size=[980, ROW_HEIGHT - 10], image="panel.png"),
           node("ImageView", "icon", count, at=(-410, 0), size=[110, 110], frame="material0_(0).png", touch=True),
           node("Text", "name", at=(-330, 0), anchor=[0, 0.5], fontSize=40),
           node("Button", "buyBtn", price, at=(320, 0), size=[320, 100], frame="commonUI(1).png")]
    return node("Node", f"item_{i}", *row, at=(LIST[2] / 2, LIST[3] - ROW_HEIGHT / 2 - ROW_HEIGHT * i))


def supply_list():
    x, y, width, height = LIST
    items = node("ScrollView", "items", *(supply_item(i) for i in range(ITEMS)), at=(x, y), size=[width, height],
                 direction="vertical", innerSize=[width, height])
    return layout(node("Node", "ShopInfo", items),
                  outAni=timeline(15, track("items", "opacity", (0, 0), (15, 255))))


def supply_shop():
    shop = node("Node", "shopPanel", button("shopBtn", "SupplyTab", (330, 1620), size=(380, 110)),
                button("pieceBtn", "PieceTab", (750, 1620), size=(380, 110)), prefab("ShopInfoNode", "shopInfoNode"))
    # Right of the shopkeeper and above the refresh button.
    time_panel = node("Node", "timePanel", label("RefreshIn", (420, 530), 34), node("Text", "time", at=(420, 480), fontSize=44),
                      label("PaidRefreshes", (420, 420), 30), node("Text", "num", at=(600, 420), fontSize=36),
                      icon("gem", GEM_ICON, (680, 500), 48), node("BitmapText", "price", at=(720, 500), anchor=[0, 0.5], fontSize=40))
    refresh = button("refreshBtn", "Refresh", (660, BOTTOM_ROW), prefab("VideoNode", "VideoNode", z=1, position=[280, 100]),
                     size=(300, 110))
    npc = node("Node", "NPC", icon("npcImage", NPC, (130, 330), 200), time_panel, refresh)
    return screen([label("Supply", (540, 1735), 72), shop],
                  [npc, button("ExitBtn", "Close", (930, BOTTOM_ROW), size=(240, 110))], [backdrop()], modal=True)


def wish_button(name, key, currency, at):
    return node("Button", name, label(key, (190, 140), 40), icon("currency", currency, (90, 60), 48),
                node("BitmapText", "price", at=(220, 60), fontSize=44), at=at, size=[380, 200], image="button.png")


def wish_panel(name, title, currency, one, ten, y):
    return node("Node", name, node("ImageView", "bg", size=[960, 520], image="panel.png"), label(title, (0, 190), 56),
                node("Text", "time", at=(0, 110), fontSize=40), wish_button(one, "WishOne", currency, (-220, -90)),
                wish_button(ten, "WishTen", currency, (220, -90)), at=(540, y))


def wish_lottery():
    return screen([label("Wish", (540, 1720), 72),
                   wish_panel("GoldWish", "GoldWishes", GOLD_ICON, "goldOneBtn", "goldTenBtn", 1250),
                   wish_panel("GemWish", "GemWishes", GEM_ICON, "gemOneBtn", "gemTenBtn", 680),
                   button("ExitBtn", "Close", (540, 230))], extra=[backdrop()], modal=True)


def box_slot(i):
    """A slot of the box room: the glow, the turning ring and the box, the countdown, the gems of
    a fast open, and the button."""
    price = node("Node", "Price", icon("gem", GEM_ICON, (-40, 0), 48), node("Text", "num", at=(30, 0), fontSize=40),
                 at=(0, -90))
    opera = node("Button", "OperaBtn", node("Text", "Text", at=(150, 55), fontSize=40), at=(0, -200), size=[300, 110],
                 frame="commonUI(1).png")
    return node("Node", f"BoxNode_{i}", icon("Light", "payUI(23).png", (0, 160), 260),
                prefab("CycleNode", "cycleNode", position=[0, 160], scale=1.8),
                prefab("BoxNode", "Box", position=[0, 160], scale=0.6),
                node("Node", "TimerPanel", node("Text", "Timer", fontSize=40), at=(0, -30)), price, opera,
                at=(190 + 350 * i, 1000))


def box_room():
    return screen([label("BoxRoom", (540, 1600), 72), *(box_slot(i) for i in range(3)),
                   button("ExitBtn", "Close", (540, 250))], extra=[backdrop()], modal=True)


def backpack():
    """The grid's cells stand 425 to 1025 from the view's left, so the view reaches past the
    screen's left edge to have them in the middle."""
    grid = node("ScrollView", "items", at=(-185, 440), size=[1200, 1200], direction="vertical", innerSize=[800, 1200])
    return screen([label("Backpack", (540, 1740), 72), grid, button("ExitBtn", "Close", (540, 250))],
                  extra=[backdrop()], modal=True)


def files():
    made = {"ui/ShopUI.csb": supply_shop(), "prefabs/ShopInfoNode.csb": supply_list(), "ui/WishUI.csb": wish_lottery(),
            "ui/InstituteUI.csb": box_room(), "ui/BackpackUI.csb": backpack()}
    for name, content in made.items():
        yield name, json_file(content)
