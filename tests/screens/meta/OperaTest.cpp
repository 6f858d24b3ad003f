/*
 * Tests the dialog that raises an equipment item by a level, a star or a stage. Most tests write
 * an item, its pieces and the wallet into the saved state, open the dialog in one mode, press
 * operaBtn and compare the item, what was paid, the achievement records, the tips, the reports and
 * the screens opened. Items are written as a leading 1, then level, star, stage (order),
 * experience and experience needed. Two tests work within a tutorial, and the last one kills the
 * process after each kind of operation and reads the save in a new launch.
 */
#include <csignal>

#include "battle/GameFactory.h"
#include "battle/HeroPlane.h"
#include "core/data/EquipStats.h"
#include "core/data/GuideManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "screens/meta/OperaFixture.h"
#include "screens/meta/OperaUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;
using testsupport::OperaTest;

// The runs of a row's rich text: its texts, and "image" for a picture.
Names richText(const OperaUI& dialog, const char* row) {
  // The row and its richText must exist, as neither lookup is checked; the runs are listed in
  // child order.
  Names runs;
  for (const auto& run : dialog.findByName(row)->getChildByName("richText")->getChildren()) {
    const auto* text = dynamic_cast<const ui::TextBase*>(run.get());
    runs.push_back(text ? text->getString() : "image");
  }
  return runs;
}

// Counts the bright ones among star_0 to star_4; it does not check that they are the first ones.
int lit(const OperaUI& dialog, const char* stars) {
  int count = 0;
  for (int i = 0; i < 5; ++i)
    count += descendantNamed<ui::Widget>(dialog.findByName(stars), "star_" + std::to_string(i))->isBright();
  return count;
}

TEST_F(OperaTest, EachModeShowsTheItemBeforeAndAfterItsStep) {
  // Level 4, star 1, stage 3. The experience needed fits stage * stage * 1000 + 50 * level + 50:
  // 9000 + 200 + 50 = 9250.
  item(EQUIP_PLANE, 2) = {1, 4, 1, 3, 120, 9250};
  OperaUI* advance = open(OPERA_ADVANCE, EQUIP_PLANE, 2);
  const EquipValues now = EquipStats::ofItem(EQUIP_PLANE, 2, item(EQUIP_PLANE, 2));
  // An advance keeps the star and sets the level back to 0, so the preview is of star 1 at stage
  // 4.
  const EquipValues next = EquipStats::ofItem(EQUIP_PLANE, 2, {1, 0, 1, 4});
  EXPECT_EQ(richText(*advance, "atkNode"),
            Names({std::to_string(now.atk), "image", std::to_string(next.atk)}));
  EXPECT_EQ(richText(*advance, "atkSpeedNode"),
            Names({std::to_string(now.shootSpeed), "image", std::to_string(next.shootSpeed)}));
  EXPECT_EQ(textOf("info"), "Falcon");
  EXPECT_TRUE(advance->findByName("infoNode")->findByName("icon")->isVisible());
  EXPECT_EQ(Names({textOf("unlockInfo"), textOf("num")}), Names({"0/40", "200"}));
  // In this mode the stars stand for the stage, counted from one: stage 3 lights 4 and stage 4
  // lights 5, though the item has 1 star.
  EXPECT_EQ(lit(*advance, "starNode"), 4);
  EXPECT_EQ(lit(*advance, "upstarNode"), 5);
  press("exitBtn");

  item(EQUIP_ARMOR, 1) = {1, 0, 0, 0, 0, 50};
  db().getMaterial(EQUIP_ARMOR, 1).count = 7;
  OperaUI* star = open(OPERA_STAR_UP, EQUIP_ARMOR, 1);
  EXPECT_EQ(richText(*star, "atkNode"), Names({"--", "image", "--"}));
  EXPECT_FALSE(star->findByName("infoNode")->findByName("icon")->isVisible());
  EXPECT_EQ(Names({textOf("unlockInfo"), textOf("num")}), Names({"7/20", "50"}));
  EXPECT_EQ(descendantNamed<ui::ImageView>(star->findByName("priceNode"), "icon")->getPictureName(),
            "payUI(14).png");
  // Here they stand for the star, again one more than stored: 0 lights 1, and the next one 2.
  EXPECT_EQ(lit(*star, "starNode"), 1);
  EXPECT_EQ(lit(*star, "upstarNode"), 2);
  press("exitBtn");

  item(EQUIP_WINGMAN, 0) = {1, 6, 0, 1, 30, 1350};
  OperaUI* level = open(OPERA_LEVEL_UP, EQUIP_WINGMAN, 0);
  // Levels are shown from one: the stored 6 reads as 7, the next as 8.
  EXPECT_EQ(Names({textOf("lv"), textOf("nextLv"), textOf("num"), textOf("expNum")}),
            Names({"7", "8", "7", "30/1350"}));
  EXPECT_EQ(newestText("name"), "Attack");
  // The plain lookup of "num" above finds another text, the 7, so the price is read under its own
  // node: 250 * (6 + 1) = 1750.
  EXPECT_EQ(descendantNamed<ui::TextBase>(level->findByName("priceNode"), "num")->getString(), "1750");
}

