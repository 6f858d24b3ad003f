/*
 * Drives the plane showcase through equipping, firing and changing planes. The fixture stores the
 * player's records, launches to the start panel, then makes the model, registers it with the game
 * manager and adds it to the scene. After that the tests call its change methods and read the
 * shown plane and its equipment, while fly() moves time on for the weapon levels and the slide
 * between planes.
 */
#include "battle/HeroPlane.h"
#include "battle/ShowGameModel.h"
#include "core/data/EquipStats.h"
#include "core/data/GameManager.h"
#include "engine/effects/DrawNode.h"
#include "engine/effects/SkeletonAnimation.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using namespace engine;

// The showcase on the start panel, stepped as its screen steps it, for a player whose planes 2
// and 5 wear wingmen, pods and armors of their own and who flies plane 2.
class ShowGameModelTest : public testsupport::GameTest {
 protected:
  static constexpr float kStep = 1.f / 60;

  ShowGameModelTest() {
    // The records must be stored before the launch. The last three fields of a plane are its
    // wingman, armor and missile pods: 1|2|3 gives plane 2 wingman 1, armor 2 and pods 3.
    storeBeforehand({{"user", "0|0|0|150|1000|20|2|0|0"},
                     {"plane_2", "1|0|0|0|0|50|-1|1|2|3"},
                     {"plane_5", "1|3|0|1|0|50|-1|4|5|6"}});
    launchToStartPanel();
    showcase = GameModel::create<ShowGameModel>(0);
    orvo::GameManager::getInstance()->setGameModel(showcase.get());
    scene().addChild(showcase.get());
  }
  // The manager is shared and outlives the test. This body runs before the showcase member is
  // released, so the manager has let go of the model by then.
  ~ShowGameModelTest() override { orvo::GameManager::getInstance()->setGameModel(nullptr); }

  void fly(int frames) {
    for (int i = 0; i < frames; ++i) {
      showcase->onUpdate(kStep);
      step();
    }
  }
  HeroPlane& shown() const { return *showcase->getHeroPlane(); }

  RefPtr<ShowGameModel> showcase;
};

