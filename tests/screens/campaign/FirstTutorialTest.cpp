#include "battle/GuideGameModel.h"
#include "battle/HeroPlane.h"
#include "core/data/GuideManager.h"
#include "framework/dialogs/DialogUI.h"
#include "framework/dialogs/GamePropInfo.h"
#include "screens/campaign/BattleScreensTest.h"
#include "screens/campaign/FailUI.h"
#include "screens/campaign/GuideUI.h"
#include "screens/campaign/ReviveUI.h"
#include "screens/campaign/SkillUI.h"

namespace {

using namespace orvo;
using namespace engine;

// The first start's tutorial battle as a new player plays it, from the start panel: the battle
// starts tutorial 0, a drag of the plane completes its first step, the item tip follows five
// seconds later, then the skill and the reward dialog. No enemy comes meanwhile.
struct FirstTutorialTest : testsupport::BattleScreensTest {
  // A new player, flying `equipped` elsewhere, taps Start.
  void startTutorialBattle(int equipped = 0) {
    options.fresh = true;
    launchToStartPanel();
    options.fresh = false;
    session().setEquipPlane(equipped);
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
  // A finger drags from the hero by the offset, one frame per event; answers how far the hero went.
  Vec2 dragHero(const Vec2& offset) {
    const Vec2 before = hero().getPosition();
    const Vec2 from = hero().getWorldPosition();
    game->touch(TouchPhase::Began, from);
    step();
    game->touch(TouchPhase::Moved, from + offset);
    step();
    game->touch(TouchPhase::Ended, from + offset);
    step();
    return hero().getPosition() - before;
  }
};

TEST_F(FirstTutorialTest, TheTutorialBattleLeadsThroughItsStepsToTheMainMenu) {
  startTutorialBattle();
  ASSERT_EQ(session().getGameMode(), MODE_TUTORIAL);
  ASSERT_NE(dynamic_cast<GuideGameModel*>(&model()), nullptr);
  EXPECT_EQ(session().getLevel(), GuideGameModel::kLevel);
  EXPECT_EQ(hud().getSkillCD(), 0) << "ready at once";
  const int gold = db().getUser().gold;

  // Step 0: after a second its dialog stands the battle still; the drag that completes it does
  // not move the plane, the next one does.
  step(2 * kSecond);
  ASSERT_TRUE(guide().isGuideShow(0, 0));
  ASSERT_NE(shownDialog(), nullptr);
  EXPECT_EQ(textIn(shownDialog(), "info"), "Drag to fly your plane.");
  EXPECT_EQ(battle().getGameState(), GAME_PAUSED);
  press("pauseBtn");
  EXPECT_EQ(hud().getChildren().size(), 1u) << "only the flagged widget takes a touch";
  EXPECT_EQ(dragHero({60, 40}), Vec2());
  EXPECT_FALSE(guide().isGuideShow(0, 0));
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  const Vec2 moved = dragHero({60, 40});
  EXPECT_TRUE(moved.x > 0 && moved.y > 0) << moved.x << ", " << moved.y;

  // Step 1: the item tip, five seconds after the first drag.
  step(5 * kSecond - 10);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  step(10 + kSettleFrames);
  EXPECT_EQ(battle().getGameState(), GAME_PROP_TIP);
  ASSERT_NE(onHud<GamePropInfo>(), nullptr);
  ASSERT_TRUE(guide().isGuideShow(0, 1));
  EXPECT_EQ(dragHero({60, 40}), Vec2()) << "a step's dialog holds the plane";
  EXPECT_EQ(textIn(shownDialog(), "info"), "Pickups make you stronger.");
  ASSERT_TRUE(game->tapWidget("ConfirmBtn"));
  step(2);
  EXPECT_EQ(battle().getGameState(), GAME_PLAYING);
  EXPECT_EQ(hud().getSkillCD(), 60);

  // Step 2: 18 s later the skill is ready, its dialog pauses the battle, and the skill button
  // takes the tap though the battle cannot be paused. The later drags brought no second tip.
  step(18 * kSecond + kSettleFrames);
  EXPECT_EQ(onHud<GamePropInfo>(), nullptr);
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
  EXPECT_EQ(db().getUser().gold - gold, 1000) << "the starter gold, once";
  EXPECT_EQ(db().getMaterial(MATERIAL_PLANE, 0).count, 10);
  EXPECT_EQ(db().getMaterial(MATERIAL_WINGMAN, 0).count, 10);
}

TEST_F(FirstTutorialTest, TheTutorialPlaneIsFixedAndCannotBeLost) {
  startTutorialBattle(3);
  EXPECT_EQ(hero().getID(), GuideGameModel::kPlane);
  EXPECT_EQ(hero().getHpAll(), GuideGameModel::kHp);
  EXPECT_EQ(hero().getAtk(), GuideGameModel::kAttack);
  EXPECT_NE(model().getDrawNode(), nullptr);

  hero().beHurt(1000000000);
  step(kSecond);
  EXPECT_EQ(hero().getHp(), GuideGameModel::kHp) << "hits do nothing";
  EXPECT_TRUE(hero().isActive());

  // Lost all the same, the battle offers neither a revive nor a defeat.
  hero().setState(STATE_DESTROYED);
  step(4 * kSecond);
  EXPECT_EQ(model().getState(), MODEL_FAILED);
  EXPECT_NE(battle().getGameState(), GAME_REVIVE_OFFER);
  EXPECT_NE(battle().getGameState(), GAME_DEFEAT);
  EXPECT_EQ(onHud<ReviveUI>(), nullptr);
  EXPECT_EQ(onHud<FailUI>(), nullptr);
}

}  // namespace
