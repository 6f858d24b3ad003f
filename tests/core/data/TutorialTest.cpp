/*
 * Follows GuideManager through tutorials: which touches it lets pass, how steps carry over a scene
 * change or pause a battle, and what is saved when one is left early. begin() makes a tutorial due
 * in the database and shows its first step over the current scene, and completeStep() finishes the
 * step on show. Both then let kSettleFrames pass, because overlays take some frames to settle. The
 * saved records read back through flushed() hold the tutorial's id and then its state.
 */
#include "battle/GameScene.h"
#include "core/data/GameManager.h"
#include "core/data/GuideManager.h"
#include "framework/dialogs/GamePropInfo.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using testsupport::Names;

struct TutorialTest : testsupport::MenuTest {
  static GuideManager& guide() { return *GuideManager::getInstance(); }
  // Starts the tutorial and shows its first step.
  void begin(int id) {
    // The state is set first because initGuide is handed this very record.
    db().getGuide(id).state = TUTORIAL_DUE;
    guide().initGuide(db().getGuide(id));
    guide().showNextGuideUI(&scene());
    step(kSettleFrames);
  }
  void completeStep() {
    EXPECT_TRUE(guide().clickCallbackDefault(false));
    step(kSettleFrames);
  }
};

TEST_F(TutorialTest, OnlyTheNamedWidgetTakesTouchesAndTheBackKeyRests) {
  begin(TUTORIAL_MAIN_MENU);
  ASSERT_TRUE(guide().isGuideShow(TUTORIAL_MAIN_MENU, 0));
  EXPECT_EQ(textOf("info"), "Let's visit the hangar.");
  EXPECT_EQ(scene().findByName("finger")->getPosition(),
            game->findWidget("Factory_3")->getWorldPosition() + engine::Vec2(40, -40));

  // None of these three inputs may have an effect: the screens stay as they were and no child
  // screen opens.
  press("LevelButton");
  press("SetButton");
  game->pressKey(engine::kKeyBack);
  step();
  EXPECT_EQ(host::screenNames(), Names({"MainUI", "CommonUI", "GuideUI"}));
  EXPECT_TRUE(host::childScreenNames().empty());
  // Step 1 cannot be completed while step 0 is the one on show.
  EXPECT_FALSE(guide().clickCallback(TUTORIAL_MAIN_MENU, 1, false));
  press("Factory_3");
  EXPECT_EQ(scenes().getSceneID(), SCENE_HANGAR);
}

TEST_F(TutorialTest, AStepThatChangesTheSceneGoesOnUnderANewOverlay) {
  begin(TUTORIAL_MAIN_MENU);
  int callbacks = 0;
  guide().setCallback([&] { ++callbacks; });
  ASSERT_TRUE(guide().clickCallbackDefault(true));
  // Once the step is done its widget is no longer let through, even though the next scene has yet
  // to come.
  EXPECT_FALSE(guide().isTouchFlag("Factory_3"));
  switchTo(SCENE_HANGAR);
  EXPECT_TRUE(guide().isGuiding(TUTORIAL_MAIN_MENU, 1));
  EXPECT_EQ(host::screenNames(), Names({"PlaneUI", "CommonUI", "GuideUI"}));
  EXPECT_TRUE(scene().findByName("finger")->isVisible());  // shown by the hangar once it has appeared
  EXPECT_EQ(callbacks, 1);
}

