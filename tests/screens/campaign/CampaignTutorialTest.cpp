#include "core/data/GuideManager.h"
#include "screens/campaign/CampaignTest.h"
#include "screens/campaign/LevelInfoUI.h"
#include "screens/campaign/LevelUI.h"
#include "screens/campaign/MapUI.h"
#include "screens/campaign/PlaneSelectUI.h"

namespace {

using namespace orvo;
using namespace engine;

struct CampaignTutorialTest : testsupport::CampaignTest {
  static GuideManager& guide() { return *GuideManager::getInstance(); }
};

TEST_F(CampaignTutorialTest, TheMenuTutorialEndsByLeadingThePlayerIntoTheFirstLevel) {
  launchTo(SCENE_MAIN);
  db().getGuide(TUTORIAL_MAIN_MENU).state = TUTORIAL_DUE;
  guide().initGuide(db().getGuide(TUTORIAL_MAIN_MENU));
  // Its steps in the main menu and the hangar, as those screens would take them; the last
  // of them leads to the map.
  for (int step = 0; step < 10; ++step) {
    guide().showNextGuideUI(&scene());
    this->step(kSettleFrames);
    ASSERT_TRUE(guide().clickCallbackDefault(step == 9)) << step;
    if (step < 9) this->step(kSettleFrames);
  }
  switchTo(SCENE_MAP);
  step(kSettleFrames);  // the map has appeared, then the step
  ASSERT_TRUE(guide().isGuideShow(TUTORIAL_MAIN_MENU, 10));

  // Only the planet it points at takes a tap, and the map does not turn.
  const float angle = find<MapUI>()->getPlanets()[0]->getAngle();
  game->touch(TouchPhase::Began, {900, 1500});
  game->touch(TouchPhase::Moved, {1000, 1500});
  game->touch(TouchPhase::Ended, {1000, 1500});
  press("planet_1");
  EXPECT_EQ(find<MapUI>()->getPlanets()[0]->getAngle(), angle);
  press("planet_0");
  step(kSettleFrames + 30);
  ASSERT_NE(find<LevelUI>(), nullptr);
  EXPECT_TRUE(guide().isGuideShow(TUTORIAL_MAIN_MENU, 11));
  EXPECT_FALSE(find<LevelUI>()->getLevelsScrollView()->isTouchEnabled());

  press("level_0");
  step(kSettleFrames);
  ASSERT_NE(find<LevelInfoUI>(), nullptr);
  EXPECT_TRUE(guide().isGuideShow(TUTORIAL_MAIN_MENU, 12));
  press("exitBtn");
  press("startBtn");
  step(kSettleFrames);
  ASSERT_NE(find<PlaneSelectUI>(), nullptr);
  EXPECT_TRUE(guide().isGuideShow(TUTORIAL_MAIN_MENU, 13));
  press("startBtn");
  EXPECT_FALSE(guide().haveGuide());
  EXPECT_EQ(stored("guide_1"), "1|3");
  step(kSwitchFrames);
  EXPECT_EQ(scenes().getSceneID(), SCENE_BATTLE_LOAD);
  EXPECT_EQ(session().getLevel(), 0);
}

}  // namespace
