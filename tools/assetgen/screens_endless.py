"""The endless mode's own screens: the battle items bought before a run, and the result of a run
with its score, its gold and the boxes it won."""
from . import texts
from .formats import json_file
from .layouts import button, label, node, prefab, screen
from .screens_battle import BOTTOM, backdrop, gold_line, result_screen

texts.add_keys({
    "EndlessItems": ("Take items along", "携带道具"), "EndlessRun": ("Run over", "挑战结束"),
    "RunScore": ("Score", "得分"), "BoxesWon": ("Boxes won", "获得宝箱"), "FlyAgain": ("Fly again", "再来一局"),
})

ITEMS = 5
BOXES = 3
ROW = 230  # the height of one item's row
TOP_ROW = 1480


def item_row(item):
    """One battle item: its picture with the count owned, its name and what it does, its price in
    gold and the buy button, at the right where the thumb is."""
    count = node("Text", "num", at=(65, -18), fontSize=36)  # under the picture, clear of its rim
    parts = [node("ImageView", "bg", at=(500, 105), size=[1000, 210], image="panel.png"),
             node("ImageView", "icon", count, at=(110, 115), size=130, frame=f"material6_({item}).png"),
             node("Text", "name", at=(210, 150), anchor=[0, 0.5], fontSize=44),
             node("Text", "info", at=(210, 80), anchor=[0, 0.5], area=[470, 80], hAlign="left", fontSize=30),
             node("ImageView", "coin", at=(745, 150), size=48, frame="material7_(1).png"),
             node("Text", "price", at=(830, 150), fontSize=40),
             button("buyBtn", "Buy", (840, 70), size=(230, 100))]
    return node("Panel", f"propPanel_{item}", *parts, at=(40, TOP_ROW - ROW * item), size=[1000, 210])


def item_screen():
    """Under the resource bar, which keeps the gold in sight; start and back along the bottom."""
    rows = [item_row(i) for i in range(ITEMS)]
    buttons = [button("ExitBtn", "Back", (270, BOTTOM + 40)), button("startBtn", "Start", (810, BOTTOM + 40), size=(420, 140))]
    return screen([label("EndlessItems", (540, 1760), 64), *rows, *buttons], extra=[backdrop("list")], modal=True)


def box_button(kind):
    """A box that the run won, shrunk as the layout shows it; its count stands below it."""
    count = node("Text", "num", at=(130, -40), fontSize=64)
    return node("Button", f"Box_{kind}", count, at=(300 + 240 * kind, 780), size=260, scale=0.6,
                frame=f"wishBox({kind}).png")


def result():
    score = [label("RunScore", (540, 1260), 48), node("AtlasText", "score", at=(540, 1160), text="0", fontSize=110)]
    boxes = [label("BoxesWon", (540, 900), 44), *(box_button(kind) for kind in range(BOXES))]
    video = button("VideoBtn", "TripleGold", (540, 500), prefab("VideoNode", "VideoNode", z=1, position=[400, 110]),
                   size=(440, 120))
    buttons = [button("MainBtn", "MainMenu", (270, BOTTOM)), button("ContinueBtn", "FlyAgain", (810, BOTTOM))]
    return result_screen("EndlessRun", [*score, *gold_line(1030), *boxes, video], buttons, "reward")


def files():
    for name, content in {"PropSelectUI": item_screen(), "EndUI": result()}.items():
        yield f"ui/{name}.csb", json_file(content)