TEST_F(OperaTest, TheShowcasePlaneWearsTheRecordAndShowsTheStepOnIt) {
  const RefPtr<HeroPlane> plane(GameFactory::getInstance()->producePlaneByID(2));
  ASSERT_TRUE(plane && plane->getEquipBaseByMode(EQUIP_PLANE));
  equip_base& block = *plane->getEquipBaseByMode(EQUIP_PLANE);
  // Stale values, so that the check below proves that opening the dialog writes the record into
  // the plane.
  block.grade = block.order = block.star = 0;  // what the plane wore before the last operation
  item(EQUIP_PLANE, 2) = {1, 4, 1, 3, 120, 9250};
  OperaUI* advance = open(OPERA_ADVANCE, EQUIP_PLANE, 2, plane.get());
  EXPECT_EQ((std::vector<int>{block.grade, block.star, block.order}), (std::vector<int>{4, 1, 3}));
  const EquipValues now = EquipStats::ofItem(EQUIP_PLANE, 2, item(EQUIP_PLANE, 2));
  const EquipValues next = EquipStats::ofItem(EQUIP_PLANE, 2, {1, 0, 1, 4});
  EXPECT_EQ(richText(*advance, "hpNode"), Names({std::to_string(now.hp), "image", std::to_string(next.hp)}));
  // The next step's values are only for show: the plane is left with those it has now.
  EXPECT_EQ(plane->getEV().hp, now.hp);
}

TEST_F(OperaTest, ALevelForGoldNeedsTheGoldAndAnItemBelowThePlayersLevel) {
  struct Case {
    const char* what;
    int type, level, playerLevel, gold;
    int levelAfter, goldAfter;
    Names opened;
    bool closes;
  };
  // In these rows a level costs 500 gold for the plane and 250 for the others, times the stored
  // level plus one: 500 * 9 = 4500, and 250 * 3 = 750, which 749 misses by one.
  for (const Case& c :
       {Case{"a plane to the last level of its stage", EQUIP_PLANE, 8, 10, 4500, 9, 0, {}, true},
        Case{"an armor, with gold to spare", EQUIP_ARMOR, 2, 10, 1000, 3, 250, {}, false},
        Case{"short of gold", EQUIP_WINGMAN, 2, 10, 749, 2, 749, {"GoldGotoUI"}, false},
        Case{"at the player's level", EQUIP_WINGMAN, 3, 3, 5000, 3, 5000, {"TipDialogUI"}, false}}) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    reports.clear();
    item(c.type, 1) = {1, c.level, 0, 0, 0, UD_Equip::expNeedFor(0, c.level)};
    // An item at this level goes no higher, whatever the gold: the last row has 5000 and stays at
    // level 3.
    db().getUser().level = c.playerLevel;
    setWallet(c.gold, 0);
    open(OPERA_LEVEL_UP, c.type, 1);
    press("operaBtn");
    EXPECT_EQ(item(c.type, 1).level, c.levelAfter);
    EXPECT_EQ(item(c.type, 1).expNeed, 50 * c.levelAfter + 50);
    EXPECT_EQ(db().getGold(), c.goldAfter);
    const bool levelled = c.levelAfter > c.level;
    EXPECT_EQ(recorded(KIND_EQUIP_LEVEL + c.type), levelled ? 1 : 0);
    EXPECT_EQ(tips(), levelled ? Names{commonText(12)} : Names{});
    // Reaching level 9, the last of stage 0, closes the dialog; the armor going to 3 leaves it
    // open for more.
    EXPECT_EQ(reports, (c.closes ? Reports{{MSG_CLOSED, 0}} : Reports{}));
    Names screens = c.closes ? Names{} : Names{"OperaUI"};
    screens.insert(screens.end(), c.opened.begin(), c.opened.end());
    EXPECT_EQ(children(), screens);
  }
  EXPECT_EQ(textOf("Info"), "Raise your player level first.");
  press("ConfirmBtn");
  press("exitBtn");
  EXPECT_EQ(stored("wingman_1"), "1|3|0|0|0|200|-1|-1|-1|-1");  // saved as it leaves
}

