#include "core/data/GuideManager.h"
#include "framework/dialogs/DialogUI.h"
#include "framework/dialogs/GamePropInfo.h"
#include "screens/campaign/BattleScreensTest.h"
#include "screens/campaign/GuideUI.h"
#include "screens/campaign/SkillUI.h"

namespace {

using namespace orvo;
using namespace engine;

// The first start's tutorial battle through the HUD, the item tip, the skill overlay and the
// reward dialog. The test plays the part of the tutorial battle's model: it starts tutorial 0 with
// the battle, reports the first drag of the plane, pauses for the item tip five seconds later, and
// clears the last wave; no enemy comes meanwhile.
struct FirstTutorialTest : testsupport::BattleScreensTest {
  FirstTutorialTest() {
    options.fresh = true;
    launchToStartPanel();
    options.fresh = false;
    press("StartBtn");
    step(kSwitchFrames);
    playUntilRunning();
    holdWaves();
  }
  static GuideManager& guide() { return *GuideManager::getInstance(); }
  static const Node* shownDialog() {
    const auto* overlay = dynamic_cast<const GuideUI*>(scene().getScreens().back().get());
    for (const char* side : {"LeftDialog", "RightDialog"}) {
      const Node* panel = overlay ? descendantNamed(descendantNamed(overlay, side), "Panel") : nullptr;
      if (panel && panel->isVisible()) return panel;
    }
    return nullptr;
  }
};

TEST_F(FirstTutorialTest, TheTutorialBattleLeadsThroughItsStepsToTheMainMenu) {
  ASSERT_EQ(session().getGameMode(), MODE_TUTORIAL);
  EXPECT_EQ(hud().getSkillCD(), 0) << "ready at once";
  const int gold = db().getUser().gold;
  guide().initGuide(db().getGuide(TUTORIAL_FIRST_BATTLE));

  // Step 0: after a second its dialog stands the battle still, and a drag goes on.
  step(2 * kSecond);
  ASSERT_TRUE(guide().isGuideShow(0, 0));
  ASSERT_NE(shownDialog(), nullptr);
  EXPECT_EQ(textIn(shownDialog(), "info"), "Drag to fly your plane.");
  EXPECT_EQ(battle().getGameState(), GAME_PAUSED);
  press("pauseBtn");
  EXPECT_EQ(hud().getChildren().size(), 1u) << "only the flagged widget takes a touch";
  ASSERT_TRUE(guide().clickCallback(0, 0, false));
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);

  // Step 1: the item tip.
  step(5 * kSecond);
  battle().pauseGame();
  battle().setGameState(GAME_PROP_TIP);
  step(kSettleFrames);
  ASSERT_TRUE(guide().isGuideShow(0, 1));
  EXPECT_EQ(textIn(shownDialog(), "info"), "Pickups make you stronger.");
  ASSERT_TRUE(game->tapWidget("ConfirmBtn"));
  step(2);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  EXPECT_EQ(hud().getSkillCD(), 60);

  // Step 2: 18 s later the skill is ready, its dialog pauses the battle, and the skill button
  // takes the tap though the battle cannot be paused.
  step(18 * kSecond + kSettleFrames);
  ASSERT_TRUE(guide().isGuideShow(0, 2));
  EXPECT_EQ(textIn(shownDialog(), "info"), "Your skill is ready. Use it!");
  EXPECT_EQ(battle().getGameState(), GAME_PAUSED);
  press("skillBtn");
  EXPECT_NE(onHud<SkillUI>(), nullptr);
  step(2 * kSecond);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING) << "the skill has been applied";
  EXPECT_TRUE(guide().isGuiding(0, 3));

  // Step 3: the last wave is cleared, the battle is won; the reward dialog comes in place of the
  // victory screen.
  model().gotoSuc();
  ASSERT_TRUE(playUntil(GAME_REWARD_DIALOG, 10 * kSecond));
  step(kSettleFrames);
  ASSERT_NE(onHud<DialogUI>(), nullptr);
  ASSERT_TRUE(guide().isGuideShow(0, 3));
  press("ConfirmBtn");
  step(kSwitchFrames + kSettleFrames);
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAIN);
  EXPECT_TRUE(guide().isGuideShow(TUTORIAL_MAIN_MENU, 0)) << "the main menu's own tutorial follows";
  EXPECT_EQ(flushed("guide_0"), "0|3");
  EXPECT_EQ(flushed("guide_1"), "1|1");
  EXPECT_EQ(db().getUser().gold - gold, 1000) << "the starter gold";
  EXPECT_EQ(db().getMaterial(MATERIAL_PLANE, 0).count, 10);
  EXPECT_EQ(db().getMaterial(MATERIAL_WINGMAN, 0).count, 10);
}

}  // namespace
