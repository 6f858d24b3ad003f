"""The campaign's way into a battle: the planet map, the level list, the level popup and the
plane selection, with their prefabs, frames and texts."""
from . import art, texts
from .formats import json_file
from .layouts import SCREEN, backdrop as starfield, button, label, layout, node, prefab, screen, solid, timeline, track

texts.add_keys({
    "CE": ("Power", "战力"),
    "RouteA": ("Route A", "路线一"),
    "RouteB": ("Route B", "路线二"),
    "ChoosePlane": ("Choose your plane", "选择战机"),
})

LEVELS_ACROSS = 2160  # the scroll view's inner width: two screens of five levels each
STAR = "LevelUI(9).png"


def backdrop():
    """Covers what lies below, all of a screen of any height, under the screen's own panels; the
    modal RootPanel takes its touches."""
    return solid("Backdrop", None, SCREEN, "list", z=-1, layout={"x": 0.5, "y": 0.5, "width": 1, "height": 1})


def map_screen():
    return screen([starfield(), label("Campaign", (540, 1660), 72), node("Node", "mapPanel")], [button("exitBtn", "Back", (200, 110))])


def planet():
    panel = node("ImageView", "PlanetPanel", node("Text", "info", at=(180, -30), fontSize=48),
                 node("Text", "lock", at=(180, 180), fontSize=64), size=360, touch=True)
    return layout(node("Node", "Planet", panel))


def level_screen():
    info = node("Panel", "InfoPanel", node("ImageView", "icon", at=(90, 90), size=140),
                node("Text", "name", at=(460, 90), fontSize=64), at=(40, 1480), size=[1000, 180])
    levels = node("ScrollView", "levelsScrollView", prefab("LevelSelectNode", "selectNode", visible=False),
                  at=(0, 400), size=[1080, 1060], direction="horizontal", innerSize=[LEVELS_ACROSS, 1060])
    buttons = [button("exitBtn", "Back", (190, 110), size=(300, 120)),
               button("modeBtn0", "RouteA", (540, 110), size=(300, 120)),
               button("modeBtn1", "RouteB", (890, 110), size=(300, 120))]
    return screen([info, levels], buttons, [backdrop()], modal=True)


def level_node():
    stars = [node("ImageView", f"stars_{k}", at=(50 + 60 * k, 250), size=50, frame=STAR) for k in range(3)]
    name = node("Panel", "namePanel", node("Text", "info", at=(130, 30), fontSize=36), at=(-20, -70), size=[260, 60])
    panel = node("Panel", "Panel", node("ImageView", "img", at=(110, 110), size=200), name, *stars,
                 size=[220, 220], anchor=0.5, touch=True)
    return layout(node("Node", "Level", panel))


def select_marker():
    """Five pictures around the selected level; none lies over the level's middle, which takes the taps."""
    parts = [((-125, 80), [20, 100]), ((125, 80), [20, 100]), ((0, 215), [80, 60]), ((-50, -210), [30, 30]),
             ((50, -210), [30, 30])]
    pictures = [node("ImageView", f"part{i}", at=at, size=size) for i, (at, size) in enumerate(parts)]
    return layout(node("Node", "Select", node("Node", "Panel", *pictures)),
                  inAni=timeline(10, track("Panel", "scale", (0, 1), (10, 0), ease="sineIn")),
                  outAni=timeline(12, track("Panel", "scale", (0, 0), (12, 1), ease="backOut")),
                  selectAni=timeline(40, track("Panel", "scale", (0, 1), (20, 1.08), (40, 1), ease="sineInOut")))


def level_info_screen():
    texts = [node("Text", "name", at=(540, 1490), fontSize=64)]
    texts += [node("Text", f"passInfo_{i}", at=(540, 1060 - 70 * i), fontSize=40) for i in range(3)]
    texts += [node("Text", "Drop", at=(540, 840), fontSize=40)]
    panel = solid("Panel", (540, 1010), (980, 1120), "battle")
    buttons = [button("exitBtn", "Back", (310, 560)), button("startBtn", "Start", (770, 560))]
    return screen([panel, node("Node", "InfoPanel", *texts), *buttons], modal=True, veil=True,
                  outAni=timeline(20, track("CenterPanel", "scale", (0, 0.5), (20, 1), ease="backOut")),
                  inAni=timeline(12, track("CenterPanel", "scale", (0, 1), (12, 0), ease="sineIn")))


def plane_select_screen():
    planes = node("ListView", "ListView", at=(-10, 280), size=[1100, 860], direction="vertical", margin=10)
    buttons = [button("exitBtn", "Back", (250, 130)), button("startBtn", "Start", (800, 130), size=(420, 140))]
    # The chosen plane's preview flies in here, between the list and the title.
    stage = node("Panel", "ShowPanel", at=(0, 1150), size=[1080, 460], clip=True)
    return screen([label("ChoosePlane", (540, 1660), 64), stage, planes, *buttons], extra=[backdrop()], modal=True)


def plane_item():
    stars = [node("ImageView", f"star_{k}", at=(15 + 30 * k, 15), size=28, frame=STAR) for k in range(5)]
    icon = node("Node", "icon", node("ImageView", "icon", *stars, size=150), at=(110, 100))
    texts = [node("Text", "name", at=(420, 140), fontSize=48), node("Text", "lv", at=(330, 60), fontSize=40),
             node("Text", "CE_ML", at=(560, 60), fontSize=40), node("Text", "fc", at=(720, 60), fontSize=40)]
    box = node("CheckBox", "checkBox", at=(950, 100), size=110, image="check.png", cross="tick.png")
    return layout(node("Node", "PlaneItem", node("ImageView", "Panel", icon, *texts, box, size=[1060, 200],
                                                 image="panel.png")))


def campaign_frames():
    """Every frame the campaign screens show, by (kind, size)."""
    pictures = {f"planet({i}).png": ("dot", (128, 128)) for i in range(10)}
    pictures.update({f"planetIcon({i}).png": ("icon", (96, 96)) for i in range(10)})
    pictures.update({f"equip0_({i}).png": ("plane", (96, 96)) for i in range(7)})
    # The level list: path dots lit (6) and dimmed (7), nodes open (10), last (15) and locked (22),
    # the star (9), and the marker's parts for an ordinary level and for the last one.
    pictures.update({"LevelUI(6).png": ("dot", (16, 16)), "LevelUI(7).png": ("panel", (16, 16)),
                     "LevelUI(10).png": ("button", (96, 96)), "LevelUI(15).png": ("boss", (96, 96)),
                     "LevelUI(22).png": ("box", (96, 96)), STAR: ("pickup", (32, 32))})
    for bracket, arrow, dot in ((11, 13, 8), (14, 25, 24)):
        pictures.update({f"LevelUI({bracket}).png": ("bar", (20, 100)), f"LevelUI({arrow}).png": ("marker", (80, 60)),
                         f"LevelUI({dot}).png": ("dot", (30, 30))})
    pictures["LevelUI(12).png"] = ("bar", (20, 100))
    pictures["LevelUI(23).png"] = ("bar", (20, 100))
    return pictures


art.ATLASES["res/campaign"] = campaign_frames()


def files():
    for name, content in {"MapUI": map_screen(), "LevelUI": level_screen(), "LevelInfoUI": level_info_screen(),
                          "PlaneSelectUI": plane_select_screen()}.items():
        yield f"ui/{name}.csb", json_file(content)
    for name, content in {"PlanetNode": planet(), "LevelNode": level_node(), "LevelSelectNode": select_marker(),
                          "PlaneSelectNode": plane_item()}.items():
        yield f"prefabs/{name}.csb", json_file(content)