TEST_F(OperaTest, AStarTakesPiecesAndGemsByTheStarReached) {
  struct Case {
    const char* what;
    int star, pieces, gems;
    int starAfter, piecesAfter, gemsAfter;
    Names tips, opened;
    Reports reports;
  };
  // The first, third and fifth star take 20, 100 and 400 pieces, and 50, 450 and 1250 gems, which
  // is 50 times the square of the star reached: 50 * 3 * 3 = 450. Holding exactly the price is
  // enough.
  for (const Case& c :
       {Case{"the first star", 0, 25, 60, 1, 5, 10, {}, {}, {{MSG_DATA_CHANGED, 0}}},
        Case{"the third star", 2, 100, 450, 3, 0, 0, {}, {}, {{MSG_DATA_CHANGED, 0}}},
        Case{"the fifth star", 4, 400, 1250, 5, 0, 0, {}, {}, {{MSG_CLOSED, 0}, {MSG_DATA_CHANGED, 0}}},
        Case{"short of gems", 2, 100, 449, 2, 100, 449, {commonText(4)}, {"PayUI"}, {}},
        Case{"short of pieces", 3, 199, 5000, 3, 199, 5000, {commonText(5)}, {}, {}},
        Case{"the fifth star short of pieces", 4, 399, 5000, 4, 399, 5000, {commonText(5)}, {}, {}},
        Case{"with five stars", 5, 500, 5000, 5, 500, 5000, {}, {}, {}}}) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    reports.clear();
    item(EQUIP_MISSILE, 4) = {1, 3, c.star, 1, 0, 1200};
    db().getMaterial(EQUIP_MISSILE, 4).count = c.pieces;
    setWallet(0, c.gems);
    open(OPERA_STAR_UP, EQUIP_MISSILE, 4);
    press("operaBtn");
    EXPECT_EQ(item(EQUIP_MISSILE, 4).star, c.starAfter);
    EXPECT_EQ(db().getMaterial(EQUIP_MISSILE, 4).count, c.piecesAfter);
    EXPECT_EQ(db().getGem(), c.gemsAfter);
    // The star must be in the save by now, though the first and third star have reported no close.
    if (c.starAfter != c.star) {
      EXPECT_EQ(stored("missile_4").substr(0, 7), "1|3|" + std::to_string(c.starAfter) + "|1");
    }
    EXPECT_EQ(recorded(KIND_EQUIP_STAR + EQUIP_MISSILE), c.starAfter - c.star);
    EXPECT_EQ(recorded(KIND_EQUIP_MAXED + EQUIP_MISSILE), c.starAfter == 5 && c.star == 4 ? 1 : 0);
    EXPECT_EQ(tips(), c.tips);
    EXPECT_EQ(host::screenNames().back(), c.opened.empty() ? "CommonUI" : c.opened.front());
    EXPECT_EQ(reports, c.reports);
  }
}

