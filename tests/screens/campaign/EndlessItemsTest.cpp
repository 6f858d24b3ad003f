/*
 * Drives the item screen that comes before an endless run: buying, the popup when gold is short,
 * the way on to the plane selection, and the tutorial that hands out one item. Tests set the gold
 * and the tutorial state first, open the screen, then tap its widgets by name. Results are read
 * from three sides: the database, the reports the screen sends to the main menu, and the list of
 * screens still open.
 */
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "engine/base/Strings.h"
#include "screens/campaign/PlaneSelectUI.h"
#include "screens/campaign/PropSelectUI.h"
#include "screens/meta/GoldGotoUI.h"
#include "screens/meta/MenuScreenTest.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

struct EndlessItemsTest : testsupport::MenuScreenTest {
  // With the tutorial done, all the buttons react; the tutorial's own test sets it back to due.
  EndlessItemsTest() { db().getGuide(TUTORIAL_ENDLESS).state = TUTORIAL_DONE; }

  PropSelectUI* openItems() { return show(PropSelectUI::create()); }
  static Node* panel(int id) { return descendantNamed(&scene(), format("propPanel_%d", id)); }
  static std::string textIn(const Node* node, const std::string& name) {
    const auto* text = descendantNamed<ui::TextBase>(node, name);
    return text ? text->getString() : "<none>";
  }
  static int owned(int id) { return db().getMaterial(MATERIAL_BATTLE_ITEM, id).count; }
  // Sets the gold to exactly this amount by spending what is there first, whatever the player
  // started with.
  static void withGold(int gold) {
    db().useGold(db().getGold());
    db().addGold(gold);
  }
  // The panels share the button name "buyBtn", so it is looked up inside the item's own panel and
  // tapped at its centre.
  void buy(int id) {
    game->tap(host::GameHost::centerOf(*descendantNamed(panel(id), "buyBtn")));
    step(kSettleFrames);
  }
  static GuideManager& guide() { return *GuideManager::getInstance(); }
};

TEST_F(EndlessItemsTest, EachPanelShowsItsItemOwnedNamedDescribedAndPriced) {
  // Four of item 3 make its count differ from the zeros of the others, so a panel showing another
  // item's count is noticed.
  db().addMaterial(MATERIAL_BATTLE_ITEM, 3, 4);
  openItems();
  struct Row {
    int id;
    const char *count, *price, *name, *info;
  };
  for (const Row& row : {Row{0, "0", "2000", "Hull plating", "+30% HP for the run."},
                         Row{1, "0", "2000", "Overcharge", "+30% attack for the run."},
                         Row{2, "0", "1000", "Sprint", "A 5 s sprint at the start."},
                         Row{3, "4", "1000", "Revive", "Flies on once after a loss."},
                         Row{4, "0", "1000", "Lucky charm", "More pickups drop."}}) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(textIn(childNamed(panel(row.id), "icon"), "num"), row.count);
    EXPECT_EQ(textIn(panel(row.id), "price"), row.price);
    EXPECT_EQ(textIn(panel(row.id), "name"), row.name);
    EXPECT_EQ(textIn(panel(row.id), "info"), row.info);
    // The label and the price function must agree, or the player would be shown one price and
    // charged another.
    EXPECT_EQ(PropSelectUI::getPrice(row.id), std::stoi(row.price));
  }
}

TEST_F(EndlessItemsTest, AnItemIsBoughtForItsGoldOrTheShortagePopupOpensAndNothingChanges) {
  // One short of item 0's 2000, yet enough for item 2 at 1000, which leaves 999.
  withGold(1999);
  const std::string record = stored("achievementRecord_7");
  openItems();
  buy(0);
  EXPECT_EQ(children(), Names({"PropSelectUI", "GoldGotoUI"}));
  EXPECT_EQ(db().getGold(), 1999);
  EXPECT_EQ(owned(0), 0);
  EXPECT_TRUE(reports.empty());
  press("ExitBtn");  // the popup's
  ASSERT_EQ(children(), Names({"PropSelectUI"}));

  buy(2);
  EXPECT_EQ(db().getGold(), 999);
  EXPECT_EQ(owned(2), 1);
  EXPECT_EQ(stored("material_6_2"), "6|2|1|-1");
  EXPECT_EQ(textIn(childNamed(panel(2), "icon"), "num"), "1");
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}})) << "so that the resource bar shows the gold";
  EXPECT_EQ(tips(), Names({commonText(1)}));
  EXPECT_EQ(stored("achievementRecord_7"), record) << "bought, not used";
}

