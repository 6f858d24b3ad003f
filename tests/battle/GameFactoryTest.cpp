#include <map>

#include "battle/Armor.h"
#include "battle/Bullet.h"
#include "battle/EnemyPlane.h"
#include "battle/FormationManager.h"
#include "battle/GameFactory.h"
#include "battle/HeroPlane.h"
#include "battle/Laser.h"
#include "battle/MissileLauncher.h"
#include "battle/Prop.h"
#include "battle/Wingman.h"
#include "core/data/GameData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Strings.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/files/FileUtils.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "support/WeaponTest.h"

namespace {

using namespace orvo;
using namespace engine;

class GameFactoryTest : public testsupport::WeaponTest {
 protected:
  static GameFactory& factory() { return *GameFactory::getInstance(); }
  static GameManager& session() { return *GameManager::getInstance(); }

  // The map of a file in the pack with one line replaced.
  static std::string packFileWith(const std::string& name, const std::string& line, const std::string& by) {
    std::string text = *FileUtils::getInstance().read(name);
    const size_t at = text.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    return text.replace(at, line.size(), by);
  }
};

TEST_F(GameFactoryTest, EveryKindThePackNamesIsBuiltWithItsModelBodyAndLaunchers) {
  for (int id = 0; id < 7; ++id) {
    HeroPlane* plane = factory().producePlaneByID(id);
    ASSERT_NE(plane, nullptr) << id;
    EXPECT_EQ(plane->getContentSize(), Size(200, 200)) << id;
    EXPECT_NE(plane->getPhysicsBody(), nullptr) << id;
    EXPECT_GT(plane->getAtk(), 0) << id;
    EXPECT_GT(plane->getShootspeed(), 0) << id;
    for (const char* side : {"left", "right"}) {
      Wingman* wingman = factory().produceWingmanID(id, side);
      ASSERT_NE(wingman, nullptr) << id << side;
      EXPECT_EQ(wingman->getContentSize(), Size(100, 100));
      EXPECT_EQ(wingman->getPhysicsBody(), nullptr);
    }
    MissileLauncher* pod = factory().produceMissileLauncherID(id);
    ASSERT_NE(pod, nullptr) << id;
    EXPECT_EQ(pod->getSpineAnimation(), nullptr);
    Armor* armor = factory().produceArmorByID(id);
    ASSERT_NE(armor, nullptr) << id;
    EXPECT_NE(armor->getSpineAnimation(), nullptr);
    EXPECT_GT(armor->getHpAll(), 0);
    Laser* laser = factory().produceLaserID(id);
    ASSERT_NE(laser, nullptr) << id;
    EXPECT_GT(laser->getLength(), 0) << id;
    EXPECT_NE(laser->getPhysicsBody(), nullptr) << id;
    // Every power level fires, the plane's and its companions'.
    for (QNPlane* withLaunchers : {static_cast<QNPlane*>(plane), static_cast<QNPlane*>(pod),
                                   static_cast<QNPlane*>(factory().produceWingmanID(id, "left"))}) {
      for (int level = 0; level < 4; ++level) {
        withLaunchers->equipLaunchers(0, level);
        int count = 0;
        withLaunchers->forEachLauncher([&count](Launcher*) { ++count; });
        EXPECT_GT(count, 0) << id << " level " << level;
      }
      withLaunchers->recycleOldLaunchers();
    }
  }
  for (int id : {0, 3, 27, 1000, 1009}) {
    EnemyPlane* enemy = factory().produceEnemyByID(id, false, 1);
    ASSERT_NE(enemy, nullptr) << id;
    EXPECT_NE(enemy->getSpineAnimation(), nullptr) << id;
    EXPECT_NE(enemy->getPhysicsBody(), nullptr) << id;
    enemy->startupLauchers();
    int count = 0;
    enemy->forEachLauncher([&count](Launcher*) { ++count; });
    EXPECT_GT(count, 0) << id;
    enemy->recycle();
  }
  for (int id = 0; id < 24; ++id) {
    Bullet* bullet = factory().produceBulletByID(id, GROUP_HERO);
    ASSERT_NE(bullet, nullptr) << id;
    EXPECT_GT(bullet->getContentSize().width, 0) << id;
    EXPECT_NE(bullet->getPhysicsBody(), nullptr) << id;
    bullet->recycle();
  }
  for (int id = 0; id < 15; ++id) {
    Bullet* bullet = factory().produceBulletByID(id, GROUP_ENEMY);
    ASSERT_NE(bullet, nullptr) << id;
    EXPECT_NE(bullet->getPhysicsBody(), nullptr) << id;
    bullet->recycle();
  }
}

TEST_F(GameFactoryTest, ABossIsScaledTurnedRoundAndStrongerForItsWave) {
  session().setFC(1000);
  EnemyPlane* boss = factory().produceEnemyByID(1003, true, 0.8f);
  EXPECT_EQ(boss->getTmxdata(), GameData::getInstance()->getData("boss(3)"));
  EXPECT_FLOAT_EQ(boss->getScaleX(), 1.3f);
  EXPECT_FLOAT_EQ(boss->getRotation(), 180);
  EXPECT_TRUE(boss->getIsBoss());
  EXPECT_NE(boss->getPhysicsBody(), nullptr);
  // 800 of fight capacity: attack 5 %, HP 50 times.
  EXPECT_EQ(boss->getAtk(), 40);
  EXPECT_EQ(boss->getHp(), 40000);
  EXPECT_EQ(boss->getHpAll(), 40000);

  EnemyPlane* enemy = factory().produceEnemyByID(2, false, 1);
  EXPECT_FLOAT_EQ(enemy->getScaleX(), 1);
  EXPECT_EQ(enemy->getAtk(), 30);
  EXPECT_EQ(enemy->getHp(), 2000);
}

TEST_F(GameFactoryTest, TheLastBossesHaveTheirFullHpBeyondTheRangeOfAnInt) {
  struct Case {
    int mode, level;
    float waveScale;  // of the group the boss comes in
    int64_t hp;
  };
  // Level 99: a fight capacity of 46,080,000. Campaign bosses come in group 10, endless ones in 7.
  const Case cases[] = {{MODE_CAMPAIGN, 99, 1.5f, 3456000000}, {MODE_ENDLESS, 5 * 19 + 4, 1.4f, 3225600000}};
  for (const Case& c : cases) {
    session().setGameInfo(c.mode, c.level);
    ASSERT_EQ(session().getFC(), 46080000);
    EnemyPlane* boss = factory().produceEnemyByID(1009, false, c.waveScale);
    EXPECT_EQ(boss->getHp(), c.hp) << c.mode;
    EXPECT_EQ(boss->getHpAll(), c.hp);
    // Each hit takes off exactly its damage: in single precision HP this large steps by 256.
    int64_t hp = c.hp;
    for (const int64_t hit : {1, 127, 129, 100000}) {
      boss->beHurt(hit);
      hp -= hit;
      EXPECT_EQ(boss->getHp(), hp) << c.mode << " " << hit;
    }
    EXPECT_EQ(boss->getState(), STATE_RESET) << "hits do not kill it";
  }
}

TEST_F(GameFactoryTest, BloodBarsSitPastTheEnemysBackAtTheirScale) {
  EXPECT_EQ(factory().produceEnemyByID(0, false, 1)->getBloodBar(), nullptr);
  struct Case {
    int id;
    float scale;
  };
  for (const Case& c : {Case{2, 0.8f}, Case{3, 1}, Case{1000, 2}}) {
    EnemyPlane* enemy = factory().produceEnemyByID(c.id, false, 1);
    ui::LoadingBar* bar = enemy->getBloodBar();
    ASSERT_NE(bar, nullptr) << c.id;
    // "blood" lies 12 below the map's bottom edge, in the middle: blood - center + size / 2.
    EXPECT_AT(bar->getPosition(), enemy->getContentSize().width / 2, -12);
    EXPECT_FLOAT_EQ(bar->getScaleX(), c.scale);
  }
}

// An enemy given back keeps what its kind is made of for its next life: sent again as the same
// kind it wears the same skeleton, body and blood bar, posed and filled as a new one is; sent as
// another kind, it wears that kind's skeleton.
TEST_F(GameFactoryTest, AnEnemySentAgainWearsTheSkeletonBodyAndBloodBarOfItsKind) {
  const RefPtr<EnemyPlane> fresh(factory().produceEnemyByID(3, false, 1));
  EnemyPlane* first = factory().produceEnemyByID(3, false, 1);
  const RefPtr<EnemyPlane> keep(first);
  SkeletonAnimation* skeleton = first->getSpineAnimation();
  PhysicsBody* body = first->getPhysicsBody();
  ui::LoadingBar* bar = first->getBloodBar();
  ASSERT_TRUE(skeleton && body && bar);
  skeleton->setAnimation(0, "none", true);
  skeleton->update(0.4f);
  bar->setPercent(30);
  first->recycle();

  EnemyPlane* again = factory().produceEnemyByID(3, false, 1);
  ASSERT_EQ(again, first);
  EXPECT_EQ(again->getSpineAnimation(), skeleton);
  EXPECT_EQ(skeleton->getParent(), again);
  EXPECT_EQ(skeleton->getCurrent(0), nullptr);
  EXPECT_EQ(again->getContentSize(), fresh->getContentSize());
  EXPECT_EQ(again->getPhysicsBody(), body);
  EXPECT_EQ(again->getBloodBar(), bar);
  EXPECT_FLOAT_EQ(bar->getPercent(), 100);
  EXPECT_EQ(bar->getPosition(), fresh->getBloodBar()->getPosition());

  again->recycle();
  EnemyPlane* other = factory().produceEnemyByID(0, false, 1);
  ASSERT_EQ(other, first);
  EXPECT_NE(other->getSpineAnimation(), skeleton);
  EXPECT_EQ(other->getBloodBar(), nullptr);
  EXPECT_EQ(skeleton->getParent(), nullptr);
}

// A skeleton kept aside by an idle enemy serves an enemy of its kind taken before it: the
// skeletons of a kind follow the most enemies of that kind out at once.
TEST_F(GameFactoryTest, AnIdleEnemyGivesUpItsKeptSkeletonToTheNextEnemyOfItsKind) {
  EnemyPlane* dressed = factory().produceEnemyByID(3, false, 1);
  EnemyPlane* other = factory().produceEnemyByID(0, false, 1);
  const RefPtr<EnemyPlane> keepDressed(dressed), keepOther(other);
  SkeletonAnimation* skeleton = dressed->getSpineAnimation();
  ASSERT_NE(skeleton, nullptr);
  dressed->recycle();
  other->recycle();
  // The frame ends: what was made is held only by its holders.
  AutoreleasePool::getInstance().drain();

  // The last given back comes first: it wears the skeleton the other keeps.
  EnemyPlane* taken = factory().produceEnemyByID(3, false, 1);
  ASSERT_EQ(taken, other);
  EXPECT_EQ(taken->getSpineAnimation(), skeleton);
  EXPECT_EQ(skeleton->getParent(), taken);
  // The one that gave it up is dressed anew when it comes back.
  EnemyPlane* next = factory().produceEnemyByID(3, false, 1);
  ASSERT_EQ(next, dressed);
  ASSERT_NE(next->getSpineAnimation(), nullptr);
  EXPECT_NE(next->getSpineAnimation(), skeleton);
  EXPECT_EQ(next->getSpineAnimation()->getParent(), next);
}

// The map of every enemy and boss that a campaign wave can send: one of each size class and the
// boss of every tier.
std::vector<std::string> campaignEnemyMaps() {
  std::vector<std::string> names;
  for (int tier = 0; tier < FormationManager::kEnemyTiers; ++tier) {
    for (int sizeClass = 0; sizeClass < 4; ++sizeClass)
      names.push_back(format("enemy(%d)", 4 * tier + sizeClass));
    names.push_back(format("boss(%d)", tier));
  }
  return names;
}

TEST_F(GameFactoryTest, TheCampaignsEnemiesAndBossesFireEveryPatternBetweenThem) {
  // A pattern by the action type that the launcher ends up with, the beam by its type.
  const std::map<int, std::string> patterns = {{0, "single"},    {2, "sweep"}, {3, "moving"}, {5, "spray"},
                                               {6, "ping-pong"}, {7, "fan"},   {-1, "beam"}};
  std::map<std::string, std::vector<std::string>> firedBy;
  for (const std::string& name : campaignEnemyMaps()) {
    const TmxMap* map = GameData::getInstance()->getData(name);
    ASSERT_NE(map, nullptr) << name;
    const TmxObjectGroup* launchers = map->getObjectGroup("Launchers");
    ASSERT_NE(launchers, nullptr) << name;
    for (const Value& object : launchers->objects) {
      Launcher* launcher = factory().produceLauncher();
      launcher->initLauncher(object.asValueMap(), 1);
      const int pattern = launcher->getType() == 1 ? -1 : launcher->getActionType();  // 1: a laser
      ASSERT_TRUE(patterns.count(pattern)) << name << " fires pattern " << pattern;
      firedBy[patterns.at(pattern)].push_back(name);
      launcher->recycle();
    }
  }
  for (const auto& pattern : patterns) EXPECT_FALSE(firedBy[pattern.second].empty()) << pattern.second;
}

TEST_F(GameFactoryTest, BulletsTakeTheMapOfTheirSideAndItsBody) {
  Bullet* enemyShot = factory().produceBulletByID(5, GROUP_ENEMY);
  EXPECT_EQ(enemyShot->getTmxdata(), GameData::getInstance()->getData("enemyBullet(5)"));
  Bullet* heroShot = factory().produceBulletByID(5, GROUP_HERO);
  EXPECT_EQ(heroShot->getTmxdata(), GameData::getInstance()->getData("bullet(5)"));
  EXPECT_EQ(heroShot->getGameModel(), &model());
  // Frames of a frame animation, a picture hidden under its streak, a size without a picture.
  EXPECT_EQ(heroShot->getResType(), 4);
  EXPECT_NE(heroShot->getSpriteModel(), nullptr);
  Bullet* hidden = factory().produceBulletByID(23, GROUP_HERO);
  ASSERT_NE(hidden->getSpriteModel(), nullptr);
  EXPECT_FALSE(hidden->getSpriteModel()->isVisible());
  Bullet* ball = factory().produceBulletByID(6, GROUP_HERO);
  EXPECT_EQ(ball->getSpriteModel(), nullptr);
  EXPECT_EQ(ball->getContentSize(), Size(28, 28));
  EXPECT_TRUE(ball->getInvincible());
  EXPECT_NE(ball->getChildByTag(TAG_PARTICLE), nullptr);
  // Homing radii only for a homing bullet, whose exhaust sits at its tail.
  Bullet* missile = factory().produceBulletByID(14, GROUP_HERO);
  EXPECT_TRUE(missile->getIsTrack());
  EXPECT_FLOAT_EQ(missile->getScanningR(), 900);
  EXPECT_FLOAT_EQ(missile->getDestoryR(), 60);
  ASSERT_NE(missile->getChildByTag(TAG_PARTICLE), nullptr);
  EXPECT_AT(missile->getChildByTag(TAG_PARTICLE)->getPosition(), 10, 0);
  EXPECT_FLOAT_EQ(factory().produceBulletByID(0, GROUP_HERO)->getScanningR(), 0);
  EXPECT_EQ(factory().produceBulletByID(0, -3), nullptr);
  EXPECT_TRUE(tookError("a bullet of side -3"));
}

TEST_F(GameFactoryTest, ABulletOfAnEnemyMapFliesAtTheWholeSpeedAndAnotherModelShowsNothing) {
  replaceAsset("data/enemyBullet/enemyBullet(1).tmx",
               packFileWith("data/enemyBullet/enemyBullet(1).tmx", "name=\"V\" type=\"int\" value=\"425\"",
                            "name=\"V\" type=\"float\" value=\"250.7\""));
  replaceAsset(
      "data/enemyBullet/enemyBullet(2).tmx",
      packFileWith("data/enemyBullet/enemyBullet(2).tmx", "name=\"ResModel\" type=\"int\" value=\"2\"",
                   "name=\"ResModel\" type=\"int\" value=\"3\""));
  launchTo(SCENE_BATTLE);
  EXPECT_FLOAT_EQ(factory().produceBulletByID(1, GROUP_ENEMY)->getV(), 250);
  Bullet* bare = factory().produceBulletByID(2, GROUP_ENEMY);
  EXPECT_EQ(bare->getSpriteModel(), nullptr);
  EXPECT_EQ(bare->getResType(), 3);
}

TEST_F(GameFactoryTest, BothWingmenOfAPairWearTheOneModelOfTheirId) {
  Wingman* right = factory().produceWingmanID(2, "right");
  EXPECT_EQ(right->getTmxdata(), GameData::getInstance()->getData("wingman(2)_right"));
  ASSERT_NE(right->getSpineAnimation(), nullptr);
  EXPECT_AT(right->getCenterPos(), 50, 50);
  EXPECT_EQ(right->getClassType(), CLASS_WINGMAN);
}

TEST_F(GameFactoryTest, PickupsTakeTheBodyAndLookOfTheirKind) {
  struct Case {
    int kind;
    bool model;
    const char* skin;
  };
  const Case cases[] = {{0, false, ""}, {3, true, ""},  {4, true, ""},
                        {8, true, "8"}, {11, true, ""}, {12, false, ""}};
  for (const Case& c : cases) {
    Prop* prop = factory().producePropByID(c.kind);
    EXPECT_EQ(prop->getGroup(), GROUP_ENEMY) << c.kind;
    EXPECT_NE(prop->getPhysicsBody(), nullptr) << c.kind;
    EXPECT_EQ(prop->getSpineAnimation() != nullptr, c.model) << c.kind;
    if (*c.skin) {
      EXPECT_EQ(prop->getSpineAnimation()->getSkin(), c.skin);
    }
    prop->recycle();
  }
}

TEST_F(GameFactoryTest, FrameAnimationsLoopTheirFramesAtTheirPace) {
  Sprite* sprite = factory().createFrameAnimation("laser(3)_%d.png", 0, 3, 0.1f, -1);
  ASSERT_NE(sprite, nullptr);
  model().addChild(sprite);
  const auto frame = [&] { return sprite->getSpriteFrame().rect.origin.x; };
  std::vector<float> seen;
  step(3);  // between two frames
  for (int i = 0; i < 8; ++i) {
    seen.push_back(frame());
    step(6);  // 0.1 s
  }
  EXPECT_EQ(seen[0], seen[3]);
  EXPECT_EQ(seen[1], seen[4]);
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[1], seen[2]);
  EXPECT_EQ(factory().createFrameAnimation("noSuchFrame(%d).png", 0, 2, 0.1f, 1), nullptr);
  EXPECT_TRUE(tookError("noSuchFrame"));
}

