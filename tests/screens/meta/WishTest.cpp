/*
 * Plays gold and gem wishes through their buttons and compares balances, free-wish slots, held
 * pieces, achievement records and reported messages before and after. The fixture marks the wish
 * tutorial as done, and the tutorial test sets it back to due. Tests put slots and balances into
 * the state they need before openWishes(), then tap through press(), wish() or, where timing
 * matters, tapWidget(). Most amounts are checked as differences from a reading taken just before
 * the wish, so earlier wishes don't disturb them.
 */
#include "core/data/GuideManager.h"
#include "screens/meta/MenuScreenTest.h"
#include "screens/meta/WishGetUI.h"
#include "screens/meta/WishUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

struct WishTest : testsupport::MenuScreenTest {
  WishTest() { db().getGuide(TUTORIAL_WISH).state = TUTORIAL_DONE; }

  WishUI* openWishes() { return show(WishUI::create()); }
  static std::string priceOf(const std::string& button) {
    const auto* price = descendantNamed<ui::TextBase>(descendantNamed(&scene(), button), "price");
    return price ? price->getString() : "<none>";
  }
  static std::string timeLabel(const char* panel) {
    return descendantNamed<ui::TextBase>(descendantNamed(&scene(), panel), "time")->getString();
  }
  // Null when the top screen is not a wish result, which is how wish() notices that none opened.
  static WishGetUI* result() { return dynamic_cast<WishGetUI*>(scene().getScreens().back().get()); }
  // The pieces of every item held.
  static int pieces() {
    int all = 0;
    // Sums over every item type and id, so a draw counts whichever item it falls on.
    for (int type = MATERIAL_PLANE; type <= MATERIAL_MISSILE; ++type) {
      for (int id = 0; id < EQUIP_ITEM_COUNT; ++id) all += db().getMaterial(type, id).count;
    }
    return all;
  }
  static int record(int kind) { return db().getAchievementRecord(kind).progress; }
  // A wish through its button; its result shows, and is confirmed.
  void wish(const std::string& button) {
    press(button);
    // press() has already run 35 frames, so the result gets 105 in all before it must be shown.
    step(70);
    ASSERT_NE(result(), nullptr) << button;
    ASSERT_TRUE(result()->isResultShown()) << button;
    press("ConfirmBtn");
  }
};

TEST_F(WishTest, FreeOneDrawsCoolDownRunOutForTheDayAndComeBackWithTheNextDay) {
  struct Case {
    const char* panel;
    const char* button;
    // The cooldown is in seconds; `paid` is the label the button carries whenever no free wish is
    // ready.
    int slot, allowance, cooldown;
    const char* paid;
  };
  for (const Case& c : {Case{"GoldWish", "goldOneBtn", DAILY_GOLD_WISH, 10, 600, "1000"},
                        Case{"GemWish", "gemOneBtn", DAILY_GEM_WISH, 3, 7200, "10"}}) {
    SCOPED_TRACE(c.button);
    // The gold case leaves its draws and a later date behind, so each case starts on an empty
    // saved state.
    startOver(SCENE_MAIN);
    openWishes();
    const int gold = db().getGold(), gems = db().getGem();
    // A reference into the live data, taken after the relaunch, so the checks below see each
    // change the wishes make.
    const UD_Common& slot = db().getCommon(c.slot);
    for (int used = 0; used < c.allowance; ++used) {
      EXPECT_EQ(timeLabel(c.panel),
                "Free today: " + std::to_string(used) + "/" + std::to_string(c.allowance));
      EXPECT_EQ(priceOf(c.button), "Free");
      wish(c.button);
      EXPECT_EQ(slot.count, used + 1);
      // The last free wish starts no cooldown: the slot goes straight to used up, which is checked
      // after the loop.
      if (used + 1 == c.allowance) break;
      EXPECT_EQ(slot.state, SLOT_COOLING);
      EXPECT_EQ(slot.timer.end - slot.timer.start, c.cooldown);
      EXPECT_EQ(priceOf(c.button), c.paid);  // no free wish while it cools down
      EXPECT_EQ(timeLabel(c.panel).substr(0, 8), "Free in ");
      // The cooldowns together must stay within the day. From noon, nine of 600 s lead to about
      // 13:30 for gold and two of 7200 s to about 16:00 for gems.
      beAway(c.cooldown);
      step();
      EXPECT_EQ(slot.state, SLOT_FREE);
    }
    EXPECT_EQ(slot.state, SLOT_USED_UP);
    EXPECT_EQ(slot.timer.state, OrvoTimer::STOPPED);
    // The used-up slot is already in the store under its own key, not just changed in memory.
    EXPECT_EQ(stored("common_" + std::to_string(c.slot)), slot.toString());
    EXPECT_EQ(timeLabel(c.panel), "No free wishes left today");
    EXPECT_EQ(priceOf(c.button), c.paid);
    EXPECT_EQ(db().getGold(), gold);
    EXPECT_EQ(db().getGem(), gems);

    beAway(kDay);
    step();
    EXPECT_EQ(slot.state, SLOT_FREE);
    EXPECT_EQ(slot.count, 0);
    EXPECT_EQ(timeLabel(c.panel), "Free today: 0/" + std::to_string(c.allowance));
  }
}

