/*
 * Drives the store through its two pages, its catalogue rows, purchases with gems, free videos and
 * closing. open() pushes the store on the top screen, keeps a reference to it and waits until it
 * rests; the other helpers look up nodes by name beneath that reference. The rows come from
 * json/iap.json, so a test with its own catalogue replaces the asset first, launches again and
 * only then opens the store.
 */
#include "core/app/IapManager.h"
#include "core/data/Constants.h"
#include "engine/base/Strings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "screens/meta/PayUI.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

struct StoreTest : testsupport::MenuTest {
  // The store pushed on the main menu, reporting to `reports`.
  PayUI& open(int page) {
    store = PayUI::createOnPage(page);
    topScreen().pushUI(store.get(), [this](int message, int argument) {
      reports.push_back({message, argument});
    });
    // The store ignores taps while it moves, so a test may act only after this.
    step(kSettleFrames);
    return *store;
  }
  Node* page(const char* name) const { return store->findByName(name); }
  // Row i's node on a page.
  Node* row(const char* pageName, int i) const {
    // This is the panel inside the row, not the row itself, so a check of the row's visibility
    // goes through getParent().
    return descendantNamed(descendantNamed(page(pageName), format("pay_%d", i)), "Panel");
  }
  std::string text(const Node* under, const char* name) const {
    const auto* label = descendantNamed<ui::TextBase>(under, name);
    // A missing label gives a readable mismatch in the test output instead of a null access.
    return label ? label->getString() : "<none>";
  }
  void tapBuy(const char* pageName, int i) {
    // Rows share the button name "PayBtn", so the tap goes to the position of this row's own
    // button.
    game->tap(game->centerOf(*childNamed(row(pageName, i), "PayBtn")));
    // Also long enough for a page change to finish, which the tests rely on when they look at the
    // pages next.
    step(kSettleFrames);
  }
  bool shows(const char* pageName) const { return page(pageName)->isVisible(); }
  bool bright(const char* tab) const { return descendantNamed<ui::Widget>(store.get(), tab)->isBright(); }

  // Holding a reference keeps the store readable after it has left the scene, as when its state is
  // compared with UI_EXITED.
  RefPtr<PayUI> store;
  std::vector<std::pair<int, int>> reports;
};