TEST_F(OperaTest, AnAdvanceTakesPiecesAndGemsOrOpensTheWayToThem) {
  struct Case {
    const char* what;
    int type, order, pieces, gems;
    int orderAfter, piecesAfter, gemsAfter;
    Names opened;
  };
  for (const Case& c :
       {Case{"an armor from stage 2 to 3", EQUIP_ARMOR, 2, 30, 60, 3, 0, 0, {}},
        Case{"a plane to the final stage", EQUIP_PLANE, 3, 45, 250, 4, 5, 50, {}},
        Case{"short of pieces", EQUIP_PLANE, 1, 19, 500, 1, 19, 500, {"OperaUI", "MaterialGotoUI"}},
        Case{"short of gems", EQUIP_WINGMAN, 0, 10, 19, 0, 10, 19, {"OperaUI", "GemGotoUI"}},
        Case{"at the final stage", EQUIP_PLANE, 4, 100, 500, 4, 100, 500, {"OperaUI"}}}) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    reports.clear();
    // The last level of each stage from 0 to 4, so the item is as far as its stage goes before the
    // advance.
    const int lastLevel = std::array{9, 19, 34, 49, 79}[c.order];
    // The 70 points of experience are there to be lost: an advance must bring both level and
    // experience to 0.
    item(c.type, 5) = {1, lastLevel, 2, c.order, 70, UD_Equip::expNeedFor(c.order, lastLevel)};
    db().getMaterial(c.type, 5).count = c.pieces;
    setWallet(0, c.gems);
    open(OPERA_ADVANCE, c.type, 5);
    press("operaBtn");
    const UD_Equip& after = item(c.type, 5);
    EXPECT_EQ(after.order, c.orderAfter);
    EXPECT_EQ(db().getMaterial(c.type, 5).count, c.piecesAfter);
    EXPECT_EQ(db().getGem(), c.gemsAfter);
    EXPECT_EQ(children(), c.opened);
    if (c.orderAfter == c.order) continue;
    // For stage 3 the new need is 9 * 1000 + 50 = 9050, for stage 4 it is 16050.
    EXPECT_EQ(std::vector({after.level, after.exp, after.expNeed}),
              std::vector({0, 0, c.orderAfter * c.orderAfter * 1000 + 50}));
    EXPECT_EQ(recorded(KIND_EQUIP_ADVANCE + c.type), 1);
    EXPECT_EQ(recorded(KIND_EQUIP_MAXED + c.type), c.orderAfter == 4 ? 1 : 0);
    EXPECT_EQ(tips(), Names{commonText(13)});
    EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}}));
  }
}

TEST_F(OperaTest, APopupsReportClosesTheDialogUnlessItOpensTheStore) {
  item(EQUIP_PLANE, 0).level = 0;
  setWallet(0, 0);
  db().getGuide(TUTORIAL_ENDLESS).state = TUTORIAL_DUE;
  OperaUI* dialog = open(OPERA_ADVANCE, EQUIP_PLANE, 0);
  // Given after opening, so that "10/10" below can come only from a refresh. The gems stay at 0,
  // and that shortage is what opens the popup with the way to the store.
  db().getMaterial(EQUIP_PLANE, 0).count = 10;
  press("operaBtn");
  press("ShopBtn");
  EXPECT_EQ(reports, Reports({{MSG_GO_TO, UI_STORE_GEMS}}));
  EXPECT_EQ(children(), Names{"OperaUI"});
  EXPECT_EQ(textOf("unlockInfo"), "10/10");  // refreshed
  const Node* nameRow = dialog->findByName("atkNode");
  // A refresh must replace the rich text; if it merely added one, the row would grow with each
  // popup closed.
  EXPECT_EQ(nameRow->getChildren().size(), 3u);  // icon, name and one rich text

  dialog->onIn();
  step(kSettleFrames);
  // Drops whatever the first dialog reported on onIn(), so that the list below is the second
  // one's.
  reports.clear();
  open(OPERA_LEVEL_UP, EQUIP_PLANE, 0);
  // Above the plane's level 0, so the step fails for want of gold and not at the level limit.
  db().getUser().level = 5;
  press("operaBtn");
  press("EndlessBtn");
  EXPECT_EQ(reports, Reports({{MSG_CLOSED, 0}, {MSG_GO_TO, UI_ENDLESS_ITEMS}}));
  EXPECT_TRUE(children().empty());
}

