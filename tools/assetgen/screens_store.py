"""The store, the offer popups and the VIP dialogs: their layouts, prefabs, texts and pictures."""
from . import art, texts
from .config import catalogue
from .formats import json_file
from .layouts import button, dialog, label, layout, node, prefab, screen, solid, timeline, track

texts.add_keys({
    "Gems": ("Gems", "钻石"), "Gold": ("Gold", "金币"), "NoAds": ("No ads", "免广告"), "Free": ("Free", "免费"),
    "GemPackage": ("Gem package", "钻石礼包"), "FighterPackage": ("Fighter package", "战机礼包"),
    "GemPackageInfo": ("Gems, and no more ads", "钻石，并永久免广告"),
    "FighterPackageInfo": ("Pieces of all seven planes", "七架战机的碎片"),
    "Vip": ("VIP card", "VIP卡"), "VipInfo": ("No ads, and a reward every day", "免广告，每天领取奖励"), "Buy": ("Buy", "购买"),
    "Gift": ("Gifts", "礼包"), "GiftPlane": ("Planes", "战机"), "GiftAdvance": ("Advance", "进阶"),
    "GiftExpball": ("Experience", "经验球"), "GiftGem": ("Gems", "钻石"),
})

# Pictures of the atlas "res/payUI": the row icons of the two pages (numbers fixed by the store),
# then the badges of the rows.
GEM_ICONS = ["payUI(2).png", "payUI(2).png", "payUI(3).png", "payUI(3).png", "payUI(4).png"]
GOLD_ICONS = ["payUI(8).png", "payUI(8).png", "payUI(9).png", "payUI(9).png", "payUI(10).png"]
NO_ADS, TAG, VIDEO, GLOW = "payUI(5).png", "payUI(6).png", "payUI(7).png", "payUI(11).png"
art.ATLASES["res/payUI"] = {
    **{frame: ("icon", (110, 110)) for frame in sorted(set(GEM_ICONS + GOLD_ICONS))},
    NO_ADS: ("button", (150, 50)), TAG: ("button", (130, 50)), VIDEO: ("dot", (60, 60)), GLOW: ("dot", (130, 130)),
}

ROW_SIZE = [960, 140]
ROWS_TOP, ROW_STEP = 1340, 160  # the free row stands one step above the first pack
PACKAGE_AT = (540, 420)


def image(name, frame, at, size, *children, **members):
    return node("ImageView", name, *children, at=at, frame=frame, size=size if isinstance(size, list) else [size, size],
                **members)


def price(at, *children, size=44):
    return node("BitmapText", "price", *children, at=at, fontSize=size)


def buy_button(*content, width=300):
    """The row's buy button, with its price on it."""
    return node("Button", "PayBtn", *content, at=(300, 0), size=[width, 110], image="button.png")


def off_tag(at):
    return prefab("OffNode", "OffNode", position=list(at), z=1)


def row(*content, gem_price=False, button=None):
    """A row of a page, around its middle: backdrop, glow, amount, offer tag and buy button."""
    on_button = [image("gemMark", GEM_ICONS[0], (60, 55), 50), price((180, 55))] if gem_price else [price((150, 55))]
    return [node("ImageView", "bg", at=(0, 0), size=ROW_SIZE, image="panel.png"), image("cycleNode", GLOW, (-390, 0), 130),
            node("Text", "amount", at=(-190, 0), fontSize=56), *content, off_tag((-390, 55)), button or buy_button(*on_button)]


def no_ads(visible=True):
    return image("NoAds", NO_ADS, (-20, 40), [150, 50], label("NoAds", (75, 25), 28), visible=visible)


def page(name, free_row, pack_rows, package):
    rows = node("Node", "Panel", node("Node", "free", *free_row, at=(540, ROWS_TOP + ROW_STEP)),
                *[node("Node", f"pay_{i}", node("Node", "Panel", *pack_rows(i)), at=(540, ROWS_TOP - ROW_STEP * i))
                  for i in range(5)])
    return node("Node", name, rows, node("Node", "Package", node("ImageView", "bg", size=[960, 360], image="panel.png"),
                                         *package, at=PACKAGE_AT))


def video_mark():
    return image("VideoBtn", VIDEO, (460, 40), 56, z=1)


def gem_page():
    free = row(image("freeIcon", GEM_ICONS[0], (-390, 0), 110), no_ads(), label("Free", (-190, -45), 32), video_mark(),
               button=buy_button(price((130, 55)), width=260))
    package = [label("GemPackage", (-160, 110)), node("BitmapText", "Amount", at=(-200, 20), fontSize=72),
               label("GemPackageInfo", (-200, -80), 32), off_tag((-400, 125)),
               node("Button", "GemPackageBtn", node("BitmapText", "Price", at=(180, 65), fontSize=52), at=(260, -20),
                    size=[360, 130], image="button.png")]
    return page("GemPanel", free, lambda i: row(image("icon", GEM_ICONS[i], (-390, 0), 110), no_ads()), package)


