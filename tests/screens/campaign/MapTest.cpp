/*
 * Tests the ring of ten planets on the map, 36 degrees apart, with the front at 320 degrees. The
 * planet within 18 degrees of that is the front one, and a tap on it opens its level list; a tap
 * on another turns it there first. A snap takes 20 equal steps, the shorter way round, while a
 * drag turns the ring move by move. Frames are counted closely, since much depends on what happens
 * before a snap has ended.
 */
#include <cmath>
#include <filesystem>
#include <tuple>

#include "engine/ui/Text.h"
#include "screens/campaign/CampaignTest.h"
#include "screens/campaign/LevelUI.h"
#include "screens/campaign/MapUI.h"

namespace {

using namespace orvo;
using namespace engine;

struct MapTest : testsupport::CampaignTest {
  static MapUI& map() { return *find<MapUI>(); }
  static float angleOf(int planet) { return map().getPlanets().at(planet)->getAngle(); }
  // A finger on the map where no planet lies.
  static constexpr Vec2 kOpenSky{900, 1500};
};

TEST_F(MapTest, AtTheFirstStartPlanetZeroTurnsToTheFrontInTwentyStepsWhileTheWindowFollows) {
  launchTo(SCENE_MAIN);
  scenes().onReplaceScene(SCENE_MAP, TRANSITION_FADE);
  step();
  // Planet 0 starts at 0 degrees. The shorter way to 320 is -40, in 20 steps of -2.
  EXPECT_EQ(map().getSnapStepsLeft(), 20);
  EXPECT_FLOAT_EQ(map().getSnapStep(), -2);
  EXPECT_EQ(map().getFrontIndex(), 0);
  step();
  EXPECT_EQ(map().getFrontIndex(), 9);  // at 322 degrees, until planet 0 passes 338 and it 302
  step(10);
  // Eleven steps have put planet 0 at 338 and planet 9 at 302, both on the edge of the window, and
  // the front has not changed yet. The next step, to 336, changes it.
  EXPECT_EQ(map().getFrontIndex(), 9);
  step();
  EXPECT_EQ(map().getFrontIndex(), 0);
  step(20);
  EXPECT_NEAR(angleOf(0), 320, 1e-3);
  EXPECT_NEAR(angleOf(9), 284, 1e-3);
  EXPECT_EQ(map().getSnapStepsLeft(), 0);
  EXPECT_EQ(map().getFrontIndex(), 0);
}

TEST_F(MapTest, AReturnFromABattleOpensThatPlanetWhereverTheSnapHasTurnedTheWindow) {
  // Planet 5 starts at 180 degrees: 140 to go, in steps of 7. Planet 3 at 108: -148.
  for (const auto& [level, step] : {std::pair{52, 7.f}, {34, -7.4f}}) {
    launchTo(SCENE_MAIN);
    session().setGameInfo(MODE_CAMPAIGN, level);
    scenes().onReplaceScene(SCENE_MAP, TRANSITION_FADE);
    // The loop's own "step" hides the fixture's method, hence the call through this.
    this->step();
    EXPECT_FLOAT_EQ(map().getSnapStep(), step) << level;
    this->step(17);  // the close has ended, the snap has not
    const LevelUI* levels = find<LevelUI>();
    ASSERT_NE(levels, nullptr) << level;
    // After 17 steps planet 5 is at 180 + 119 = 299 and planet 3 at 108 - 125.8, or 342.2, both
    // still outside 302 to 338.
    EXPECT_NE(map().getFrontIndex(), level / 10) << level;
    EXPECT_EQ(levels->getPlanetIndex(), level / 10) << level;
    EXPECT_EQ(map().getUIState(), UI_COVERED) << level;
  }
}

TEST_F(MapTest, EveryMoveOfADragTurnsTwoDegreesOrNoneAndOnlyAReleaseSnaps) {
  launchTo(SCENE_MAP);
  const struct {
    Vec2 move;
    float turn;
  } moves[] = {{{10, 0}, 2}, {{-10, 0}, -2}, {{0, -60}, -2}, {{10, -10}, 2}, {{-10, 10}, 2}, {{3, -3}, 0}};
  for (const auto& [move, turn] : moves) {
    const float before = angleOf(0);
    game->touch(TouchPhase::Began, kOpenSky);
    game->touch(TouchPhase::Moved, kOpenSky + move);
    step();
    // Brings the difference into -180 to 180, so a turn across 0 degrees counts right: from 359 to
    // 1 is -358, which becomes 2.
    EXPECT_NEAR(PlanetNode::convert360(angleOf(0) - before + 180) - 180, turn, 1e-3)
        << move.x << "," << move.y;
    EXPECT_EQ(map().getSnapStepsLeft(), 0);
    game->touch(TouchPhase::Cancelled, kOpenSky + move);
    step(30);
    EXPECT_EQ(map().getSnapStepsLeft(), 0);
  }
  for (int i = 0; i < 10; ++i) game->touch(TouchPhase::Moved, kOpenSky);
  game->touch(TouchPhase::Began, kOpenSky);
  for (int i = 1; i <= 10; ++i) game->touch(TouchPhase::Moved, kOpenSky + Vec2(10.f * i, 0));
  game->touch(TouchPhase::Ended, kOpenSky + Vec2(100, 0));
  step();
  EXPECT_EQ(map().getFrontIndex(), 9);  // planet 0 went on to 340, planet 9 came in at 304
  step(30);
  EXPECT_NEAR(angleOf(9), 320, 1e-3);

  // A new touch stops a snap where it is.
  map().moveToPlanet(2);
  step(5);
  game->touch(TouchPhase::Began, kOpenSky);
  const float stopped = angleOf(2);
  step(10);
  EXPECT_EQ(map().getSnapStepsLeft(), 0);
  EXPECT_FLOAT_EQ(angleOf(2), stopped);
}

TEST_F(MapTest, APlanetOpensAtItsStarsAndATapOnAnotherOneTurnsItToTheFront) {
  // Levels 0 to 8 with three stars make 27, one more star on level 9 makes 28.
  for (const auto& [lastStar, shown, opens] : {std::tuple{0, "27/28", false}, {1, "", true}}) {
    game.reset();
    std::filesystem::remove_all(folder / "data");
    storeLevels(8, 3, {{"commonLevel_9", format("1|%d", lastStar)}});
    launchTo(SCENE_MAP);
    const auto* lock = descendantNamed<ui::TextBase>(map().getPlanets()[1], "lock");
    EXPECT_EQ(lock->isVisible() ? lock->getString() : "", shown);
    // The first tap on planet 1, at 356 degrees, turns it to the front; the second tries to open
    // it.
    press("planet_1");
    EXPECT_EQ(map().getFrontIndex(), 1);
    EXPECT_NEAR(angleOf(1), 320, 1e-3);
    EXPECT_EQ(find<LevelUI>(), nullptr);
    press("planet_1");
    const LevelUI* levels = find<LevelUI>();
    EXPECT_EQ(levels != nullptr, opens) << lastStar;
    EXPECT_EQ(levels ? levels->getPlanetIndex() : 1, 1);
    EXPECT_EQ(scene().findByName("Tip") == nullptr, opens) << lastStar;
  }
}

TEST_F(MapTest, AFrontPlanetTappedWhileTheCarouselTurnsOpensAndTheTurnEndsOnIt) {
  storeLevels(9, 3);  // 30 stars: planet 1 is open
  launchTo(SCENE_MAP);
  game->tapWidget("planet_2");  // from 32 degrees to the front, the other way round
  // Planet 2 goes from 32 to 320 by -72, or -3.6 a step. Planet 1 goes along from 356 and is
  // within the window once more than five steps have run.
  step(8);
  ASSERT_EQ(map().getFrontIndex(), 1);  // passing the window on the way
  const float passing = angleOf(1);
  ASSERT_GT(std::fabs(passing - 320), 1);
  game->tapWidget("planet_1");
  step(kSettleFrames);
  const LevelUI* levels = find<LevelUI>();
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->getPlanetIndex(), 1);
  EXPECT_NEAR(angleOf(1), 320, 1e-3);
  step(kSettleFrames);
  press("exitBtn");
  step(kSettleFrames);
  EXPECT_EQ(map().getUIState(), UI_SHOWN);
  EXPECT_EQ(map().getFrontIndex(), 1);
  // With planet 1 at 320 the place of every other planet is fixed: planet 3 belongs at 320 + 72 =
  // 392, which is 32. The wrap lets the two count as equal.
  for (int planet = 0; planet < 10; ++planet)
    EXPECT_NEAR(PlanetNode::convert360(angleOf(planet) - 36.f * (planet - 1) - 320 + 180) - 180, 0, 1e-3)
        << planet;
}

TEST_F(MapTest, TheMapAppearsAgainWhenItsLevelListCloses) {
  launchTo(SCENE_MAP);
  press("planet_0");
  step(kSettleFrames);  // while the list builds its tab, its buttons wait
  press("exitBtn");
  step(kSettleFrames);
  EXPECT_EQ(find<LevelUI>(), nullptr);
  EXPECT_EQ(map().getUIState(), UI_SHOWN);
  EXPECT_EQ(session().getLevel(), -1);
  // The list has gone, so this button is the map's own.
  press("exitBtn");
  step(kSwitchFrames);
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAIN);
}

}  // namespace
