"""The layouts of the screens and their prefabs, in the format of engine/layout/LayoutLoader.h."""
from .formats import json_file

SCREEN = [1080, 1920]
FILL = {"width": 1, "height": 1}
MIDDLE = {"x": 0.5, "y": 0.5}

# Each kind of dialog is framed in a colour of its own, so that stacked dialogs stay apart.
FRAMES = {"notice": (96, 160, 235), "question": (240, 176, 64), "reward": (250, 214, 80), "shop": (72, 200, 140),
          "upgrade": (176, 112, 245), "battle": (235, 90, 90), "settings": (200, 204, 216), "list": (120, 132, 170)}
PANEL_BODY = [24, 28, 44, 255]
# Dims the screen below a dialog.
VEIL = [0, 0, 0, 170]
RIM = 10
TOAST = [16, 20, 32, 235]
# Toasts are placed at y 1160 of the design screen; they rise from 360, in the band over the bottom
# row of buttons, clear of the titles at the top and of the rows they report on.
TOAST_RISE = -800
# Behind the resource bar: what flies under it (the hangar's showcase) stays out of sight.
BAR_PLATE = [10, 14, 28, 245]


def node(kind, name, *children, at=None, **members):
    return {"type": kind, "name": name, **({"position": list(at)} if at else {}), **members,
            **({"children": list(children)} if children else {})}


def prefab(path, name, **members):
    return {"prefab": f"prefabs/{path}.csb", "name": name, **members}


def label(key, at, size=48):
    """A text that the game fills from the language table."""
    return node("Text", f"{key}_ML", at=at, fontSize=size)


