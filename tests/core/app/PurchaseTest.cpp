/*
 * Drives purchases from the request to the settled answer and checks that goods are granted once,
 * and only for a success of the product that is pending. A request covers the menu with a message
 * box, the store's report decides the outcome, and twelve frames later the box gives way to the
 * result and the purchase is over. Tests therefore step past that delay before they look at the
 * overlays. Gems start at 20, so expected totals are 20 plus the product's share.
 */
#include <csignal>

#include "core/app/IapManager.h"
#include "core/app/PlatformManager.h"
#include "core/data/Constants.h"
#include "platform/jni/JavaCallbacks.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using testsupport::Names;

struct PurchaseTest : testsupport::MenuTest {
  static IapManager& store() { return *IapManager::getInstance(); }
  void buy(int index) {
    answers.clear();
    store().onPay(index, [this](int result) { answers.push_back(result); });
  }
  void report(int index, int result, const std::string& message = "") {
    game->java().reportPurchase(PAY_PRODUCT_IDS[index], result, message);
  }
  // What lies over the menu and the resource bar.
  static Names overlays() {
    // The two bottom screens are skipped, so at least two must be open when this is called.
    const Names all = host::screenNames();
    return {all.begin() + 2, all.end()};
  }

  std::vector<int> answers;
};

TEST_F(PurchaseTest, NoOutcomeGrantsTwiceLosesAGrantOrSticks) {
  struct Case {
    const char* what;
    std::function<void()> play;
    int gemsGained;
    std::vector<int> answers;
    Names overlays;
  };
  // Product 1 is worth 65 gems. Reports for a product that is not pending, or with nothing
  // pending, change nothing, and a second request is dropped while the first one waits. The
  // duplicates come before, during and after the settling delay, so a grant tied to the wrong
  // moment would show as 150 gems instead of 85.
  const Case cases[] = {
      {"success", [&] { buy(1), report(1, 1); }, 65, {1}, {"DialogUI"}},
      {"failure", [&] { buy(1), report(1, 0, "declined"); }, 0, {0}, {"IapMsgUI"}},
      {"cancel", [&] { buy(1), report(1, 2); }, 0, {2}, {}},
      {"already owned", [&] { buy(1), report(1, 3, "already owned"); }, 0, {3}, {"IapMsgUI"}},
      {"an unknown code", [&] { buy(1), report(1, 9); }, 0, {9}, {}},
      {"another product's success", [&] { buy(1), report(4, 1), step(20), report(1, 2); }, 0, {2}, {}},
      {"an unknown product id",
       [&] { store().onPay("x", nullptr), game->java().reportPurchase("x", 1, ""); },
       0,
       {},
       {}},
      {"an unknown index", [&] { buy(8); }, 0, {}, {"IapMsgUI"}},
      {"nothing pending", [&] { report(1, 1), java::postPurchaseResult("", 1, ""); }, 0, {}, {}},
      {"duplicates",
       [&] { buy(1), report(1, 1), report(1, 1), step(5), report(1, 1), step(20), report(1, 1); },
       65,
       {1},
       {"DialogUI"}},
      {"no callback",
       [&] { store().onPay(1, nullptr), report(1, 1), step(20), report(1, 1); },
       65,
       {},
       {"DialogUI"}},
      {"a second request",
       [&] { buy(1), store().onPay(4, nullptr), report(4, 1), report(1, 1); },
       65,
       {1},
       {"DialogUI"}},
      {"a scene change",
       [&] { buy(1), report(1, 1), step(3), scenes().onReplaceScene(SCENE_MAP, 7); },
       65,
       {1},
       {"DialogUI"}},
      {"the app ending", [&] { buy(1), report(1, 1), java::postEnd(); }, 65, {1}, {"DialogUI"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    // Some rows never call buy, which would clear the list, so answers of the row before have to
    // go here.
    answers.clear();
    c.play();
    // Long enough for the settling delay and also for the row that changes the scene, where the
    // dialog must appear in the new scene.
    step(kSwitchFrames);
    EXPECT_EQ(flushed("user"), "0|0|0|150|1000|" + std::to_string(20 + c.gemsGained) + "|0|0|0");
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(overlays(), c.overlays);
    // A purchase left open would block the next request, so each outcome, also one that granted
    // nothing, must end it.
    EXPECT_FALSE(store().isPurchasing());
  }
}

TEST_F(PurchaseTest, APurchaseCoversTheSceneReportsItselfAndSettlesAFifthOfASecondAfterItsResult) {
  buy(0);
  // Back must not close the message box while the store has yet to answer.
  game->pressKey(engine::kKeyBack);
  step();
  EXPECT_EQ(overlays(), Names{"MessageUI"});
  EXPECT_EQ(textOf("info"), "Contacting the store...");
  report(0, 1);
  step(11);
  EXPECT_TRUE(store().isPurchasing());
  // This is the twelfth frame after the report, and 12 / 60 is the fifth of a second for which the
  // purchase stays open.
  step();
  EXPECT_EQ(db().getGem(), 40);
  buy(5);
  report(5, 0, "no network");
  step(12);
  EXPECT_EQ(textOf("Info"), "no network");
  EXPECT_EQ(javaCalls("jniOnPay"), Names({PAY_PRODUCT_IDS[0], PAY_PRODUCT_IDS[5]}));
  EXPECT_EQ(javaCalls("jniStatsIapSuccess"), Names{"com.qn.vantorra19.diamond20,0"});
  EXPECT_EQ(javaCalls("jniStatsIapFailed"), Names{"com.qn.vantorra19.diamondpackage,no network"});
}

TEST_F(PurchaseTest, APurchaseUnansweredForAMinuteInFrontFailsAndItsLateResultGrantsNothing) {
  options.answers.purchase = std::nullopt;  // the store dialog was killed with the app
  launchTo(SCENE_MAIN);
  buy(1);
  // The 300 seconds away do not count towards the minute, or the purchase would have failed before
  // the check below.
  beAway(300);
  step(59 * 60);
  game->pressKey(engine::kKeyBack);  // nothing while a purchase runs
  step();
  EXPECT_EQ(overlays(), Names{"MessageUI"});
  // One second completes the minute, then the failure needs the usual twelve frames to settle.
  step(60 + 12);
  EXPECT_EQ(answers, std::vector{0});
  EXPECT_TRUE(tookError("has not answered the purchase request"));
  EXPECT_FALSE(store().isPurchasing());
  EXPECT_EQ(overlays(), Names{"IapMsgUI"});
  EXPECT_EQ(textOf("Info"), "The store did not answer.");
  EXPECT_EQ(javaCalls("jniStatsIapFailed"), Names{"com.qn.vantorra19.diamond65,The store did not answer."});
  game->pressKey(engine::kKeyBack);
  step(kSettleFrames);
  // With the purchase over, the back key works again and opens the exit screen above the message.
  EXPECT_EQ(overlays(), Names({"IapMsgUI", "ExitUI"}));
  game->pressKey(engine::kKeyBack);
  step(kSettleFrames);

  report(1, 1);
  buy(4);
  // The late success of product 1 is tried with nothing pending and again while product 4 waits.
  // Neither may grant anything, and product 4 must stay open.
  report(1, 1);
  step(20);
  EXPECT_EQ(db().getGem(), 20);
  EXPECT_FALSE(db().isNoAds());
  EXPECT_TRUE(store().isPurchasing());
}

// The process is killed while the message box still covers the store: what was paid for is in
// the file all the same, and its dialog is all that is lost.
TEST_F(PurchaseTest, ABoughtAnswerIsSavedAtOnceAndOutlivesAKillBeforeItIsShown) {
  // The folder is set before the fork, so that the launch further down reads the very file the
  // killed process left.
  options.data = folder / "killed";
  const auto buyAndDie = [&] {
    launchTo(SCENE_MAIN);
    buy(1);
    report(1, 1);
    step(2);
    // Two frames are fewer than the twelve needed to settle, so the purchase should still be open.
    // If it is not, returning makes the death test fail, because the child then does not die by
    // the signal.
    if (!store().isPurchasing()) return;  // too late to show anything
    // This signal cannot be handled, so no destructor or exit handler gets a chance to save.
    raise(SIGKILL);
  };
  EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");
  launchToStartPanel();
  EXPECT_EQ(db().getGem(), 85);
  EXPECT_TRUE(db().isNoAds());
}

TEST_F(PurchaseTest, EachProductGrantsItsOwnGoodsAlsoThroughThePlatformFacade) {
  struct Goods {
    int gems, piecesOfEachPlane;
    bool noAds, vip;
  };
  // One row for each product, in the order of the purchase indexes.
  const Goods goods[] = {{20, 0, false, false}, {65, 0, true, false},   {150, 0, true, false},
                         {500, 0, true, false}, {1000, 0, true, false}, {300, 0, true, false},
                         {0, 5, false, false},  {0, 0, false, true}};
  for (int index = 0; index < PAY_INDEX_COUNT; ++index) {
    SCOPED_TRACE(index);
    startOver(SCENE_MAIN);
    PlatformManager::getInstance()->onPay(index, [&](int result, int paid) { answers = {result, paid}; });
    step(20);
    EXPECT_TRUE(db().getGem() == 20 && !db().isNoAds() && !db().isVip());  // nothing without the store's word
    report(index, 1);
    step(12);
    // The list is not cleared between products, but a callback that never came would leave the
    // index of the product before and fail here.
    EXPECT_EQ(answers, (std::vector{1, index}));
    EXPECT_EQ(db().getGem(), 20 + goods[index].gems);
    EXPECT_EQ(db().getMaterial(MATERIAL_PLANE, 6).count, goods[index].piecesOfEachPlane);
    EXPECT_EQ(db().isNoAds(), goods[index].noAds);
    EXPECT_EQ(db().isVip(), goods[index].vip);
    // The product that makes the player a VIP is the one that opens no dialog.
    EXPECT_EQ(overlays().size(), goods[index].vip ? 0u : 1u);
  }
}

}  // namespace
