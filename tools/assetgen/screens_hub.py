"""The main menu: its buildings with their markers, the campaign and endless buttons, the package
offers and the menu tabs along the bottom, within the thumb's reach; with their prefabs, frames
and texts."""
from . import art, texts
from .formats import json_file
from .layouts import backdrop, button, layout, node, prefab, screen, timeline, track

texts.add_keys({"Lab": ("Research lab", "研究所")})

# The tabs' icons, by tab: achievements, tasks, sign-in, backpack.
TAB_ICONS = ["commonUI(13).png", "commonUI(16).png", "commonUI(34).png", "commonUI(35).png"]
OK_MARK, STORY_MARK = "mainUI(0).png", "mainUI(1).png"
art.ATLASES["res/mainUI"] = {
    **{frame: ("icon", (80, 80)) for frame in TAB_ICONS},
    OK_MARK: ("tick", (72, 72)),
    STORY_MARK: ("dot", (64, 64)),
}

BUILDING_SIZE = (420, 200)
TAB_SIZE = (250, 170)
TAB_STEP = 265


def building(name, key, at, marked=True):
    """A building of the base; all but the last carry a marker for what waits to be collected."""
    marker = [prefab("OkTipNode", "OkTipNode", position=[BUILDING_SIZE[0] - 30, BUILDING_SIZE[1] - 30])] if marked else []
    return button(name, key, at, *marker, size=BUILDING_SIZE)


def menu_tab(i):
    width, height = TAB_SIZE
    tab = node("Button", "MenuBtn", node("ImageView", "icon", at=(width / 2, 110), size=80),
               node("Text", "name", at=(width / 2, 38), fontSize=32),
               prefab("RedTipNode", "TipNode", position=[width - 25, height - 25], visible=False),
               size=list(TAB_SIZE), image="button.png", tag=i)
    return node("Node", f"Menu_{i}", tab, at=(540 + TAB_STEP * (i - 1.5), 105))


def main_menu():
    buildings = [building("Factory_0", "Wish", (290, 1540)), building("Factory_1", "Store", (790, 1540)),
                 building("Factory_2", "BoxRoom", (290, 1300)), building("Factory_3", "Hangar", (790, 1300)),
                 building("Factory_4", "Supply", (290, 1060)), building("Factory_5", "Lab", (790, 1060), marked=False)]
    level = button("LevelButton", "Campaign", (300, 380),
                   prefab("StoryNode", "Icon", position=[410, 130]), size=(460, 170))
    down = node("Node", "Down", level, button("EndlessButton", "Endless", (790, 380), size=(400, 170)))
    packages = [button("GemPackageBtn", "GemPackage", (290, 640), size=(420, 130)),
                button("FighterPackageBtn", "FighterPackage", (790, 640), size=(420, 130))]
    return screen([backdrop(), *buildings], [node("Node", "Menus", *(menu_tab(i) for i in range(len(TAB_ICONS)))), down, *packages])


def ok_tip():
    """A tick that bobs over a building."""
    mark = node("ImageView", "mark", size=72, frame=OK_MARK)
    return layout(node("Node", "OkTip", mark),
                  tipAni=timeline(50, track("mark", "position", (0, [0, 0]), (25, [0, 12]), (50, [0, 0]), ease="sineInOut")))


def story_tip():
    """A star on the campaign button that glows on and off."""
    star = node("ImageView", "star", size=64, frame=STORY_MARK)
    return layout(node("Node", "Story", star),
                  tipAni=timeline(60, track("star", "opacity", (0, 255), (30, 120), (60, 255)),
                                  track("star", "scale", (0, 1), (30, 1.2), (60, 1))))


def files():
    made = {"ui/MainUI.csb": main_menu(), "prefabs/OkTipNode.csb": ok_tip(), "prefabs/StoryNode.csb": story_tip()}
    for name, content in made.items():
        yield name, json_file(content)
