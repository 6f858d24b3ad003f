/*
 * Opens the popups offered when gold, gems or material run short and checks where their buttons
 * lead. A popup is built by a factory, put up with show() and driven with press(); the outcome is
 * then read from the database, the recorded reports, the child screens and the calls made to Java.
 * The database and the reports outlive a popup, so a loop over several cases has to reset whatever
 * its checks compare in full.
 */
#include <functional>

#include "screens/meta/GemGotoUI.h"
#include "screens/meta/GoldGotoUI.h"
#include "screens/meta/MaterialGotoUI.h"
#include "screens/meta/MenuScreenTest.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

using Make = std::function<RootUI*()>;
// Factories let a table row name its popup without building it, so it is created only when the row
// runs, after the tutorials or the game have been reset.
const Make kGold = [] { return GoldGotoUI::create(); };
const Make kGem = [] { return GemGotoUI::create(); };
const Make kMaterial = [] { return engine::create<MaterialGotoUI>(); };

struct ShortageTest : testsupport::MenuScreenTest {
  static void setTutorials(int state) {
    for (int id : {TUTORIAL_WISH, TUTORIAL_SUPPLY, TUTORIAL_ENDLESS, TUTORIAL_BOX_ROOM})
      db().getGuide(id).state = state;
  }
  // The popup must hang under the scene's first screen and contain the name, since the lookup
  // result is used unchecked.
  static bool isBright(const std::string& name) {
    return descendantNamed<ui::Widget>(scene().getScreens().front().get(), name)->isBright();
  }
};