TEST_F(StoreTest, ItOpensOnTheAskedPageAndSwitchesOnlyWhenNothingMoves) {
  open(UI_STORE_GOLD);
  EXPECT_TRUE(shows("GoldPanel") && !shows("GemPanel"));
  EXPECT_TRUE(bright("GoldBtn") && !bright("GemBtn"));

  press("GoldBtn");  // the page already shown
  EXPECT_EQ(store->getUIState(), UI_SHOWN);
  game->tapWidget("GemBtn");
  // Enough frames to start the page change, too few to finish it.
  step(3);
  EXPECT_EQ(store->getUIState(), UI_ANIMATING);
  // Had these taps counted, the first would turn the pages back and the second would close the
  // store with a report.
  for (const char* widget : {"GoldBtn", "ExitBtn"}) {
    game->tapWidget(widget);
    step(2);
  }
  // tapBuy() then waits, so the checks below see the store at rest. They show that the taps were
  // dropped, not kept for later.
  tapBuy("GemPanel", 0);  // a row, while the pages move
  EXPECT_TRUE(shows("GemPanel") && !shows("GoldPanel"));
  EXPECT_TRUE(bright("GemBtn") && !bright("GoldBtn"));
  EXPECT_EQ(store->getUIState(), UI_SHOWN);
  EXPECT_TRUE(javaCalls("jniOnPay").empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(StoreTest, TheRowsShowTheCatalogueAndNoMoreRowsThanItHas) {
  // The second gem row has no "noAd" and the gem list ends after two rows. "Golds" has six
  // entries, more than the page has rows, which must give an error and not a failure to open.
  replaceAsset("json/iap.json", R"({
    "Gems": [{"amount": 20, "price": "$1", "tip": "", "noAd": true}, {"amount": 70, "price": "$3", "tip": "+5%"}],
    "Golds": [{"amount": 500, "price": 5}, {}, {}, {}, {}, {"amount": 1, "price": 1}],
    "GemPackage": {"amount": 300, "price": "$5", "tip": "-60%"},
    "FighterPackage": {"amount": 4, "price": "$4", "tip": "-50%"},
    "FreeGem": {"amount": 6, "time": 60}, "FreeGold": {"amount": 900, "time": 60}})");
  launchTo(SCENE_MAIN);
  open(UI_STORE_GEMS);
  const Node* first = row("GemPanel", 0);
  const Node* second = row("GemPanel", 1);
  EXPECT_EQ(Names({text(first, "amount"), text(first, "price"), text(second, "amount"), text(second, "Off")}),
            Names({"20", "$1", "70", "+5%"}));
  EXPECT_TRUE(first->findByName("NoAds")->isVisible());
  EXPECT_FALSE(second->findByName("NoAds")->isVisible());   // no "noAd" member
  EXPECT_FALSE(first->findByName("OffNode")->isVisible());  // no tip
  // The catalogue has two gem rows, so the third row of the layout is hidden as a whole.
  EXPECT_FALSE(row("GemPanel", 2)->getParent()->isVisible());
  EXPECT_EQ(descendantNamed<ui::ImageView>(row("GemPanel", 1), "icon")->getPictureName(), "payUI(2).png");

  const Node* package = page("GoldPanel")->findByName("Package");
  // The package's single amount, 4, is repeated for the seven planes.
  for (int plane = 0; plane < 7; ++plane) {
    const Node* fighter = package->findByName(format("Fighter_%d", plane));
    EXPECT_EQ(text(fighter, "num"), "4");
    EXPECT_EQ(descendantNamed<ui::ImageView>(fighter, "Icon")->getPictureName(),
              format("material0_(%d).png", plane));
  }
  EXPECT_EQ(text(page("GemPanel")->findByName("Package"), "Amount"), "300");
  EXPECT_EQ(text(row("GoldPanel", 0), "price"), "5");
  EXPECT_NE(descendantNamed(page("GemPanel"), "FreeGemBtn"), nullptr);
  EXPECT_TRUE(tookError("json/iap.json: \"Golds\" has more rows than the store shows"));
}

TEST_F(StoreTest, GoldIsSoldForAtLeastItsPriceInGemsElseTheGemPageComes) {
  open(UI_STORE_GOLD);
  // Exactly the price, so this is the boundary: 10 - 10 leaves 0 gems, and 1000 + 2000 makes 3000
  // gold.
  db().getUser().gem = 10;  // the first row's price
  tapBuy("GoldPanel", 0);
  EXPECT_EQ(db().getGem(), 0);
  EXPECT_EQ(db().getGold(), 3000);
  // The sale must reach storage too, not just the data in memory.
  EXPECT_EQ(stored("user"), "0|0|0|150|3000|0|0|0|0");
  EXPECT_EQ(host::screenNames().back(), "DialogUI");
  EXPECT_EQ(text(&topScreen(), "num"), "2000");
  press("ConfirmBtn");

  // With 0 gems left the same row sells nothing and turns to the gem page, without a reward
  // dialog.
  tapBuy("GoldPanel", 0);
  EXPECT_EQ(db().getGold(), 3000);
  EXPECT_TRUE(shows("GemPanel") && !shows("GoldPanel"));
  EXPECT_EQ(host::screenNames().back(), "CommonUI");
}

TEST_F(StoreTest, AGoldRowWithANegativePriceSellsNothing) {
  replaceAsset("json/iap.json",
               R"({"Golds": [{"amount": 100, "price": -50}, {"amount": -100, "price": 0}]})");
  launchTo(SCENE_MAIN);
  open(UI_STORE_GOLD);
  // Without the refusal the first row would raise the gems from 20 to 70 and the second would cut
  // the gold from 1000 to 900. A refused row is not a shortage either, so the gold page stays.
  for (int i : {0, 1}) tapBuy("GoldPanel", i);
  EXPECT_EQ(db().getGem(), 20);
  EXPECT_EQ(db().getGold(), 1000);
  EXPECT_TRUE(shows("GoldPanel"));
  EXPECT_TRUE(tookError("json/iap.json: no \"Gems\""));  // a catalogue of gold rows only
}

TEST_F(StoreTest, TheCountdownsFollowTheCooldownsWithinASecond) {
  open(UI_STORE_GEMS);
  const Node* gemFree = page("GemPanel")->findByName("free");
  const Node* goldFree = page("GoldPanel")->findByName("free");
  EXPECT_EQ(text(gemFree, "price") + "," + text(goldFree, "price"), "Claim,Claim");
  EXPECT_EQ(descendantNamed(goldFree, "price")->getPosition(), Vec2(130, 55));

  db().startCommon(DAILY_FREE_GEM, 3601);
  // Just over a second passes, leaving a little less than 3600 seconds.
  step(61);
  EXPECT_NE(text(gemFree, "price"), "Claim");
  // Refreshes the label at once, so the check does not depend on when it was last updated.
  store->updateTimer(0);
  EXPECT_EQ(text(gemFree, "price"), "00:59:59");  // the fraction of a second is dropped
  beAway(3599);  // the cooldown ends a second from now, and the label follows a second later at most
  step(121);
  EXPECT_EQ(text(gemFree, "price"), "Claim");
  EXPECT_EQ(db().getCommon(DAILY_FREE_GEM).state, SLOT_READY);
}

// Only what the store itself would show is left out: the reward dialog lies on the scene.
TEST_F(StoreTest, AVideoThatEndsAfterTheStoreHasClosedCountsAllTheSame) {
  struct Case {
    int result, gems, state;
    Names overlays;
  };
  for (const Case& c :
       {Case{java::VIDEO_WATCHED, 25, SLOT_RUNNING, {"DialogUI"}},
        Case{java::VIDEO_CANCELLED, 20, SLOT_RUNNING, {}}, Case{java::VIDEO_FAILED, 20, SLOT_FREE, {}}}) {
    SCOPED_TRACE(c.result);
    startOver(SCENE_MAIN);
    open(UI_STORE_GEMS);
    // Leaves the request unanswered, so that the store can close while the video is still running.
    game->java().reportVideo(std::nullopt);
    press("FreeGemBtn");
    EXPECT_EQ(javaCalls("jniShowVideoAd").size(), 1u);
    store->onIn();  // the waiting box covers its exit button
    step(kSettleFrames);
    EXPECT_EQ(store->getUIState(), UI_EXITED);
    game->java().reportVideo(c.result);  // the video ends after the store has gone
    step(kSettleFrames);
    // The result is counted in the statistics whatever it was, a failure included.
    EXPECT_EQ(javaCalls("jniStatsVideo"), Names{std::to_string(c.result) + ",diamond"});
    EXPECT_EQ(db().getGem(), c.gems);
    EXPECT_EQ(db().getCommon(DAILY_FREE_GEM).state, c.state);
    EXPECT_TRUE(host::childScreenNames().empty());
    const Names all = host::screenNames();
    // The first two names are the scene's own screens, MainUI and CommonUI; what follows lies over
    // them.
    EXPECT_EQ(Names(all.begin() + 2, all.end()), c.overlays);
  }
}

TEST_F(StoreTest, ExitReportsTheClosedStoreOnceAndOnlyToAnOpener) {
  open(UI_STORE_GEMS);
  press("ExitBtn");
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{MSG_STORE_CLOSED, 0}}));
  EXPECT_TRUE(host::childScreenNames().empty());

  PayUI* lone = PayUI::createOnPage(UI_STORE_GOLD);
  // Without a callback the exit button must still close the store, with nobody to report to.
  scene().pushUI(lone, nullptr);
  step(kSettleFrames);
  press("ExitBtn");
  EXPECT_EQ(host::screenNames(), Names({"MainUI", "CommonUI"}));
}

}  // namespace