TEST_F(OperaTest, InTheHangarTutorialTheLevelStepIsTheLevelUpAndAStarCostsNoGems) {
  GuideManager& guide = *GuideManager::getInstance();
  db().getGuide(TUTORIAL_MAIN_MENU).state = TUTORIAL_DUE;
  guide.initGuide(db().getGuide(TUTORIAL_MAIN_MENU));
  for (int shown = 0; shown < 3; ++shown) {  // the steps before the dialog
    guide.showNextGuideUI(&scene());
    step(60);
    ASSERT_TRUE(guide.clickCallbackDefault(false));
    step(kSettleFrames);
  }
  // A new player: the plane is at the player's level, which outside a tutorial stops a level-up.
  ASSERT_EQ(db().getUser().level, item(EQUIP_PLANE, 0).level);
  // Exactly the price of the plane's first level, so the gold ends at 0.
  setWallet(500, 0);
  OperaUI* dialog = open(OPERA_LEVEL_UP, EQUIP_PLANE, 0);
  step(kSettleFrames);
  ASSERT_TRUE(guide.isGuideShow(TUTORIAL_MAIN_MENU, 3));
  // A ball in hand, so that the press below would use it up if the tutorial let it through.
  db().getMaterial(MATERIAL_EXP_BALL, 0).count = 1;
  for (const char* other : {"exitBtn", "expBall_0"}) press(other);  // not this step's
  EXPECT_EQ(db().getMaterial(MATERIAL_EXP_BALL, 0).count, 1);
  press("operaBtn");
  EXPECT_EQ(item(EQUIP_PLANE, 0).level, 1);
  EXPECT_EQ(db().getGold(), 0);
  EXPECT_TRUE(reports.empty());
  step(kSettleFrames);
  ASSERT_TRUE(guide.isGuideShow(TUTORIAL_MAIN_MENU, 4));
  EXPECT_EQ(scene().findByName("finger")->getPosition(),
            dialog->findByName("exitBtn")->getWorldPosition() + Vec2(40, -40));
  press("exitBtn");
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}}));
}

TEST_F(OperaTest, AStarInATutorialCostsPiecesOnly) {
  replaceAsset("txt/guideInfo.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>guide_6</key><array>
  <array><string>operaBtn</string><real>0.1</real><string>{1,300}</string><string>{0,0}</string><string>Add a star.</string></array>
  <array><string>exitBtn</string><real>-1</real><string>{1,300}</string><string>{0,0}</string><string>Done.</string></array>
</array></dict></plist>)");
  launchTo(SCENE_MAIN);
  // One star and 50 pieces, the price of the second; with the wallet empty, the star can come only
  // if no gems are asked for.
  item(EQUIP_WINGMAN, 2) = {1, 0, 1, 0, 0, 50};
  db().getMaterial(EQUIP_WINGMAN, 2).count = 50;
  setWallet(0, 0);
  open(OPERA_STAR_UP, EQUIP_WINGMAN, 2);
  // Started once the dialog is open, as the first step points at its operaBtn.
  GuideManager::getInstance()->initGuide({TUTORIAL_SPARE, TUTORIAL_DUE});
  step(kSettleFrames);
  press("operaBtn");
  EXPECT_EQ(item(EQUIP_WINGMAN, 2).star, 2);
  EXPECT_EQ(db().getMaterial(EQUIP_WINGMAN, 2).count, 0);
}

