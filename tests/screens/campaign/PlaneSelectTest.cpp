/*
 * Tests the plane selection, pushed straight on the map. The list shows the planes the player has,
 * or every plane for a VIP, with one box chosen; the choice goes to the database in memory and to
 * the model that flies in the showcase, which the session holds while the screen is up. Starting
 * records the plane in the session and asks for the battle; if that cannot be made, the player
 * stays here.
 */
#include <stdexcept>
#include <tuple>

#include "battle/HeroPlane.h"
#include "core/data/EquipStats.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/TipDialogUI.h"
#include "screens/campaign/CampaignTest.h"
#include "screens/campaign/MapUI.h"
#include "screens/campaign/PlaneSelectUI.h"

namespace {

using namespace orvo;
using namespace engine;

struct PlaneSelectTest : testsupport::CampaignTest {
  // The plane selection, pushed on the map, appeared.
  PlaneSelectUI& openPlanes() {
    PlaneSelectUI* planes = PlaneSelectUI::create();
    find<MapUI>()->pushUI(planes, nullptr);
    step(kSettleFrames);
    return *planes;
  }
  // Finds the item by its tag and not by its place, as the list may leave planes out. Throws when
  // the plane is not listed, so that a test fails there and not on a null box.
  static ui::CheckBox& boxOf(const PlaneSelectUI& planes, int plane) {
    ui::ListView& list = *planes.getListView();
    for (int i = 0; i < list.getItemCount(); ++i) {
      if (list.getItem(i)->getTag() == plane)
        return *descendantNamed<ui::CheckBox>(list.getItem(i), "checkBox");
    }
    throw std::out_of_range("no such plane listed");
  }
  // Writes the planes in list order with a "*" after each chosen one, so "012345*6" is seven
  // planes with plane 5 chosen. A second chosen box would show too.
  static std::string selection(const PlaneSelectUI& planes) {
    std::string boxes;
    for (int i = 0; i < planes.getListView()->getItemCount(); ++i) {
      const auto* box = descendantNamed<ui::CheckBox>(planes.getListView()->getItem(i), "checkBox");
      boxes += std::to_string(box->getTag()) + (box->isSelected() ? "*" : "");
    }
    return boxes;
  }
};

TEST_F(PlaneSelectTest, ANewPlayerSeesPlaneZeroChosenAndItBecomesTheEquippedOne) {
  storeBeforehand({{"user", "0|0|0|150|1000|20|-1|0|0"}});
  launchTo(SCENE_MAP);
  EXPECT_EQ(db().getEquipPlane(), -1);
  const PlaneSelectUI& planes = openPlanes();
  EXPECT_EQ(selection(planes), "0*");
  EXPECT_EQ(db().getEquipPlane(), 0);
  EXPECT_EQ(session().getGameModel(), planes.getShowModel());
  EXPECT_EQ(stored("user"), "0|0|0|150|1000|20|-1|0|0");  // chosen, not saved
}

TEST_F(PlaneSelectTest, AVipSeesEveryPlaneWithTheEquippedOneChosenAndInViewAndMayChooseAnother) {
  launchTo(SCENE_MAP);
  db().setVip(true);
  db().setEquipPlane(5);
  PlaneSelectUI& planes = openPlanes();
  step(60);  // the scroll to the chosen plane
  EXPECT_EQ(selection(planes), "012345*6");
  const ui::ListView& list = *planes.getListView();
  // Plane 5's top, 1150 down the list, in the middle of the view of 860.
  EXPECT_NEAR(list.getScrollDistance(), 1150 - 430, 0.5f);

  // Plane 6 is tapped twice: the second tap must leave it chosen and not clear its box.
  for (const auto& [plane, chosen] : {std::pair{5, "012345*6"}, {6, "0123456*"}, {6, "0123456*"}}) {
    game->tap(game->centerOf(boxOf(planes, plane)));
    step(2);
    EXPECT_EQ(selection(planes), chosen) << plane;
    EXPECT_EQ(db().getEquipPlane(), plane);
  }
}

TEST_F(PlaneSelectTest, EachPlaneShowsItsCombatPowerWithWhatItWearsAndTheChosenOneFliesInTheShowcase) {
  storeBeforehand({{"plane_3", "1|4|0|1|0|50|-1|3|3|3"}});
  launchTo(SCENE_MAP);
  db().setVip(true);
  PlaneSelectUI& planes = openPlanes();
  for (const int plane : {0, 3, 6}) {
    const std::string shown = descendantNamed<ui::Text>(boxOf(planes, plane).getParent(), "fc")->getString();
    EXPECT_EQ(shown, std::to_string(EquipStats::ofItem(EQUIP_PLANE, plane, db().getPlane(plane)).fc))
        << plane;
  }
  EXPECT_EQ(planes.getShowModel()->getHeroPlane()->getID(), 0);
  game->tap(game->centerOf(boxOf(planes, 3)));
  // Thirty frames let the new plane reach its place and fire its first bullets.
  step(30);
  const HeroPlane* flown = planes.getShowModel()->getHeroPlane();
  EXPECT_EQ(flown->getID(), 3);
  EXPECT_AT(flown->getPosition(), 540, 1300);
  EXPECT_EQ(flown->getArmor()->getID(), 3);
  EXPECT_FALSE(planes.getShowModel()->getHeroBullets().empty());
}

TEST_F(PlaneSelectTest, EachPlaneShowsOneStarMoreThanItsAdvanceStageUpToFive) {
  launchTo(SCENE_MAP);
  for (const auto& [order, stars] : {std::pair{0, 1}, {2, 3}, {4, 5}, {7, 5}}) {
    // Set before the screen opens, so that the list is built with it; each case therefore opens a
    // new screen. Stage 7 would make 7 + 1 = 8 stars and stops at 5.
    db().getPlane(0).order = order;
    const PlaneSelectUI& planes = openPlanes();
    int shown = 0;
    for (int k = 0; k < 5; ++k)
      shown += boxOf(planes, 0).getParent()->findByName(format("star_%d", k))->isVisible();
    EXPECT_EQ(shown, stars) << order;
    press("exitBtn");
  }
  EXPECT_EQ(find<PlaneSelectUI>(), nullptr);
  EXPECT_EQ(session().getGameModel(), nullptr);
}

TEST_F(PlaneSelectTest, StartingRecordsThePlaneAndAnEndlessRunGoesOnFromItsKeptScore) {
  for (const auto& [mode, score] : {std::pair{MODE_CAMPAIGN, 0}, {MODE_ENDLESS, 4321}}) {
    launchTo(SCENE_MAP);
    // Both cases keep a score of 4321, so the 0 in campaign mode shows that just the endless run
    // takes it up.
    db().setEndlessScore(4321);
    session().setGameMode(mode);
    // Another plane is put in the session first, so the 0 below must come from the chosen box.
    session().setEquipPlane(3);
    openPlanes();
    press("startBtn");
    EXPECT_EQ(session().getScore(), score) << mode;
    EXPECT_EQ(session().getEquipPlane(), 0) << mode;
    EXPECT_EQ(session().getGameModel(), nullptr) << mode;
    step(kSwitchFrames);
    EXPECT_EQ(scenes().getSceneID(), SCENE_BATTLE_LOAD) << mode;
  }
}

TEST_F(PlaneSelectTest, ABattleThatThePackCannotMakeLeavesThePlayerHereWithADialog) {
  replaceAsset("data/Formations.tmx", std::nullopt);
  launchTo(SCENE_MAP);
  session().setGameInfo(MODE_CAMPAIGN, 0);
  const PlaneSelectUI& planes = openPlanes();
  press("startBtn");
  // A scene change would be over by now, so the map's ID means that none took place.
  step(kSwitchFrames);
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAP);
  EXPECT_EQ(find<PlaneSelectUI>(), &planes);
  EXPECT_EQ(planes.getUIState(), UI_SHOWN);
  EXPECT_NE(find<TipDialogUI>(), nullptr);
  EXPECT_TRUE(tookError("data/Formations.tmx: missing or unreadable"));
}

TEST_F(PlaneSelectTest, WithNoPlaneToListNothingIsChosenAndStartDoesNothing) {
  // With this record plane 0 is not listed, and the player is no VIP, so the list stays empty.
  storeBeforehand({{"plane_0", "0|0|0|0|0|50|-1|-1|-1|-1"}});
  launchTo(SCENE_MAP);
  const PlaneSelectUI& planes = openPlanes();
  EXPECT_EQ(planes.getListView()->getItemCount(), 0);
  EXPECT_EQ(planes.getSelectedBox(), nullptr);
  EXPECT_FALSE(game->findWidget("startBtn")->isBright());
  // Tapped although it is dimmed, to show that nothing starts without a chosen plane.
  press("startBtn");
  step(kSwitchFrames);
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAP);
  EXPECT_NE(find<PlaneSelectUI>(), nullptr);
}

}  // namespace