TEST_F(ShowGameModelTest, TheEquippedPlaneShowsHighUpWearingItsEquipmentAndFiresThroughItsWeaponLevels) {
  HeroPlane& plane = shown();
  EXPECT_EQ(plane.getID(), 2);
  EXPECT_EQ(plane.getParent(), showcase.get());
  EXPECT_EQ(plane.getLocalZOrder(), 8);
  EXPECT_AT(plane.getPosition(), 540, 1300);
  EXPECT_EQ(plane.getState(), STATE_ACTIVE);
  EXPECT_EQ(plane.getGroup(), GROUP_HERO);
  EXPECT_EQ(plane.getDrawNode(), showcase->getDrawNode());
  EXPECT_EQ(showcase->getDrawNode()->getLocalZOrder(), 16);
  EXPECT_EQ(plane.getLeftWingman()->getID(), 1);
  EXPECT_EQ(plane.getLeftWingman()->getParent(), showcase.get());
  EXPECT_EQ(plane.getMissileLauncher()->getID(), 3);
  EXPECT_EQ(plane.getArmor()->getID(), 2);
  EXPECT_TRUE(plane.getArmor()->getSpineAnimation()->isVisible());

  std::vector<int> levels{plane.getLauncherIndex()};
  for (int second = 0; second < 5; ++second) {
    // One frame more than a second, so that rounding in the summed steps cannot hold a level
    // change back.
    fly(61);
    levels.push_back(plane.getLauncherIndex());
  }
  // One level a second, and over the top back to the first.
  EXPECT_EQ(levels, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_FALSE(showcase->getHeroBullets().empty());
  // No wave, no check of the battle: the model never starts.
  EXPECT_EQ(showcase->getState(), MODEL_CONSTRUCTED);
}

TEST_F(ShowGameModelTest, AnotherPlaneSlidesInFromTheSideOfItsNumberWhileTheShownOneSlidesOut) {
  struct Change {
    int from, to;
    float exitX, entryX;
  };
  // Both ends lie 940 from the middle at 540. Going up from 2 to 5 the new plane comes in from the
  // right and the old one leaves to the left; going down the sides are swapped.
  for (const Change& change : {Change{2, 5, -400, 1480}, Change{5, 2, 1480, -400}}) {
    ASSERT_EQ(shown().getID(), change.from);
    // These references keep the old plane and its wingman alive, since both are still read after
    // the slide has taken them off the model.
    RefPtr<HeroPlane> leaving = &shown();
    RefPtr<Wingman> leavingWingman = leaving->getLeftWingman();
    showcase->changePlane(change.to);
    HeroPlane& arriving = shown();
    EXPECT_EQ(arriving.getID(), change.to);
    EXPECT_AT(arriving.getPosition(), change.entryX, 1300);
    EXPECT_EQ(arriving.getLeftWingman()->getID(), change.to == 5 ? 4 : 1);
    EXPECT_TRUE(showcase->getChanging());
    EXPECT_EQ(leaving->getState(), STATE_FINISHED);

    // A change asked for during the slide is not made.
    fly(6);
    showcase->changePlane(0);
    EXPECT_EQ(&shown(), &arriving);
    // The product is positive when the old plane is on the same side of the middle as its exit. At
    // x = 300 with exit -400 it is -240 * -940.
    EXPECT_GT((leaving->getPosition().x - 540) * (change.exitX - 540), 0);

    fly(14);
    EXPECT_FALSE(showcase->getChanging());
    EXPECT_AT(arriving.getPosition(), 540, 1300);
    EXPECT_EQ(arriving.getState(), STATE_ACTIVE);
    EXPECT_EQ(leaving->getParent(), nullptr);
    EXPECT_EQ(leavingWingman->getParent(), nullptr);
    // More than one second but less than two, so the new plane has gone from its first weapon
    // level to the next.
    fly(70);
    EXPECT_EQ(arriving.getLauncherIndex(), 1);
  }
}

TEST_F(ShowGameModelTest, ChoosingTheShownPlaneAgainPutsItsSavedEquipmentBackOnWithoutASlide) {
  HeroPlane* plane = &shown();
  // These three change what the plane wears, not the saved record. An ID of -1 takes the item off,
  // while 0 is an item like the others.
  showcase->changeWingman(6);
  showcase->changeMissile(-1);
  showcase->changeArmor(0);
  EXPECT_EQ(plane->getLeftWingman()->getID(), 6);
  EXPECT_EQ(plane->getMissileLauncher(), nullptr);
  EXPECT_EQ(plane->getArmor()->getID(), 0);

  showcase->changePlane(2);
  EXPECT_EQ(&shown(), plane);
  EXPECT_FALSE(showcase->getChanging());
  EXPECT_EQ(plane->getLeftWingman()->getID(), 1);
  EXPECT_EQ(plane->getMissileLauncher()->getID(), 3);
  EXPECT_EQ(plane->getArmor()->getID(), 2);
  // What it wears already is not built again.
  const Wingman* worn = plane->getLeftWingman();
  // Comparing the pointers shows that the same wingman stays on; a rebuilt one would have the same
  // ID and go unnoticed.
  showcase->changePlane(2);
  EXPECT_EQ(plane->getLeftWingman(), worn);
  showcase->resetAllEquip();
  EXPECT_EQ(plane->getLeftWingman(), nullptr);
  EXPECT_EQ(plane->getArmor(), nullptr);
}

TEST_F(ShowGameModelTest, APlaneBuiltWithAllItsSavedEquipmentGivesItsCombatPowerAndIsNotShown) {
  HeroPlane* built = showcase->createPlaneAll(5);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->getParent(), nullptr);
  EXPECT_EQ(shown().getID(), 2);
  EXPECT_EQ(built->getLeftWingman()->getID(), 4);
  EXPECT_EQ(built->getMissileLauncher()->getID(), 6);
  EXPECT_EQ(built->getArmor()->getID(), 5);
  EXPECT_EQ(built->getEV().fc, EquipStats::ofItem(EQUIP_PLANE, 5, db().getPlane(5)).fc);
  // The plane's own base value is the lower bound, so the equipment must have added to the total.
  EXPECT_GT(built->getEV().fc, built->getEquipBase()->getValue().fc);
}

}  // namespace