TEST_F(ShortageTest, EachShortcutClosesThePopupAndReportsWhereToGo) {
  struct Case {
    const char* popup;
    Make make;
    const char* button;
    int uiId;
  };
  for (const Case& c :
       {Case{"gold", kGold, "ShopBtn", UI_STORE_GOLD}, Case{"gold", kGold, "EndlessBtn", UI_ENDLESS_ITEMS},
        Case{"gold", kGold, "LevelBtn", UI_MAP}, Case{"gem", kGem, "ShopBtn", UI_STORE_GEMS},
        Case{"gem", kGem, "AchieveBtn", UI_ACHIEVEMENTS}, Case{"gem", kGem, "LevelBtn", UI_MAP},
        Case{"material", kMaterial, "WishBtn", UI_WISH},
        Case{"material", kMaterial, "SupplyBtn", UI_SUPPLY_SHOP},
        Case{"material", kMaterial, "InstituteBtn", UI_BOX_ROOM},
        Case{"material", kMaterial, "ShopBtn", UI_STORE_GOLD}}) {
    SCOPED_TRACE(std::string(c.popup) + " " + c.button);
    setTutorials(TUTORIAL_DUE);  // unlocked, though not yet done
    // The comparison below covers the whole list, so the report of the case before must not remain
    // in it.
    reports.clear();
    show(c.make());
    EXPECT_TRUE(isBright(c.button));
    press(c.button);
    EXPECT_EQ(reports, (Reports{{MSG_GO_TO, c.uiId}}));
    EXPECT_TRUE(children().empty());
  }
  // Leaving by the exit button is silent, unlike leaving by a shortcut.
  reports.clear();
  show(kGem());
  press("ExitBtn");
  EXPECT_TRUE(children().empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(ShortageTest, AShortcutLockedBehindItsTutorialIsDimmedAndOnlyShowsWhy) {
  struct Case {
    Make make;
    const char* button;
    int tip;
  };
  setTutorials(TUTORIAL_LOCKED);
  for (const Case& c : {Case{kGold, "EndlessBtn", 20}, Case{kMaterial, "WishBtn", 18},
                        Case{kMaterial, "SupplyBtn", 19}, Case{kMaterial, "InstituteBtn", 20}}) {
    SCOPED_TRACE(c.button);
    RootUI* popup = show(c.make());
    EXPECT_FALSE(isBright(c.button));
    press(c.button);
    EXPECT_EQ(tips().back(), commonText(c.tip));
    // Nothing clears the reports in this loop, so this also covers the cases already run.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(children().size(), 1u);
    // A refused press leaves the popup open. The test closes it and lets it go, or the next case
    // would count two children.
    popup->onIn();
    step(kSettleFrames);
  }
  // The shop shortcut depends on none of the four tutorials, so it stays bright while they are
  // locked.
  show(kMaterial());
  EXPECT_TRUE(isBright("ShopBtn"));
}

TEST_F(ShortageTest, AFreeVideoGrantsOnceWhenWatchedAndEveryAnswerButAFailureStartsTheCooldown) {
  struct Case {
    const char* what;
    Make make;
    int slot, result;
    int gold, gems;
    std::string tip;
    bool cooling;
  };
  const int gold = 1000, gems = 20;  // a new player's
  for (const Case& c :
       {Case{"gold watched", kGold, DAILY_FREE_GOLD, java::VIDEO_WATCHED, gold + 1000, gems, "", true},
        Case{"gold skipped", kGold, DAILY_FREE_GOLD, java::VIDEO_CANCELLED, gold, gems,
             "The video was not watched to the end.", true},
        Case{"gold failed", kGold, DAILY_FREE_GOLD, java::VIDEO_FAILED, gold, gems,
             "The video could not be played.", false},
        Case{"gems watched", kGem, DAILY_FREE_GEM, java::VIDEO_WATCHED, gold, gems + 5, "", true},
        Case{"gems skipped", kGem, DAILY_FREE_GEM, java::VIDEO_CANCELLED, gold, gems,
             "The video was not watched to the end.", true},
        Case{"gems failed", kGem, DAILY_FREE_GEM, java::VIDEO_FAILED, gold, gems,
             "The video could not be played.", false}}) {
    SCOPED_TRACE(c.what);
    // Balances and cooldowns would carry over: after "gold watched" the next case would begin with
    // 2000 gold and a running slot.
    startOver(SCENE_MAIN);
    show(c.make());
    EXPECT_EQ(textOf("time"), "Claim");
    game->java().reportVideo(c.result);  // the answer to the next request
    press("VideoBtn");
    EXPECT_EQ(db().getGold(), c.gold);
    EXPECT_EQ(db().getGem(), c.gems);
    EXPECT_EQ(children().size(), c.tip.empty() ? 1u : 2u);  // the popup stays, with the tip on it
    if (!c.tip.empty()) {
      EXPECT_EQ(textOf("Info"), c.tip);
    }
    // The reward dialog is a screen of the scene, while a tip is a child screen and leaves
    // CommonUI last.
    EXPECT_EQ(host::screenNames().back(), c.result == java::VIDEO_WATCHED ? "DialogUI" : "CommonUI");
    // The dialog or tip is dismissed so that the video button can be pressed again. After a
    // failure the case ends below, so its tip may stay.
    if (c.result != java::VIDEO_FAILED) press("ConfirmBtn");
    const UD_Common& slot = db().getCommon(c.slot);
    EXPECT_EQ(slot.state, c.cooling ? SLOT_RUNNING : SLOT_FREE);
    if (!c.cooling) continue;
    // In seconds: ten minutes for gold, half an hour for gems.
    EXPECT_EQ(slot.timer.end - slot.timer.start, c.slot == DAILY_FREE_GOLD ? 600 : 1800);
    EXPECT_NE(textOf("time"), "Claim");
    // One request has already been made, so the counts before and after the press are compared. A
    // press during the cooldown must not add another.
    const size_t requests = javaCalls("jniShowVideoAd").size();
    press("VideoBtn");
    EXPECT_EQ(javaCalls("jniShowVideoAd").size(), requests);
  }
}

TEST_F(ShortageTest, AVideoWatchedAfterThePopupHasGonePaysAllTheSame) {
  show(kGold());
  press("VideoBtn");
  switchTo(SCENE_MAP);
  // The answer comes once the map has replaced the scene that held the popup, so paying cannot
  // depend on the popup: 1000 + 1000 gold.
  game->java().reportVideo(java::VIDEO_WATCHED);
  step(kSettleFrames);
  EXPECT_EQ(db().getGold(), 2000);
  EXPECT_EQ(db().getCommon(DAILY_FREE_GOLD).state, SLOT_RUNNING);
  // One second past the 600 of the cooldown. The step lets the game notice, and the slot becomes
  // ready rather than free.
  beAway(601);
  step();
  EXPECT_EQ(db().getCommon(DAILY_FREE_GOLD).state, SLOT_READY);
}

}  // namespace
