/*
 * Checks how planes get their stats from an equipment block and how they set up, swap, move and
 * release their launchers. The fixture supplies the stage, planes and launchers. Stats are
 * computed in floating point, then cut to whole numbers for attack, health and armor. Launcher
 * sets come from map data by power level, and a new set replaces the old one. Launchers are
 * children of their plane and step only while it is active; they go back to their pool when the
 * plane leaves the stage.
 */
#include "battle/Armor.h"
#include "battle/HeroPlane.h"
#include "core/data/GameData.h"
#include "engine/effects/SkeletonAnimation.h"
#include "support/WeaponTest.h"

namespace {

using namespace orvo;
using namespace engine;
using PlaneTest = testsupport::WeaponTest;

equip_stat stat(float base, float GG = 0, float OG = 0, float SG = 0) { return {base, GG, OG, SG}; }

// Gives all four stats the same numbers, so one expected value can check each getter. The caller
// owns the block until it releases it to a plane.
std::unique_ptr<equip_base> block(const equip_stat& each, int grade, int order, int star) {
  auto made = std::make_unique<equip_base>();
  made->atk = made->hp = made->armor = made->shootSpeed = each;
  made->grade = grade;
  made->order = order;
  made->star = star;
  return made;
}

int launcherCount(const QNPlane* plane) {
  int count = 0;
  plane->forEachLauncher([&count](Launcher*) { ++count; });
  return count;
}

TEST_F(PlaneTest, StatsGrowWithLevelAdvanceStageAndStarsInSinglePrecision) {
  struct Case {
    equip_stat stat;
    int grade, order, star;
    double value;
    int64_t attack;
  };
  // First row: the growth is 0.1 + 0.05 * 1 = 0.15, times the level factor 25 and the star factor
  // 1 + 0.1 * 2, so 100 + 100 * 0.15 * 25 * 1.2 = 550. Third row: single precision lands just
  // under 65740, and cutting the fraction gives 65739.
  const Case cases[] = {
      {stat(100, 0.1f, 0.05f, 0.1f), 5, 1, 2, 550.00005, 550},  // level factor 5 + 1 * 20
      {stat(100, 0.1f, 0.05f, 0.1f), 0, 0, 0, 100, 100},
      {stat(1000, 0.05f, 0.02f, 0.1f), 12, 4, 5, 65739.9976, 65739},   // 12 + 4 * 80; not 65740
      {stat(100, 0.1f, 0.05f), 3, 0, 0, 130, 130},                     // order 0: no advance bonus
      {stat(100, 0.1f, 0.05f), 3, 7, 0, 100 + 100 * 0.3 * 323, 9790},  // order 7 counts as 4
  };
  for (const Case& c : cases) {
    auto stats = block(c.stat, c.grade, c.order, c.star);
    EXPECT_NEAR(stats->value(stats->atk), c.value, 1e-3) << c.grade << " " << c.order;
    // The name is qualified because the new variable plane already hides the fixture's method in
    // its own initializer.
    QNPlane* plane = testsupport::WeaponTest::plane(GROUP_HERO);
    // The raw pointer goes to the plane and stats is empty from here on, so the value had to be
    // checked before.
    plane->initEquipBase(stats.release());
    EXPECT_EQ(plane->getAtk(), c.attack);
    EXPECT_EQ(plane->getHp(), c.attack);
    EXPECT_EQ(plane->getHpAll(), c.attack);
    EXPECT_EQ(plane->get_Armor(), c.attack);
    EXPECT_FLOAT_EQ(plane->getShootspeed(), static_cast<float>(c.value));
  }
}

TEST_F(PlaneTest, TheFightCapacityCountsTheArmorWithItsFraction) {
  auto stats = std::make_unique<equip_base>();
  stats->atk = stat(50);
  stats->hp = stat(200);
  stats->armor = stat(1.5f, 0.1f);
  stats->grade = 1;
  EXPECT_NEAR(stats->value(stats->armor), 1.65, 1e-6);
  // Armor counts ten a point before it is cut: 1.65 * 10 = 16.5. With the armor cut to 1 first,
  // the sum would be 50 + 210 = 260.
  EXPECT_EQ(stats->getFC(), 266);  // 50 + trunc(200 + 16.5), not 260
  QNPlane* plane = testsupport::WeaponTest::plane(GROUP_HERO);
  plane->initEquipBase(stats.release());
  EXPECT_EQ(plane->get_Armor(), 1);

  // Armor: its armor value counts as 100 HP a point; its own armor stays 0.
  auto armorStats = std::make_unique<equip_base>();
  armorStats->atk = stat(12.5f);
  armorStats->hp = stat(300);
  armorStats->armor = stat(2.5f);
  auto* armor = newEntity<Armor>();
  equip_base* held = armorStats.release();
  armor->initEquipBase(held);
  // 300 + 2.5 * 100 = 550, again using the fraction before cutting.
  EXPECT_EQ(armor->getHp(), 550);
  EXPECT_EQ(armor->getHpAll(), 550);
  EXPECT_EQ(armor->getAtk(), 12);
  EXPECT_EQ(armor->get_Armor(), 0);
  // Handing over the block that is already held must not release it; the entity keeps the same
  // pointer.
  armor->initEquipBase(held);
  EXPECT_EQ(armor->getEquipBase(), held);
}

TEST_F(PlaneTest, PowerLevelsStepThroughTheSetsAndFallBackToTwoInBattle) {
  HeroPlane* plane = GameFactory::getInstance()->producePlaneByID(0);
  model().addChild(plane);
  SkeletonAnimation* skeleton = plane->getSpineAnimation();
  ASSERT_NE(skeleton, nullptr);
  // plane(0): one launcher at level 0, two at 1, three at 2 and 3.
  struct Step {
    int index, launchers;
    const char* animation;
    float timeScale;
  };
  // Level 3 is the top and brings the "shoot" animation at double speed. The next change falls to
  // 2, not 0, and puts the animation and speed back; the one after climbs to 3 again.
  const Step steps[] = {
      {1, 2, "none", 1}, {2, 3, "none", 1}, {3, 3, "shoot", 2}, {2, 3, "none", 1}, {3, 3, "shoot", 2}};
  plane->startupLauchers();
  EXPECT_EQ(launcherCount(plane), 1);
  for (const Step& s : steps) {
    // The qualified call runs QNPlane's own version, whatever HeroPlane declares under that name.
    plane->QNPlane::changeNextLaunchers();
    EXPECT_EQ(plane->getLauncherIndex(), s.index);
    EXPECT_EQ(launcherCount(plane), s.launchers) << s.index;
    EXPECT_EQ(skeleton->getCurrent(0)->animation, s.animation) << s.index;
    EXPECT_FLOAT_EQ(skeleton->getTimeScale(), s.timeScale);
  }
  plane->QNPlane::changeMaxLaunchers();
  EXPECT_EQ(plane->getLauncherIndex(), 3);
  EXPECT_EQ(launcherCount(plane), 3) << "a new set replaces the old one";
  // One model and three launchers. Launchers of earlier sets left as children would raise the
  // count.
  EXPECT_EQ(plane->getChildren().size(), 4u);  // the model and the launchers

  // Outside the battle the cycle starts over.
  switchTo(SCENE_MAIN);
  HeroPlane* shown = GameFactory::getInstance()->producePlaneByID(0);
  shown->QNPlane::changeMaxLaunchers();
  // From the top level 3 the change wraps to 0 here, with its single launcher, where the battle
  // would give 2.
  shown->QNPlane::changeNextLaunchers();
  EXPECT_EQ(shown->getLauncherIndex(), 0);
  EXPECT_EQ(launcherCount(shown), 1);
}

TEST_F(PlaneTest, LaunchersSitWhereTheMapPutsThemAroundThePlanesCentre) {
  QNPlane* plane = testsupport::WeaponTest::plane(GROUP_HERO);
  plane->setTmxdata(GameData::getInstance()->getData("plane(0)"));
  plane->setCenterPos({100, 100});
  plane->setContentSize({300, 240});
  for (const Vec2& at : {Vec2(100, 100), Vec2(55, 130)}) {
    // This overload adds one launcher for each call, while the one taking a set number replaces
    // those present.
    plane->equipLaunchers(launcherObject({{"name", Value("0_0")}, {"x", Value(at.x)}, {"y", Value(at.y)}}));
  }
  std::vector<Vec2> positions;
  plane->forEachLauncher([&positions](Launcher* launcher) { positions.push_back(launcher->getPosition()); });
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_AT(positions[0], 150, 120);  // the centre: the middle of the plane
  // Map position minus the map centre plus half the plane's size: 55 - 100 + 150 = 105 and 130 -
  // 100 + 120 = 150.
  EXPECT_AT(positions[1], 105, 150);
  plane->forEachLauncher([plane](Launcher* launcher) {
    EXPECT_EQ(launcher->getOwner(), plane);
    EXPECT_EQ(launcher->getGroup(), GROUP_HERO);
    EXPECT_EQ(launcher->getState(), STATE_ACTIVE);
    EXPECT_EQ(launcher->getParent(), plane);
  });
  // A set that the map does not name leaves the plane without launchers.
  plane->equipLaunchers(4, 0);
  EXPECT_EQ(launcherCount(plane), 0);
}

TEST_F(PlaneTest, OnlyAnActivePlaneMovesAndStepsItsLaunchers) {
  QNPlane* plane = testsupport::WeaponTest::plane(GROUP_HERO);
  Launcher* gun = launcher(plane, {{"ShootBufTime", Value(1.0)}});
  plane->setActionType(0);
  plane->setV(600);
  plane->setAngle(90);
  // The flight is fully set up before the state is changed, so the state alone accounts for the
  // plane staying put and not firing.
  plane->setState(STATE_RESET);
  plane->onUpdate(kStep);
  EXPECT_AT(plane->getPosition(), 540, 600);
  EXPECT_TRUE(testsupport::bullets(GROUP_HERO).empty());
  plane->setState(STATE_ACTIVE);
  plane->onUpdate(kStep);
  // 600 a second for a sixtieth of a second is 10 upwards. The same update fires the launcher's
  // first bullet.
  EXPECT_AT(plane->getPosition(), 540, 610);
  EXPECT_EQ(testsupport::bullets(GROUP_HERO).size(), 1u);
  EXPECT_EQ(gun->getParent(), plane);
}

TEST_F(PlaneTest, APlaneOutsideThePoolsKeepsItsLaunchersUntilItLeavesTheStage) {
  QNPlane* plane = testsupport::WeaponTest::plane(GROUP_HERO);
  Launcher* gun = launcher(plane);
  plane->initEquipBase(block(stat(10), 0, 0, 0).release());
  // For a plane that came from no pool, recycling leaves both launchers and equipment in place.
  plane->recycle();
  EXPECT_EQ(gun->getParent(), plane);
  EXPECT_NE(plane->getEquipBase(), nullptr);
  // Leaving the stage gives them back to their pool, free for the next plane.
  const RefPtr<QNPlane> kept(plane);
  plane->removeFromParent();
  EXPECT_EQ(gun->getParent(), nullptr);
  EXPECT_EQ(launcherCount(plane), 0);
  QNPlane* next = testsupport::WeaponTest::plane(GROUP_ENEMY);
  Launcher* reused = launcher(next);
  // The same object comes back from the pool, now as a child of a plane on the other side.
  EXPECT_EQ(reused, gun);
  EXPECT_EQ(reused->getParent(), next);
}

}  // namespace
