"""The language table and the material table. Every text is a pair: English, Chinese.

Each language's files go into its own folder of the search path, where the game's
"json/ml.json" and "txt/materialsInfo.plist" find them.
"""
from .formats import json_file, plist_file

LANGUAGES = ("en", "cn")

KEYS = {
    "TempleUnlock": ("The temple is open: make a wish!", "神殿已开放，快来许愿吧！"),
    "SupplyUnlock": ("The supply shop is open!", "补给商店已开放！"),
    "InstituteUnlock": ("The box room is open!", "宝箱室已开放！"),
    "InstituteLock": ("Play endless mode to open the box room.", "挑战无尽模式后开放宝箱室。"),
    "UserUnlock": ("Opens at player level %d.", "玩家等级达到%d级后开放。"),
    "UserLvLack": ("Raise your player level first.", "请先提升玩家等级。"),
    "StarLack": ("You need more stars.", "星星数量不足。"),
    "GemLack": ("Not enough gems.", "钻石不足。"),
    "OneStar": ("Win the battle", "赢得战斗"),
    "TwoStar": ("Destroy %d%s of the enemies", "击毁%d%s的敌机"),
    "ThreeStar": ("Keep %d%s of your HP", "剩余生命达到%d%s"),
    "LevelDrop": ("Drops", "关卡掉落"),
    "Level3Drop": ("First three-star drops", "首次三星掉落"),
    "VideoLoading": ("Loading video...", "视频加载中……"),
    "VideoFail": ("The video could not be played.", "视频播放失败。"),
    "VideoCancle": ("The video was not watched to the end.", "视频未观看完毕。"),
    "IapPurchase": ("Contacting the store...", "正在连接商店……"),
    "IapUninitialized": ("The store is not ready.", "商店尚未就绪。"),
    "IapSuccess": ("Thank you for your purchase!", "购买成功，感谢支持！"),
    "IapNoAnswer": ("The store did not answer.", "商店没有回应。"),
    "NoPermission": ("Sharing is not permitted.", "没有分享权限。"),
    "ShareSuccess": ("Shared!", "分享成功！"),
    "ShareFail": ("Sharing failed.", "分享失败。"),
    "ShareCancle": ("Sharing was cancelled.", "已取消分享。"),
    "Achieve": ("Achievements", "成就"), "Task": ("Tasks", "任务"), "Daily": ("Sign-in", "签到"),
    "Unlock": ("Unlock", "解锁"), "Advanced": ("Advance", "进阶"), "Max": ("Max", "满级"),
    "Upgrade": ("Upgrade", "升级"), "Equip": ("Equip", "装备"), "Attack": ("Attack", "攻击"), "HP": ("HP", "生命"),
    "Defence": ("Defence", "防御"), "Speed": ("Speed", "射速"), "Get": ("Claim", "领取"), "Got": ("Claimed", "已领取"),
    "Go": ("Go", "前往"), "Fast": ("Speed up", "加速"), "Open": ("Open", "打开"), "Empty": ("Empty", "空"),
    "SoldOut": ("Sold out", "已售罄"),
    # Texts of the layouts.
    "Start": ("Start", "开始"), "Guest": ("Play as guest", "游客进入"), "Login": ("Log in", "登录"),
    "Loading": ("Loading...", "加载中……"), "Confirm": ("OK", "确定"), "Cancel": ("Cancel", "取消"),
    "Close": ("Close", "关闭"), "Back": ("Back", "返回"), "Help": ("Help", "帮助"), "Reward": ("You got", "获得奖励"),
    "Quit": ("Quit the game?", "要退出游戏吗？"), "Settings": ("Settings", "设置"), "Music": ("Music", "音乐"),
    "Sound": ("Sound", "音效"), "Privacy": ("Privacy policy", "隐私政策"), "LevelUp": ("Level up!", "等级提升！"),
    "VipReward": ("Today's VIP reward", "今日VIP奖励"), "Store": ("Store", "商店"), "Hangar": ("Hangar", "机库"),
    "Campaign": ("Campaign", "战役"), "PropInfo": ("Fly over pickups to collect them.", "飞过道具即可拾取。"),
}



def add_keys(keys):
    """For the modules of the screens: the texts of their layouts."""
    clashes = KEYS.keys() & keys.keys()
    assert not clashes, f"language keys defined twice: {sorted(clashes)}"
    KEYS.update(keys)


# By id; the ids between have no text.
COMMON = {
    0: ("Please wait...", "请稍候……"), 1: ("Purchased!", "购买成功！"), 2: ("Purchase cancelled.", "已取消购买。"),
    3: ("Not enough gold.", "金币不足。"), 4: KEYS["GemLack"], 5: ("Not enough pieces.", "碎片不足。"),
    7: ("No experience balls left.", "经验球不足。"), 10: ("Unlocked!", "解锁成功！"), 11: ("Equipped!", "装备成功！"),
    12: ("Upgraded!", "升级成功！"), 13: ("Advanced!", "进阶成功！"), 16: KEYS["UserLvLack"],
    17: ("This item is at its level cap.", "已达到等级上限。"), 18: ("The temple is still closed.", "神殿尚未开放。"),
    19: ("The supply shop is still closed.", "补给商店尚未开放。"), 20: ("This is still closed.", "尚未开放。"),
    21: ("Coming soon.", "敬请期待。"), 22: ("Thanks for watching!", "感谢观看！"),
    25: ("Revive and fight on?", "要复活并继续战斗吗？"),
}
WISH = {1: ("No free wishes left today", "今日免费次数已用完"), 3: ("Free", "免费"), 4: ("Free in %s", "%s后免费"),
        5: ("Free today: %d/%d", "今日免费：%d/%d")}