// The result is made before anything is paid, and makes its draws at once: a confirm pressed as
// soon as the finger can changes nothing, and each wish pays and draws exactly once.
TEST_F(WishTest, EachPaidWishPaysOnceDrawsOnceAndCountsForItsAchievement) {
  struct Case {
    const char* button;
    int gold, gems;  // paid
    // Draws are pieces gained and `counted` is achievement progress. They differ: one gold wish
    // gives 2 pieces but counts 1, ten gem wishes give 15 but count 10.
    int draws, kind, counted;
  };
  // Neither state allows a free wish, so the single wishes below have to be paid for.
  db().getCommon(DAILY_GOLD_WISH).state = SLOT_COOLING;
  db().getCommon(DAILY_GEM_WISH).state = SLOT_USED_UP;
  // Enough for all four cases, which cost 11000 gold and 110 gems together.
  db().addGold(20000);
  db().addGem(200);
  openWishes();
  for (const Case& c :
       {Case{"goldOneBtn", 1000, 0, 2, KIND_GOLD_WISH, 1},
        Case{"goldTenBtn", 10000, 0, 10, KIND_GOLD_WISH, 10}, Case{"gemOneBtn", 0, 10, 8, KIND_GEM_WISH, 1},
        Case{"gemTenBtn", 0, 100, 15, KIND_GEM_WISH, 10}}) {
    SCOPED_TRACE(c.button);
    const int gold = db().getGold(), gems = db().getGem(), held = pieces(), counted = record(c.kind);
    // Tapped without press(), whose 35 settling frames would hide whether payment and draws come
    // at once.
    game->tapWidget(c.button);
    step(2);
    EXPECT_EQ(db().getGold(), gold - c.gold);
    EXPECT_EQ(db().getGem(), gems - c.gems);
    EXPECT_EQ(pieces(), held + c.draws);
    EXPECT_EQ(record(c.kind), counted + c.counted);
    // Early taps land 2, 22, 42 and 62 frames after the wish, and the result must outlast each.
    // The confirm that counts comes at frame 122.
    for (int early = 0; early < 4; ++early) {
      game->tapWidget("ConfirmBtn");
      step(20);
      ASSERT_NE(result(), nullptr);
    }
    step(40);
    press("ConfirmBtn");
    EXPECT_EQ(host::screenNames().back(), "CommonUI");
    EXPECT_EQ(pieces(), held + c.draws);
    EXPECT_EQ(db().getGem(), gems - c.gems);
  }
  // One closing per case; an early confirm that got through would add another.
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}, {MSG_CLOSED, 0}, {MSG_CLOSED, 0}, {MSG_CLOSED, 0}}));
}

TEST_F(WishTest, AShortWishOpensItsShortagePopupWhoseShortcutsCloseTheWishesUnlessTheyLeadToTheStore) {
  struct Case {
    const char* button;
    const char* popup;
    const char* shortcut;
    int uiId;
    bool stays;
  };
  db().getCommon(DAILY_GOLD_WISH).state = SLOT_COOLING;
  db().getCommon(DAILY_GEM_WISH).state = SLOT_COOLING;
  // Leaves 9 gems, one short of a single gem wish at 10. The 1000 gold checked below is likewise
  // short of the 10000 for ten.
  db().useGem(db().getGem() - 9);
  for (const Case& c : {Case{"goldTenBtn", "GoldGotoUI", "ShopBtn", UI_STORE_GOLD, true},
                        Case{"gemOneBtn", "GemGotoUI", "ShopBtn", UI_STORE_GEMS, true},
                        Case{"gemTenBtn", "GemGotoUI", "AchieveBtn", UI_ACHIEVEMENTS, false}}) {
    SCOPED_TRACE(c.button);
    reports.clear();
    const RefPtr<WishUI> screen(openWishes());  // it may close
    const int held = pieces();
    press(c.button);
    EXPECT_EQ(children(), Names({"WishUI", c.popup}));
    EXPECT_EQ(db().getGold(), 1000);
    EXPECT_EQ(db().getGem(), 9);
    EXPECT_EQ(pieces(), held);
    press(c.shortcut);
    EXPECT_EQ(reports, (Reports{{MSG_GO_TO, c.uiId}}));
    EXPECT_EQ(screen->isRunning(), c.stays);
    // A screen left open would show up in the next case's children(). The closing it reports is
    // wiped by the clear() that follows.
    if (c.stays) press("ExitBtn");
  }
  reports.clear();
  openWishes();
  press("ExitBtn");
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}}));
  EXPECT_TRUE(children().empty());
}

TEST_F(WishTest, TheTutorialsWishIsAGiftThatUsesNoFreeWishAndItsResultLeadsTheTutorialOn) {
  db().getGuide(TUTORIAL_WISH).state = TUTORIAL_DUE;
  db().getCommon(DAILY_GOLD_WISH).state = SLOT_COOLING;  // not even a free wish is due
  const int gold = db().getGold(), held = pieces();
  openWishes();
  GuideManager* guide = GuideManager::getInstance();
  step(60);
  ASSERT_TRUE(guide->isGuideShow(TUTORIAL_WISH, 0));
  // While the guide waits for the gold wish, neither leaving nor a gem wish may work, so WishUI
  // must still be the only screen.
  game->tapWidget("ExitBtn");
  game->tapWidget("gemOneBtn");
  step(2);
  EXPECT_EQ(children(), Names({"WishUI"}));
  wish("goldOneBtn");
  EXPECT_EQ(db().getGold(), gold);
  // The gift leaves the slot's state and count alone, yet gives the usual 2 pieces and counts for
  // the achievement.
  EXPECT_EQ(db().getCommon(DAILY_GOLD_WISH).state, SLOT_COOLING);
  EXPECT_EQ(db().getCommon(DAILY_GOLD_WISH).count, 0);
  EXPECT_EQ(pieces(), held + 2);
  EXPECT_EQ(record(KIND_GOLD_WISH), 1);
  EXPECT_FALSE(guide->haveGuide());
  EXPECT_EQ(stored("guide_2"), "2|3");
}

}  // namespace