def button(name, key, at, *children, size=(340, 120)):
    # The label fits the button in either language.
    return node("Button", name, label(key, (size[0] / 2, size[1] / 2), min(44, size[0] // 6)), *children, at=at,
                size=list(size), image="button.png")


def badge(at):
    return prefab("RedTipNode", "TipNode", position=list(at), visible=False)


def track(target, what, *keys, ease=None):
    return {"target": target, "property": what,
            "keys": [{"frame": frame, "value": value, **({"ease": ease} if ease else {})} for frame, value in keys]}


def timeline(frames, *tracks):
    return {"start": 0, "end": frames, "speed": 1, "tracks": list(tracks)}


def layout(root, **timelines):
    return {"root": root, "timelines": timelines}


def solid(name, at, size, kind, *children, **members):
    """A panel that hides all that lies below it, framed in its kind's colour; `children` stand
    on it, from its lower left corner."""
    width, height = size
    body = node("Panel", "Body", at=(RIM, RIM), size=[width - 2 * RIM, height - 2 * RIM], background=PANEL_BODY,
                layout={"left": RIM, "right": RIM, "bottom": RIM, "top": RIM})
    return node("Panel", name, body, *children, at=at, size=[width, height], anchor=0.5, background=[*FRAMES[kind], 255],
                **members)


def screen(center=(), ui=(), extra=(), modal=False, center_layout=MIDDLE, veil=False, **timelines):
    """CenterPanel keeps the design size in the middle of the screen; UIPanel covers all of it.
    A modal screen's RootPanel swallows the touches meant for what lies below; a veiled one dims it."""
    dimmer = [node("Panel", "Veil", size=SCREEN, layout=FILL, background=VEIL)] if veil else []
    root_panel = node("Panel", "RootPanel", *dimmer,
                      node("Panel", "CenterPanel", *center, size=SCREEN, anchor=0.5, layout=center_layout),
                      node("Panel", "UIPanel", *ui, size=SCREEN, layout=FILL),
                      *extra, size=SCREEN, layout=FILL, touch=modal)
    fades = {"outAni": timeline(30, track("RootPanel", "opacity", (0, 0), (30, 255))),
             "inAni": timeline(15, track("RootPanel", "opacity", (0, 255), (15, 0)))}
    return layout(node("Node", "Scene", root_panel, size=SCREEN), **{**fades, **timelines})


def dialog(*content, panel="InfoPanel", height=700, kind="notice"):
    """A modal screen whose content stands around the origin of `panel`, at the screen's middle."""
    backdrop = solid("Backdrop", (540, 960), (960, height), kind)
    return screen([backdrop, node("Node", panel, *content, at=(540, 960))], modal=True, veil=True,
                  outAni=timeline(20, track("CenterPanel", "scale", (0, 0.5), (20, 1), ease="backOut")),
                  inAni=timeline(12, track("CenterPanel", "scale", (0, 1), (12, 0), ease="sineIn")))


def info(name="Info"):
    return node("Text", name, at=(0, 90), area=[860, 300])


def confirm(y=-230):
    return button("ConfirmBtn", "Confirm", (0, y))


def pulse(target):
    return timeline(60, track(target, "opacity", (0, 255), (30, 80), (60, 255)))


def start_screen():
    menu = node("Panel", "MenuPanel", button("StartBtn", "Start", (540, 500), size=(480, 140)),
                button("GuestBtn", "Guest", (330, 300)), button("FbBtn", "Login", (750, 300)), size=[1080, 700])
    title = node("ImageView", "Title", at=(540, 1350), size=[900, 500], image="title.png")
    return screen([backdrop(), title, prefab("LoadNode", "LoadNode", position=[540, 400]), menu], loadAni=pulse("Title"),
                  complete=timeline(20, track("MenuPanel", "opacity", (0, 0), (20, 255))))


def backdrop():
    """A starfield over the whole design size: nothing of the screen before shows through."""
    return node("ImageView", "Backdrop", at=(540, 960), size=[1080, 2600], image="planeUIBG.jpg")  # tall phones too


def battle_loading():
    """The title, and below it a spinner that turns and a label that pulses for as long as the
    battle loads."""
    spinner = node("ImageView", "Spinner", at=(540, 700), size=160, image="spinner.png")
    return screen([backdrop(), node("ImageView", "Title", at=(540, 1300), size=[900, 500], image="title.png"), spinner,
                   label("Loading", (540, 520))],
                  loadAni=timeline(60, track("Spinner", "rotation", (0, 0), (60, 360)),
                                   track("Loading_ML", "opacity", (0, 255), (30, 80), (60, 255))))


def resource_bar():
    def counter(name, x, icon):
        return node("Panel", f"{name}Panel", node("ImageView", "icon", at=(24, 30), size=48, frame=icon),
                    node("Text", name, at=(125, 30)), at=(x, 40), size=[220, 60])

    experience = node("Panel", "ExpPanel", node("LoadingBar", "ExpBar", at=(100, 10), size=[200, 20], image="bar.png"),
                      node("AtlasText", "Exp", at=(50, 40), fontSize=28), node("AtlasText", "ExpAll", at=(150, 40), fontSize=28),
                      at=(110, 40), size=[200, 60])
    up = node("Panel", "Up", node("AtlasText", "LV", at=(55, 70)), experience, counter("Gold", 320, "payUI(15).png"), counter("Gem", 540, "payUI(14).png"),
              button("BuyButton", "Store", (840, 70), badge((130, 90)), size=(140, 100)),
              button("SetButton", "Settings", (1000, 70), size=(140, 100)), size=[1080, 140], layout={"top": 0},
              background=BAR_PLATE)
    return screen([up], center_layout={**MIDDLE, **FILL})  # the bar hugs the top of tall screens too


def settings():
    rows = [item for i, name in enumerate(("Music", "Sound"))
            for item in (label(name, (-150, 200 - 140 * i)), node("CheckBox", name, at=(150, 200 - 140 * i), size=100, image="check.png", cross="tick.png"))]
    return dialog(*rows, button("Privacy", "Privacy", (0, -100), size=(480, 120)), button("ExitBtn", "Close", (0, -260)), kind="settings")


def dot(name, size):
    return node("ImageView", name, size=size, image="dot.png")


def screens():
    return {
        "StartUI": start_screen(),
        "LoadUI": battle_loading(),
        "CommonUI": resource_bar(),
        "MessageUI": dialog(info("info"), prefab("LoadNode", "LoadNode", position=[0, -130]), panel="infoPanel", height=500),
        "IapMsgUI": dialog(info(), button("HelpBtn", "Help", (-210, -230)), button("ExitBtn", "Close", (210, -230)), kind="shop"),
        "TipUI": dialog(info(), confirm()),
        "DialogUI": dialog(label("Reward", (0, 380), 72), confirm(-380), height=1000, kind="reward"),
        "GamePropInfo": dialog(label("PropInfo", (0, 90)), confirm()),
        "ExitUI": dialog(label("Quit", (0, 90)), button("CancelBtn", "Cancel", (-210, -230)), button("ConfirmBtn", "Confirm", (210, -230)), kind="question"),
        "SetUI": settings(),
    }


def prefabs():
    # A toast reads on its own plate.
    tip = node("Panel", "panel", node("Text", "info", at=(450, 50)), size=[900, 100], anchor=0.5, background=TOAST)
    # An item's picture with its count under it.
    icon = node("ImageView", "Icon", node("BitmapText", "num", at=(75, -18), fontSize=32), size=150)
    return {
        "LoadNode": layout(node("Node", "Load", node("ImageView", "spinner", size=96, image="spinner.png")), ani=timeline(60, track("spinner", "rotation", (0, 0), (60, 360)))),
        "RedTipNode": layout(node("Node", "RedTip", dot("dot", 32)), tipAni=timeline(40, track("dot", "scale", (0, 1), (20, 1.3), (40, 1)))),
        "TipNode": layout(node("Node", "Tip", tip), tipAni2=timeline(
            90, track("panel", "position", (0, [0, TOAST_RISE]), (90, [0, TOAST_RISE + 80])),
            track("panel", "opacity", (60, 255), (90, 0)))),
        "MaterialIconNode": layout(node("Node", "Material", icon)),
    }


def files():
    for folder, layouts in (("ui", screens()), ("prefabs", prefabs())):
        for name, content in layouts.items():
            yield f"{folder}/{name}.csb", json_file(content)