TEST_F(TutorialTest, TheFirstBattlePausesAtItsStepsAndPaysTheStarterRewardsOnce) {
  GameManager::getInstance()->setGameInfo(MODE_TUTORIAL, 1);
  switchTo(SCENE_BATTLE);
  const auto& battle = dynamic_cast<const GameScene&>(*GameManager::getInstance()->getGameScene());
  // The battle starts tutorial 0 once its hero has flown in.
  for (int i = 0; i < 600 && !guide().haveGuide(); ++i) step();
  // The guide is already active here, but the pause is looked for only 30 frames later.
  step(50);
  EXPECT_TRUE(guide().isGuiding(0, 0));
  step(30);
  EXPECT_EQ(battle.getGameState(), GAME_PAUSED);
  completeStep();

  std::vector<int> messages;
  scene().pushUI(GamePropInfo::create(), [&](int message, int) { messages.push_back(message); });
  // After 22 frames the first press comes too soon and leaves step 1 on show; the second is
  // accepted. A single 16 in messages proves that the early press sent nothing.
  step(22);
  press("ConfirmBtn");  // too early: the step's dialog is still sliding in
  EXPECT_TRUE(guide().isGuideShow(0, 1));
  EXPECT_EQ(battle.getGameState(), GAME_PLAYING);
  press("ConfirmBtn");
  EXPECT_EQ(messages, std::vector{16});

  EXPECT_TRUE(guide().showGuideUI(0, 2, &scene(), nullptr));
  step(kSettleFrames);
  EXPECT_EQ(battle.getGameState(), GAME_PAUSED);
  completeStep();

  scenes().showDialogUI(GameManager::getInstance()->getDrops());
  // Twice the usual settling time passes before the button is pressed, and the press then leads to
  // a scene change, which needs kSwitchFrames.
  step(2 * kSettleFrames);
  press("ConfirmBtn");
  step(kSwitchFrames);
  // The main menu starts its own tutorial.
  EXPECT_TRUE(guide().isGuideShow(TUTORIAL_MAIN_MENU, 0));
  EXPECT_EQ(host::screenNames(), Names({"MainUI", "CommonUI", "GuideUI"}));
  EXPECT_EQ(flushed("guide_0") + " " + flushed("guide_1"), "0|3 1|1");
  EXPECT_EQ(flushed("material_0_0") + " " + flushed("material_1_0"), "0|0|10|-1 1|0|10|-1");
  EXPECT_EQ(db().getGold(), 2000);
}

TEST_F(TutorialTest, ATutorialLeftHalfwayStartsAgainOnlyIfItHadNotGotFar) {
  struct Case {
    int id, steps;
    const char* saved;
  };
  // Tutorial 3 is saved as 1 if left at its first step but as 3 after one completed step, so it
  // will not start again. Tutorials 1 and 4 are still at 1 after one step and will.
  for (const Case& c : {Case{3, 0, "3|1"}, {3, 1, "3|3"}, {1, 1, "1|1"}, {4, 1, "4|1"}}) {
    startOver(SCENE_MAIN);
    begin(c.id);
    if (c.steps) completeStep();
    // Going to the background is what writes the state that is read next.
    game->pause();
    EXPECT_EQ(flushed("guide_" + std::to_string(c.id)), c.saved);
  }
}

TEST_F(TutorialTest, TheProcessExitingBetweenTwoStepsSavesTheGameAndDoesNotEndTheTutorial) {
  // The host is dropped first, so that the child process launches a game of its own. EXPECT_EXIT
  // runs the lambda in that process, and nothing it changes in memory reaches the parent.
  game.reset();
  const auto playAndExit = [this] {
    launchTo(SCENE_MAIN);
    begin(TUTORIAL_ENDLESS);
    guide().clickCallbackDefault(false);
    db().setEndlessScore(77);
    std::exit(0);  // no host tidies up: only the application object's destructor runs
  };
  EXPECT_EXIT(playAndExit(), testing::ExitedWithCode(0), "");
  // The parent starts afresh from the files the child left behind, so the 77 can only have come
  // through the save.
  launchToStartPanel();
  EXPECT_EQ(db().getEndlessScore(), 77);
  EXPECT_TRUE(db().isNeedGuide(TUTORIAL_ENDLESS));
}

TEST_F(TutorialTest, ATutorialWithoutStepsDoesNotBlockTheGame) {
  // With no steps to show, the guide reports the error and must then let every touch through, or
  // the player would be stuck.
  begin(TUTORIAL_SPARE);
  EXPECT_TRUE(tookError("guide_6"));
  EXPECT_TRUE(guide().isTouchFlag("anything"));
  EXPECT_EQ(guide().getGuideStep(TUTORIAL_SPARE), -1);
}

}  // namespace