TEST_F(GameFactoryTest, AMissingPointOrKeyIsLoggedWithItsFileAndLeavesThatOneOut) {
  // A bullet without its centre, a plane launcher without its pattern: the rest is built.
  replaceAsset("data/bullet/bullet(7).tmx",
               packFileWith("data/bullet/bullet(7).tmx", "name=\"center\"", "name=\"middle\""));
  replaceAsset("data/plane/plane(0).tmx",
               packFileWith("data/plane/plane(0).tmx",
                            "<property name=\"ActionType\" type=\"int\" value=\"0\" />", ""));
  launchTo(SCENE_BATTLE);
  EXPECT_EQ(factory().produceBulletByID(7, GROUP_HERO), nullptr);
  EXPECT_TRUE(tookError("data/bullet/bullet(7).tmx: the object \"center\" has no \"x\""));
  // A launcher of that bullet fires nothing, volley after volley, and the battle goes on.
  Launcher* broken = launcher(plane(GROUP_HERO), {{"BulletID", Value(7)}, {"ShootBufTime", Value(1.0)}});
  for (int i = 0; i < 120; ++i) {
    broken->onUpdate(kStep);
    step();
  }
  EXPECT_TRUE(testsupport::bullets(GROUP_HERO).empty());
  EXPECT_EQ(scenes().getSceneID(), SCENE_BATTLE);
  HeroPlane* plane = factory().producePlaneByID(0);
  ASSERT_NE(plane, nullptr);
  const auto launchers = [plane] {
    int count = 0;
    plane->forEachLauncher([&count](Launcher*) { ++count; });
    return count;
  };
  plane->equipLaunchers(0, 0);
  EXPECT_EQ(launchers(), 0);
  EXPECT_TRUE(tookError("data/plane/plane(0).tmx: the launcher \"0_0\" has no \"ActionType\"; left out"));
  // The other launchers are there.
  plane->equipLaunchers(0, 1);
  EXPECT_EQ(launchers(), 2);
  // A wingman without a map is bare; an armor without one is not built.
  Wingman* wingman = factory().produceWingmanID(7, "left");
  EXPECT_EQ(wingman->getTmxdata(), nullptr);
  EXPECT_EQ(wingman->getSpineAnimation(), nullptr);
  EXPECT_EQ(factory().produceArmorByID(9), nullptr);
  EXPECT_TRUE(tookError("armor(9)"));
}

TEST_F(GameFactoryTest, ASavedAdvanceStagePastTheTableCountsAsTheLast) {
  // Level 5, star 2, order 7, saved before the game starts.
  game.reset();
  storeBeforehand({{"plane_0", "1|5|2|7|0|0|-1|-1|-1|-1"}});
  launchTo(SCENE_BATTLE);
  EXPECT_TRUE(tookError("saved \"plane_0\": order 7 is out of range (0 to 4); 4 is used instead"));
  HeroPlane* plane = factory().producePlaneByID(0);
  ASSERT_NE(plane->getEquipBase(), nullptr);
  EXPECT_EQ(plane->getEquipBase()->order, 4);
  equip_base last = *plane->getEquipBase();
  EXPECT_EQ(plane->getAtk(), static_cast<int64_t>(last.value(last.atk)));
  // Attack 100, growing 0.05 a level, 0.1 a stage and 0.1 a star: 100 + 100 * 1.2 * 0.45 * (5 + 4 * 80).
  EXPECT_EQ(plane->getAtk(), 17650);
}

}  // namespace