def gold_page():
    countdown = price((160, 55), image("icon", GEM_ICONS[0], (-30, 22), 40))
    free = row(image("icon", GOLD_ICONS[0], (-390, 0), 110), no_ads(False), label("Free", (-190, -45), 32), video_mark(),
               button=buy_button(countdown, width=260))
    fighters = [node("Node", f"Fighter_{i}", image("Icon", f"material0_({i}).png", (0, 0), 110),
                     node("BitmapText", "num", at=(0, -75), fontSize=32), at=(-390 + 130 * i, 55)) for i in range(7)]
    package = [label("FighterPackage", (0, 140)), *fighters, off_tag((-400, 140)),
               node("Button", "FighterPackageBtn", node("BitmapText", "Price", at=(180, 55), fontSize=48), at=(0, -120),
                    size=[360, 110], image="button.png")]
    return page("GoldPanel", free, lambda i: row(image("icon", GOLD_ICONS[i], (-390, 0), 110), gem_price=True), package)


def page_timelines():
    """A page slides in from the side and fades; going, it fades out and is hidden."""
    return {"outAni": timeline(15, track("", "visible", (0, True)), track("", "opacity", (0, 0), (15, 255)),
                               track("", "position", (0, [80, 0]), (15, [0, 0]), ease="sineOut")),
            "inAni": timeline(12, track("", "opacity", (0, 255), (12, 0)), track("", "visible", (0, True), (12, False)))}


def store():
    center = [solid("Backdrop", (540, 900), (1040, 1720), "shop"),
              button("GemBtn", "Gems", (330, 1670), size=(380, 120)), button("GoldBtn", "Gold", (750, 1670), size=(380, 120)),
              prefab("PayGemNode", "GemPanel", visible=False), prefab("PayGoldNode", "GoldPanel", visible=False),
              button("ExitBtn", "Close", (540, 130), size=(400, 120))]
    return screen(center, modal=True, veil=True)


def fighter_package():
    fighters = [node("Node", f"Fighter_{i}", image("Icon", f"material0_({i}).png", (0, 0), 110),
                     node("BitmapText", "num", at=(0, -80), fontSize=32), at=(-390 + 130 * i, 100)) for i in range(7)]
    return dialog(label("FighterPackage", (0, 330), 72), label("FighterPackageInfo", (0, 230), 36), *fighters,
                  off_tag((-380, 400)),
                  node("Button", "FighterPackageBtn", node("BitmapText", "Price", at=(200, 65), fontSize=52), at=(0, -120),
                       size=[400, 130], image="button.png"),
                  button("ExitBtn", "Close", (0, -300)), height=900, kind="shop")


def gem_package():
    return dialog(label("GemPackage", (0, 330), 72), node("BitmapText", "Amount", at=(0, 180), fontSize=96),
                  label("GemPackageInfo", (0, 60), 36), off_tag((-380, 400)),
                  node("Button", "GemPackageBtn", node("BitmapText", "Price", at=(200, 65), fontSize=52), at=(0, -120),
                       size=[400, 130], image="button.png"),
                  button("ExitBtn", "Close", (0, -300)), height=900, kind="shop")


def gift():
    items = [button(name, key, (-210 + 420 * (i % 2), 180 - 170 * (i // 2)), size=(380, 130))
             for i, (name, key) in enumerate((("giftPlane", "GiftPlane"), ("giftAdvance", "GiftAdvance"),
                                              ("giftExpball", "GiftExpball"), ("giftGem", "GiftGem")))]
    return dialog(label("Gift", (0, 360), 72), *items, button("ExitBtn", "Close", (0, -300)), height=900, kind="shop")


def vip_offer():
    return dialog(label("Vip", (0, 220), 72), label("VipInfo", (0, 80), 40), button("BuyBtn", "Buy", (-210, -200)),
                  button("ExitBtn", "Close", (210, -200)), kind="shop")


def vip_reward():
    """The reward is drawn here, from the catalogue, since the dialog does not show it itself."""
    rewards = catalogue()["VipCard"]["reward"]
    icons = [image(f"reward_{i}", f"material{reward['type']}_({reward['id']}).png",
                   (-(len(rewards) - 1) * 85 + 170 * i, 20), 150,
                   node("BitmapText", "num", at=(140, 10), anchor=[1, 0], fontSize=32, text=str(reward["amount"])))
             for i, reward in enumerate(rewards)]
    return dialog(label("VipReward", (0, 220), 56), *icons, button("ConfirmBtn", "Confirm", (0, -230)), kind="reward")


def pulse():
    return timeline(40, track("", "scale", (0, 1), (20, 1.15), (40, 1)))


def files():
    screens = {"PayUI": store(), "FighterPackageUI": fighter_package(), "GemPackageUI": gem_package(), "GiftUI": gift(),
               "VipUI": vip_offer(), "VipRewardUI": vip_reward()}
    tag = node("Node", "OffNode", image("bg", TAG, (0, 0), [130, 50]), node("Text", "Off", at=(0, 0), fontSize=30))
    prefabs = {
        "PayGemNode": layout(gem_page(), **page_timelines()),
        "PayGoldNode": layout(gold_page(), **page_timelines()),
        "OffNode": layout(tag, tipAni=pulse()),
        "VideoNode": layout(image("VideoNode", VIDEO, (0, 0), 60), tipAni=pulse()),
        "CycleNode": layout(image("CycleNode", GLOW, (0, 0), 130), runAni=timeline(120, track("", "rotation", (0, 0), (120, 360)))),
    }
    for folder, made in (("ui", screens), ("prefabs", prefabs)):
        for name, content in made.items():
            yield f"{folder}/{name}.csb", json_file(content)
