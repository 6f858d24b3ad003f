/*
 * Checks when a launcher fires, in which directions, and which state it is in afterwards. Tests of
 * direction call shootLogic directly, one volley per call, while tests of timing go through run(),
 * which updates a launcher step by step and records what happened. Volleys are recognised by the
 * growth of the model's list of bullets. Most expected numbers follow from the plane's shoot speed
 * of 0.5 s, scaled by the pattern and counted in steps of 1/60 s.
 */
#include <algorithm>
#include <cmath>

#include "battle/Laser.h"
#include "core/data/GameData.h"
#include "engine/base/Random.h"
#include "support/WeaponTest.h"

namespace {

using namespace orvo;
using namespace engine;
using LauncherTest = testsupport::WeaponTest;
using testsupport::bullets;

// The node rotations (degrees clockwise) of the bullets fired by each volley.
std::vector<std::vector<float>> volleys(Launcher* launcher, int count) {
  std::vector<std::vector<float>> fired;
  for (int i = 0; i < count; ++i) {
    // Bullets of earlier volleys are still in the list, so only those from this index on belong to
    // the new one.
    const size_t before = bullets(GROUP_HERO).size();
    launcher->shootLogic();
    std::vector<float> rotations;
    const auto all = bullets(GROUP_HERO);
    for (size_t b = before; b < all.size(); ++b) {
      // Every bullet flies the way it is turned.
      EXPECT_FLOAT_EQ(all[b]->getAngle(), 90 - all[b]->getRotation());
      // Rotation runs clockwise from up and the angle anticlockwise from the right, so rotation 30
      // means angle 60.
      rotations.push_back(all[b]->getRotation());
    }
    fired.push_back(rotations);
  }
  return fired;
}

TEST_F(LauncherTest, EachPatternFiresItsVolleysAtTheAnglesItNames) {
  struct Case {
    const char* what;
    ValueMap pattern;
    // The number of entries also sets how many volleys are fired. A volley without bullets is
    // therefore written as {{}}, since an empty list would fire nothing and check nothing.
    std::vector<std::vector<float>> volleys;
  };
  // The sweep 0*90*4 divides 90 by 4 - 1 and turns 30 per volley, then starts over. A sweep of one
  // angle has no such gap and stays at its first. A fan runs from its first angle up to, but
  // without, its end: -30 to 30 by 10 gives six bullets. A step of 0 gives just the first angle,
  // and a step away from the end gives none.
  const Case cases[] = {
      {"single", {{"Rotate", Value(10.0)}}, {{10}, {10}}},
      {"sweep",
       {{"ActionType", Value(2)}, {"ActionInfo", Value("0*90*4")}},
       {{0}, {30}, {60}, {90}, {0}, {30}}},
      {"ping-pong, each end twice",
       {{"BulletEmitInfo", Value("6*-30*30*20")}},
       {{-10}, {10}, {30}, {30}, {10}, {-10}, {-30}, {-30}, {-10}}},
      {"fan, its end left out", {{"BulletEmitInfo", Value("7*-30*30*10")}}, {{-30, -20, -10, 0, 10, 20}}},
      {"falling fan", {{"BulletEmitInfo", Value("7*30*-30*-20")}}, {{30, 10, -10}}},
      {"fan without a step", {{"BulletEmitInfo", Value("7*30*-30*0")}}, {{30}}},
      {"fan the wrong way", {{"BulletEmitInfo", Value("7*-30*30*-10")}}, {{}}},
      {"sweep of one angle", {{"ActionType", Value(2)}, {"ActionInfo", Value("20*40*1")}}, {{20}, {20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Launcher* fired = launcher(plane(GROUP_HERO), c.pattern);
    const auto got = volleys(fired, static_cast<int>(c.volleys.size()));
    for (size_t v = 0; v < got.size(); ++v) {
      // Stops the test on a wrong count, because the loop below uses the same index for both
      // lists.
      ASSERT_EQ(got[v].size(), c.volleys[v].size()) << "volley " << v;
      for (size_t b = 0; b < got[v].size(); ++b)
        EXPECT_NEAR(got[v][b], c.volleys[v][b], 1e-4) << "volley " << v;
    }
  }
}

TEST_F(LauncherTest, BulletsLeaveFromTheLauncherTurnedWithThePlaneOrAimedAtTheTarget) {
  // An enemy is turned round: its launcher at rotation 10 fires at 190, down and to the left.
  QNPlane* enemy = plane(GROUP_ENEMY, 2, {300, 1500});
  enemy->setRotation(180);
  Launcher* down = launcher(enemy, {{"Rotate", Value(10.0)}, {"ShootV", Value(2.0)}});
  // Measured from the plane's middle at (100, 100), this is 50 to the right and 80 up.
  down->setPosition({150, 180});
  down->shootLogic();
  ASSERT_EQ(bullets(GROUP_ENEMY).size(), 1u);
  Bullet* shot = bullets(GROUP_ENEMY)[0];
  EXPECT_FLOAT_EQ(shot->getRotation(), 190);
  EXPECT_FLOAT_EQ(shot->getAngle(), -100);
  // 50 right and 80 up of the middle, turned round: 50 left and 80 down.
  EXPECT_AT(shot->getPosition(), 250, 1420);
  EXPECT_FLOAT_EQ(shot->getV(), 2 * 400);  // enemyBullet(0) flies at 400
  EXPECT_EQ(shot->getAtk(), 7);

  QNPlane* hero = plane(GROUP_HERO);
  // The launcher's own rotation of 30 is given to show that aiming replaces it: the target is 300
  // right and 300 up, which is 45 degrees.
  Launcher* aimed = launcher(hero, {{"RotateToTarget", Value(true)}, {"Rotate", Value(30.0)}});
  RootNode* target = pooled(CLASS_ENEMY, {540 + 300, 600 + 300});
  target->setState(STATE_ACTIVE);
  hero->setTargetRootNode(target);
  hero->onUpdate(kStep);  // points the launcher at the target
  aimed->shootLogic();
  Bullet* toTarget = bullets(GROUP_HERO).back();
  EXPECT_NEAR(toTarget->getAngle(), 45, 1e-4);
  EXPECT_NEAR(toTarget->getRotation(), 45, 1e-4);
}

TEST_F(LauncherTest, ASprayScattersItsBulletsOverItsBoxAndRangeWithTheGamesRandomDraws) {
  // The first seeding reads the draws in advance and the second repeats them for the launcher.
  // Building the launcher must not take a draw, or all the expected values would shift.
  Random::getInstance().seed(77);
  std::vector<float> draws;
  for (int i = 0; i < 9; ++i) draws.push_back(Random::getInstance().unit());
  Random::getInstance().seed(77);
  Launcher* spray = launcher(plane(GROUP_HERO), {{"ActionType", Value(5)},
                                                 {"ActionInfo", Value("{{-50,0},{100,20}}*{170,190}*3")},
                                                 {"Rotate", Value(45.0)}});
  spray->shootLogic();
  const auto fired = bullets(GROUP_HERO);
  ASSERT_EQ(fired.size(), 3u);
  // Each bullet takes three draws in the order x, y, rotation, so bullet b starts at draw 3 * b. A
  // third draw of 0.5 would give rotation 180.
  for (int b = 0; b < 3; ++b) {
    // The launcher's world position is (540, 600); its rotation plays no part.
    EXPECT_AT(fired[b]->getPosition(), 540 - 50 + draws[3 * b] * 100, 600 + draws[3 * b + 1] * 20);
    EXPECT_NEAR(fired[b]->getRotation(), 170 + draws[3 * b + 2] * 20, 1e-3);
    EXPECT_NEAR(fired[b]->getAngle(), 90 - fired[b]->getRotation(), 1e-3);
  }
  Launcher* none =
      launcher(plane(GROUP_HERO), {{"ActionType", Value(5)}, {"ActionInfo", Value("{{0,0},{1,1}}*{0,0}*0")}});
  none->shootLogic();
  // A count of 0 adds nothing, so the three bullets of the first spray are still all there are.
  EXPECT_EQ(bullets(GROUP_HERO).size(), 3u);
}

// The steps (of 1/60 s) in which a launcher fired, and its state after each of them.
struct Record {
  // Steps are numbered from 1 here but the states are indexed from 0, so the state after step 43
  // is states[42].
  std::vector<int> volleys;
  std::vector<int> states;
};

Record run(Launcher* launcher, int side, int steps) {
  Record record;
  for (int step = 1; step <= steps; ++step) {
    const size_t before = bullets(side).size();
    launcher->onUpdate(1.f / 60);
    // A volley of several bullets is still recorded as one step.
    if (bullets(side).size() > before) record.volleys.push_back(step);
    record.states.push_back(launcher->getState());
  }
  return record;
}

TEST_F(LauncherTest, TimingIsInVolleysOfThePlanesShootSpeed) {
  Launcher* timed = launcher(plane(GROUP_HERO), {{"ShootSpeedScale", Value(0.5)}, {"ShootTime", Value(4.0)}});
  // The plane's 0.5 s times 0.5 gives an interval of 0.25 s, and a ShootTime of 4 volleys then
  // lasts 1 s.
  EXPECT_FLOAT_EQ(timed->getShootSpeed(), 0.25f);
  EXPECT_FLOAT_EQ(timed->getShootTime(), 1);

  // An interval of 0.285 s, just over 17 steps. A head start of a whole volley fires in the first step.
  struct Case {
    double bufTime;
    std::vector<int> volleys;
  };
  // 0.285 s is 17.1 steps, so volleys fall due at 17.1, 34.2 and 51.3 and are fired in the next
  // whole step. Half a volley's head start moves them to 8.55, 25.65, 42.75 and 59.85. What is
  // left over after a volley must be kept, or these steps would drift.
  for (const Case& c : {Case{0, {18, 35, 52}}, Case{1, {1, 18, 35, 52}}, Case{0.5, {9, 26, 43, 60}}}) {
    Launcher* fired =
        launcher(plane(GROUP_HERO), {{"ShootSpeedScale", Value(0.57)}, {"ShootBufTime", Value(c.bufTime)}});
    const Record record = run(fired, GROUP_HERO, 60);
    EXPECT_EQ(record.volleys, c.volleys) << c.bufTime;
  }
}

TEST_F(LauncherTest, BurstsWaitTheirDelayAndEnemyLaunchersThenStayComplete) {
  // Bursts of 2.5 volleys of 0.285 s (0.7125 s), 0.46 s apart.
  const ValueMap bursts = {
      {"ShootSpeedScale", Value(0.57)}, {"ShootTime", Value(2.5)}, {"ShootDelay", Value(0.46)}};
  // A burst of 0.7125 s is 42.75 steps, too short for a third volley at 51.3. The wait adds 27.6
  // steps and ends in step 71. The count then starts from zero, so the next volleys come 17.1 and
  // 34.2 steps later, in 89 and 106.
  const Record hero = run(launcher(plane(GROUP_HERO), bursts), GROUP_HERO, 120);
  // Volleys in steps 18 and 35; the burst ends in step 43, the wait in step 71; then it starts over.
  EXPECT_EQ(hero.volleys, (std::vector<int>{18, 35, 89, 106}));
  EXPECT_EQ(hero.states[41], STATE_ACTIVE);
  EXPECT_EQ(hero.states[42], STATE_WAITING);
  EXPECT_EQ(hero.states[69], STATE_WAITING);
  EXPECT_EQ(hero.states[70], STATE_ACTIVE);

  // An enemy's launcher runs the same burst and wait, but in step 71 it becomes complete instead
  // of starting over.
  const Record enemy = run(launcher(plane(GROUP_ENEMY), bursts), GROUP_ENEMY, 120);
  EXPECT_EQ(enemy.volleys, (std::vector<int>{18, 35}));
  EXPECT_EQ(enemy.states[69], STATE_WAITING);
  EXPECT_EQ(enemy.states[70], STATE_COMPLETE);
  EXPECT_EQ(enemy.states.back(), STATE_COMPLETE);
}

TEST_F(LauncherTest, WithoutADelayAnEnemyVolleyIsCompleteOnlyOnceItHasBeenFired) {
  const Record enemy = run(launcher(plane(GROUP_ENEMY), {{"ShootSpeedScale", Value(0.57)}}), GROUP_ENEMY, 60);
  EXPECT_EQ(enemy.volleys, std::vector<int>{18});
  for (int step = 1; step < 18; ++step) EXPECT_EQ(enemy.states[step - 1], STATE_ACTIVE) << step;
  // The state changes in the step of the volley itself, while the loop above shows that it does
  // not do so any earlier.
  EXPECT_EQ(enemy.states[17], STATE_COMPLETE);
  EXPECT_EQ(enemy.states.back(), STATE_COMPLETE);
  // The same launcher on the hero's side fires every interval.
  EXPECT_EQ(run(launcher(plane(GROUP_HERO), {{"ShootSpeedScale", Value(0.57)}}), GROUP_HERO, 60).volleys,
            (std::vector<int>{18, 35, 52}));
}

TEST_F(LauncherTest, APausedLauncherKeepsItsTimeAndAPlaneWithoutShootSpeedNeverFires) {
  Launcher* paused = launcher(plane(GROUP_HERO), {{"ShootSpeedScale", Value(0.57)}});
  run(paused, GROUP_HERO, 10);
  paused->setState(STATE_PAUSED);
  EXPECT_TRUE(run(paused, GROUP_HERO, 30).volleys.empty());
  paused->setState(STATE_ACTIVE);
  // Ten steps were counted before the pause and the 30 paused ones add nothing, so the volley due
  // after 17.1 steps comes in the eighth step from here.
  EXPECT_EQ(run(paused, GROUP_HERO, 10).volleys, std::vector<int>{8});

  // The 0 is the plane's shoot speed, from which the interval and the burst time are worked out.
  QNPlane* still = plane(GROUP_HERO, 0);
  still->setTmxdata(GameData::getInstance()->getData("plane(0)"));
  still->equipLaunchers(launcherObject({{"name", Value("0_0")}, {"x", Value(100.0)}, {"y", Value(100.0)}}));
  EXPECT_TRUE(
      tookError("data/plane/plane(0).tmx: the launcher \"0_0\": the plane's shoot speed is not above 0"));
  Launcher* idle = nullptr;
  still->forEachLauncher([&idle](Launcher* found) { idle = found; });
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(run(idle, GROUP_HERO, 120).volleys.empty());
  // Neither value may become infinite or NaN, although the speed they are based on is 0.
  EXPECT_TRUE(std::isfinite(idle->getShootSpeed()) && std::isfinite(idle->getShootTime()));
}

TEST_F(LauncherTest, ALaserLauncherMakesItsBeamOnceAndHidesItWhilePaused) {
  QNPlane* hero = plane(GROUP_HERO);
  Launcher* beam = launcher(
      hero,
      {{"Type", Value(1)}, {"BulletID", Value(0)}, {"BulletScale", Value(-1.5)}, {"ShootV", Value(0.5)}});
  Laser* laser = beam->getLaser();
  // The beam exists as soon as the launcher is equipped, before it is made active.
  ASSERT_NE(laser, nullptr);
  EXPECT_EQ(laser->getParent(), beam);
  EXPECT_EQ(laser->getOwner(), beam);
  EXPECT_EQ(laser->getGroup(), GROUP_HERO);
  EXPECT_EQ(laser->getAtk(), 7);
  // A negative scale mirrors the beam's width only. Its length takes the positive value, so it
  // still points forwards.
  EXPECT_FLOAT_EQ(laser->getScaleX(), -1.5f);
  EXPECT_FLOAT_EQ(laser->getScaleY(), 1.5f);
  EXPECT_EQ(laser->getSpeed(), 300);  // 600 at half speed
  beam->setState(STATE_ACTIVE);
  // Making the launcher active must not build a second beam, so both the pointer and the number of
  // children are checked.
  EXPECT_EQ(beam->getLaser(), laser);
  EXPECT_EQ(beam->getChildren().size(), 1u);
  hero->pauseAllLaunchers();
  EXPECT_EQ(laser->getState(), STATE_PAUSED);
  EXPECT_FALSE(laser->isVisible());
  hero->resumeAllLaunchers();
  EXPECT_EQ(laser->getState(), STATE_ACTIVE);
  EXPECT_TRUE(laser->isVisible());
  // A beam fires no bullets.
  EXPECT_TRUE(run(beam, GROUP_HERO, 60).volleys.empty());
}

TEST_F(LauncherTest, AMovingLauncherGoesToAndFroAndItsBulletsStartWithTheirEmitAction) {
  Launcher* moving =
      launcher(plane(GROUP_HERO), {{"ActionType", Value(3)}, {"ActionInfo", Value("{100,0}*1*-2")}});
  std::vector<float> xs;
  // The way out and back takes 120 frames. The extra ten leave room to read 60 frames past the
  // farthest point.
  for (int frame = 0; frame < 130; ++frame) {
    step();
    xs.push_back(moving->getPosition().x);
  }
  const auto farthest = std::max_element(xs.begin(), xs.end());
  // The launcher starts at x 100 and goes 100 to the right in 1 s, then returns in the same time.
  EXPECT_NEAR(*farthest, 200, 0.01);
  EXPECT_NEAR(farthest - xs.begin(), 60, 2);
  EXPECT_NEAR(xs[farthest - xs.begin() + 60], 100, 0.01);

  // 240 straight ahead in 0.25 s, then its own motion.
  Launcher* surge =
      launcher(plane(GROUP_HERO), {{"Rotate", Value(90.0)}, {"BulletEmitInfo", Value("8*0.25*1*0*240")}});
  surge->shootLogic();
  Bullet* shot = bullets(GROUP_HERO).back();
  EXPECT_TRUE(shot->isEmitAction());
  // The action type is 1 while the bullet carries out its emit action and drops to 0 once its own
  // motion takes over.
  EXPECT_EQ(shot->getActionType(), 1);
  const Vec2 start = shot->getPosition();
  int frames = 0;
  // The limit of 30 frames, twice what 0.25 s needs, ends the loop even if the emit action never
  // does.
  for (; frames < 30 && shot->isEmitAction(); ++frames) step();
  EXPECT_NEAR(frames, 15, 1);
  EXPECT_NEAR(shot->getPosition().x - start.x, 240, 0.01);  // heading 0: to the right
  EXPECT_NEAR(shot->getPosition().y, start.y, 0.01);
  EXPECT_EQ(shot->getActionType(), 0);
}

}  // namespace