PLANETS = [("Aster", "星菀"), ("Brume", "薄雾"), ("Cinder", "余烬"), ("Dune", "沙丘"), ("Eddy", "漩涡"),
           ("Frost", "寒霜"), ("Gale", "狂风"), ("Halo", "光环"), ("Iron", "玄铁"), ("Jet", "墨玉")]
MAIN_ACHIEVEMENTS = [("Explorer", "探索者"), ("Veteran", "老兵"), ("Stargazer", "摘星者"), ("Commander", "指挥官"),
                     ("Survivor", "幸存者"), ("Ace", "王牌"), ("Dreamer", "许愿者"), ("Patron", "金主"),
                     ("Collector", "收藏家"), ("Engineer", "工程师")]
# By event kind.
GOALS = {0: ("Clear planet %s", "通关%s星"), 2: ("Win %d battles", "赢得%d场战斗"), 4: ("Fly %d endless runs", "挑战无尽模式%d次"),
         5: ("Score %d in endless mode", "无尽模式得分达到%d"), 7: ("Use %d battle items", "使用%d个战斗道具"),
         9: ("Gold wishes: %d", "金币许愿%d次"), 10: ("Gem wishes: %d", "钻石许愿%d次"), 12: ("Spend %d gems", "消耗%d颗钻石"), 13: ("Collect %d stars", "收集%d颗星星"),
         14: ("Reach player level %d", "玩家等级达到%d级"), 15: ("Unlock %d planes", "解锁%d架战机"),
         19: ("Upgrade planes %d times", "升级战机%d次"), 20: ("Upgrade wingmen %d times", "升级僚机%d次"),
         21: ("Upgrade armor %d times", "升级装甲%d次"), 92: ("Log in", "登录游戏"), 93: ("Finish all tasks", "完成全部任务")}

GOLD, GEMS, UNIVERSAL = range(3)
EQUIPMENT = [("Plane", "战机"), ("Wingman", "僚机"), ("Armor", "装甲"), ("Missile", "导弹")]
BATTLE_ITEMS = [("Hull plating", "生命强化"), ("Overcharge", "攻击强化"), ("Sprint", "冲刺"), ("Revive", "复活"), ("Lucky charm", "幸运符")]
# What each battle item does in the endless run it is taken into.
BATTLE_ITEM_INFO = [("+30% HP for the run.", "本局生命提升30%。"), ("+30% attack for the run.", "本局攻击提升30%。"),
                    ("A 5 s sprint at the start.", "开局冲刺5秒。"), ("Flies on once after a loss.", "被击落后复活一次。"),
                    ("More pickups drop.", "道具掉落率提升。")]
SPECIALS = [("Universal piece", "万能碎片"), ("Gold", "金币"), ("Gems", "钻石"), ("Star core", "星核"), ("Experience", "经验")]


def language_table(language):
    def listed(pairs):
        return [pair[language] for pair in pairs]

    def indexed(pairs):
        return listed(pairs.get(i, ("", "")) for i in range(max(pairs) + 1))

    planets = listed(PLANETS)
    return {
        **{key: pair[language] for key, pair in KEYS.items()},
        "tipText": indexed(COMMON), "wishTxt": indexed(WISH), "planetname": planets,
        "mainAchieveName": listed(MAIN_ACHIEVEMENTS),
        "bossname": [("Warden of {}", "{}守卫")[language].format(planet) for planet in planets],
        "levelNames": [f"{planet} {i + 1}" for planet in planets for i in range(10)],
        "subAchievementName": indexed(GOALS),
    }


def material_table(language):
    def rows(names, description, price):
        """One description for all, or a list of one each."""
        described = description if isinstance(description, list) else [description] * len(names)
        return [[name[language], described[i][language], *price(i)] for i, name in enumerate(names)]

    def numbered(english, chinese, count):
        return [(english.format(i + 1), chinese.format(i + 1)) for i in range(count)]

    table = [rows(numbered(english + " {} piece", "{}号" + chinese + "碎片", 7),
                  ("Unlocks and advances this item.", "用于解锁和进阶该装备。"), lambda i: (i % 3, (500, 5, 2)[i % 3] * (i + 1)))
             for english, chinese in EQUIPMENT]
    table += [
        rows(numbered("Experience ball {}", "{}级经验球", 4), ("Gives an item experience.", "为装备提供经验。"), lambda i: (GOLD, 200 << i)),
        rows(numbered("Box {}", "{}级宝箱", 3), ("Holds a surprise.", "内含随机奖励。"), lambda i: (GEMS, 10 << i)),
        # Priced as the items screen sells them.
        rows(BATTLE_ITEMS, BATTLE_ITEM_INFO, lambda i: (GOLD, (2000, 2000, 1000, 1000, 1000)[i])),
        rows(SPECIALS, ("Always welcome.", "多多益善。"), lambda i: (GEMS, 2)),
    ]
    return {f"material{kind}": materials for kind, materials in enumerate(table)}


def files():
    for language, folder in enumerate(LANGUAGES):
        yield f"res/{folder}/json/ml.json", json_file(language_table(language))
        yield f"res/{folder}/txt/materialsInfo.plist", plist_file(material_table(language))