TEST_F(OperaTest, ADialogLeftOpenWhenTheSceneChangesReportsAChange) {
  open(OPERA_LEVEL_UP, EQUIP_PLANE, 0);
  switchTo(SCENE_MAP);
  // No MSG_CLOSED: a dialog that goes with its scene reports changed data, not a close.
  EXPECT_EQ(reports, (Reports{{MSG_DATA_CHANGED, 0}}));
}

TEST_F(OperaTest, TheDialogOfNoItemOnlyInforms) {
  setWallet(0, 1000);
  db().getMaterial(EQUIP_PLANE, 0).count = 100;
  const std::string before = stored("plane_0");
  // Created without initOperaInfo(), so it has no item. The 100 pieces and 1000 gems would pay for
  // an advance, yet nothing is taken.
  show(OperaUI::create(OPERA_ADVANCE));
  press("operaBtn");
  EXPECT_EQ(item(EQUIP_PLANE, 0).order, 0);
  press("exitBtn");
  EXPECT_EQ(db().getGem(), 1000);
  EXPECT_EQ(stored("plane_0"), before);
  EXPECT_EQ(OperaUI::create(7), nullptr);
  EXPECT_TRUE(tookError("no equipment operation of mode 7"));
}

// The process is killed after a flush that follows the operation: what it cost and what it
// gained are both in the file, or neither.
TEST_F(OperaTest, AKilledGameKeepsEachOperationWhole) {
  struct Case {
    const char* what;
    int mode;
    std::function<void()> act;
    std::function<void()> check;
  };
  const auto pressOpera = [this] {
    game->tapWidget("operaBtn");
    step(2);
  };
  const Case cases[] = {
      {"a level for gold", OPERA_LEVEL_UP, pressOpera,
       [] {
         EXPECT_EQ(db().getGold(), 4500);
         EXPECT_EQ(item(EQUIP_PLANE, 0).level, 1);
       }},
      {"a star", OPERA_STAR_UP, pressOpera,
       [] {
         EXPECT_EQ(db().getGem(), 4950);
         EXPECT_EQ(db().getMaterial(EQUIP_PLANE, 0).count, 80);
         EXPECT_EQ(item(EQUIP_PLANE, 0).star, 1);
       }},
      {"an advance", OPERA_ADVANCE, pressOpera,
       [] {
         EXPECT_EQ(db().getGem(), 4950);
         EXPECT_EQ(db().getMaterial(EQUIP_PLANE, 0).count, 90);
         EXPECT_EQ(item(EQUIP_PLANE, 0).order, 1);
       }},
      {"an experience ball", OPERA_LEVEL_UP,
       [this] {
         game->tapWidget("expBall_3");
         step(3);  // the experience has only begun to flow in
       },
       [] {
         EXPECT_EQ(db().getMaterial(MATERIAL_EXP_BALL, 3).count, 1);
         // Levels 0 to 4 need 50 + 100 + 150 + 200 + 250 = 750; with the 250 left over, the ball
         // gave 1000 points, all of them in the save before they have flowed in on screen.
         EXPECT_EQ(std::vector({item(EQUIP_PLANE, 0).level, item(EQUIP_PLANE, 0).exp}),
                   std::vector({5, 250}));
       }},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder for each case, so that no run starts from the save of another.
    options.data = folder / ("killed" + std::to_string(run++));
    // Runs in the child process that EXPECT_EXIT starts; the parent sees the outcome only through
    // the saved file.
    const auto operateAndDie = [&] {
      launchTo(SCENE_MAIN);
      db().getUser().level = 10;
      setWallet(5000, 5000);
      db().getMaterial(EQUIP_PLANE, 0).count = 100;
      db().getMaterial(MATERIAL_EXP_BALL, 3).count = 2;
      db().saveAll("seeded");
      open(c.mode, EQUIP_PLANE, 0);
      c.act();
      UserDefaultDB::commit("test");
      raise(SIGKILL);
    };
    EXPECT_EXIT(operateAndDie(), testing::KilledBySignal(SIGKILL), "");
    launchToStartPanel();
    c.check();
  }
}

}  // namespace