TEST_F(EndlessItemsTest, AGoToReportOfTheShortagePopupClosesTheScreenUnlessItAsksForTheStore) {
  struct Case {
    const char* shortcut;
    int uiId;
    Names left;
  };
  // With no gold each purchase opens the popup, and as nothing is bought the gold stays 0 for the
  // next case.
  withGold(0);
  for (const Case& c : {Case{"ShopBtn", UI_STORE_GOLD, {"PropSelectUI"}}, Case{"LevelBtn", UI_MAP, {}},
                        Case{"EndlessBtn", UI_ENDLESS_ITEMS, {}}}) {
    SCOPED_TRACE(c.shortcut);
    reports.clear();
    openItems();
    buy(1);
    press(c.shortcut);
    EXPECT_EQ(children(), c.left);
    // The whole list is compared: a screen closed by a shortcut sends only the go-to report, with
    // no MSG_CLOSED after it.
    EXPECT_EQ(reports, (Reports{{MSG_GO_TO, c.uiId}})) << "passed on to the main menu";
    // Only the store case still has a screen to close by hand.
    if (c.left.empty()) continue;
    press("ExitBtn");
    EXPECT_TRUE(children().empty());
    EXPECT_EQ(reports.back(), (Report{MSG_CLOSED, 0}));
  }
}

TEST_F(EndlessItemsTest, StartSetsUpAnEndlessRunAndLeavesThePlaneSelectionOnTheMainMenu) {
  GameManager& session = *GameManager::getInstance();
  // A campaign level and a score left over from before, so that the resets checked below have
  // something to clear.
  session.setGameInfo(MODE_CAMPAIGN, 12);
  session.setScore(40);
  db().setEndlessScore(15000);
  openItems();
  press("startBtn");
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}}));
  EXPECT_EQ(children(), Names({"PlaneSelectUI"}));
  EXPECT_EQ(session.getGameMode(), MODE_ENDLESS);
  EXPECT_EQ(session.getLevel(), -1);
  EXPECT_EQ(session.getScore(), 0);

  // Its start carries the saved endless score into the run.
  press("startBtn");
  // Two scene switches with five seconds between them, since the start leads through the loading
  // scene to the battle.
  step(kSwitchFrames + 5 * 60 + kSwitchFrames);
  EXPECT_EQ(scenes().getSceneID(), SCENE_BATTLE);
  EXPECT_EQ(session.getGameMode(), MODE_ENDLESS);
  EXPECT_EQ(session.getScore(), 15000);
}

TEST_F(EndlessItemsTest, TheEndlessTutorialGivesTheSprintOnceAndForFreeAndTakesThePlayerOn) {
  withGold(0);
  db().getGuide(TUTORIAL_ENDLESS).state = TUTORIAL_DUE;
  // The main menu's step: the finger on its endless button.
  guide().initGuide(db().getGuide(TUTORIAL_ENDLESS));
  // The main menu is the first screen of the scene; the tutorial's step 0 needs it as the owner of
  // the finger.
  RootUI& menu = *scene().getScreens().front();
  guide().showGuideUI(TUTORIAL_ENDLESS, 0, &menu, menu.getUIPanel());
  step(kSettleFrames);
  // Completes step 0 as the menu's button would, so that the item screen opens on step 1.
  ASSERT_TRUE(guide().clickCallbackDefault(false));
  const std::string record = stored("achievementRecord_7");
  openItems();
  step(kSettleFrames);
  ASSERT_TRUE(guide().isGuideShow(TUTORIAL_ENDLESS, 1)) << "the finger points at the sprint's button";

  // Without gold these taps would normally open the shortage popup; that none appears shows that
  // the taps are held back, not merely refused for their price.
  for (int id : {0, 1, 3, 4}) buy(id);
  press("startBtn");
  press("ExitBtn");
  EXPECT_EQ(children(), Names({"PropSelectUI"})) << "only the sprint reacts";
  EXPECT_EQ(owned(0) + owned(1) + owned(3) + owned(4), 0);

  // The sprint costs 1000 and there is no gold, so owning one afterwards proves that it was free.
  buy(2);
  EXPECT_EQ(owned(2), 1);
  EXPECT_EQ(db().getGold(), 0);
  EXPECT_EQ(stored("achievementRecord_7"), record) << "a gift, not an item used";
  buy(2);
  EXPECT_EQ(owned(2), 1) << "given once";
  ASSERT_TRUE(guide().isGuideShow(TUTORIAL_ENDLESS, 2)) << "the finger moves on to the start";

  press("startBtn");
  step(kSettleFrames);
  EXPECT_EQ(children(), Names({"PlaneSelectUI"}));
  EXPECT_TRUE(guide().isGuideShow(TUTORIAL_ENDLESS, 3)) << "and on to the plane selection's start";
  press("startBtn");
  EXPECT_FALSE(guide().haveGuide());
  // The line above covers the running tutorial, this one its saved record.
  EXPECT_EQ(stored("guide_4"), "4|3");
}

}  // namespace
