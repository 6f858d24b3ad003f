/*
 * Switches between the game's scenes and checks which screens each one brings, how keys and
 * messages reach them, and what is saved on the way. A switch sets the scene's id when it is asked
 * for, while its screens need frames to appear, so tests step before they look at them. The tests
 * start from the main menu, with MainUI and CommonUI open.
 */
#include "core/data/GameManager.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "screens/meta/PayUI.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using testsupport::Names;

struct SceneTest : testsupport::MenuTest {
  void pressBack() {
    game->pressKey(engine::kKeyBack);
    step(kSettleFrames);
  }
};

TEST_F(SceneTest, ScreensWaitOutTheSixtyFramesOfASwitchBeforeTheyAppear) {
  scenes().onReplaceScene(SCENE_MAP, TRANSITION_CROSS_FADE);
  // The fade takes 60 frames and the scene is shown on the next one. The entry animation then
  // lasts 0.48 s, which is 28.8 frames, so it is still running after 28 and over after 29.
  step(60);
  EXPECT_EQ(scene().getSceneState(), SCENE_INITIALISED);
  EXPECT_EQ(topScreen().getUIState(), UI_WAITING);
  step();
  EXPECT_EQ(scene().getSceneState(), SCENE_SHOWN);
  step(28);  // 30 frames of "outAni" count as 0.48 s
  EXPECT_EQ(topScreen().getUIState(), UI_ANIMATING);
  step();
  EXPECT_EQ(topScreen().getUIState(), UI_SHOWN);
}

TEST_F(SceneTest, EachSceneHasItsScreensAndTheBackKeyTogglesTheExitDialogExceptWhileLoading) {
  struct Case {
    int id;
    Names screens;
    bool exits;
  };
  const Case cases[] = {{SCENE_LOAD, {"LoadUI"}, false},
                        {SCENE_MAIN, {"MainUI", "CommonUI"}, true},
                        {SCENE_MAP, {"MapUI", "CommonUI"}, true},
                        {SCENE_HANGAR, {"PlaneUI", "CommonUI"}, true},
                        {SCENE_BATTLE, {}, true},
                        {SCENE_BATTLE_LOAD, {"GameLoadUI"}, false},
                        {5, {}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    switchTo(c.id);
    EXPECT_EQ(scenes().getSceneID(), c.id);
    EXPECT_EQ(scenes().IsPhysicsScene(), c.id == SCENE_BATTLE);
    EXPECT_EQ(GameManager::getInstance()->getGameModel() != nullptr,
              c.id == SCENE_BATTLE || c.id == SCENE_HANGAR);
    Names withDialog = c.screens;
    if (c.exits) withDialog.push_back("ExitUI");
    // Three presses open, close and reopen the dialog. Each case therefore ends with it open, and
    // the next one also checks that a switch leaves it behind. Where exits is false the three
    // lists are the same, because the key does nothing.
    for (const Names& expected : {withDialog, c.screens, withDialog}) {
      pressBack();
      EXPECT_EQ(host::screenNames(), expected);
    }
  }
}

TEST_F(SceneTest, TheExitDialogCancelsOrSavesAndEnds) {
  game->pressKey(engine::kKeyMenu);
  pressBack();
  // The menu key only writes to the log; the dialog that CancelBtn closes comes from the back key.
  EXPECT_TRUE(engine::LogSink::getInstance().contains("menu is pressed"));
  press("CancelBtn");
  EXPECT_EQ(host::screenNames().size(), 2u);
  db().setEndlessLevel(4);
  pressBack();
  press("ConfirmBtn");
  EXPECT_TRUE(game->hasEnded());
  EXPECT_EQ(flushed("endlessLevel"), "4");
}

TEST_F(SceneTest, AnUnknownTransitionSwitchesAtOnceAndASwitchFlushes) {
  db().addGold(1);
  scenes().onReplaceScene(SCENE_HANGAR, 2);
  // Read before any step: the changed gold has to be on disk as soon as the switch is asked for.
  EXPECT_EQ(flushed("user"), stored("user"));
  // A single frame is enough here, where a cross fade would need 61.
  step();
  EXPECT_EQ(engine::Director::getInstance().getRunningScene(), &scene());
  EXPECT_EQ(scene().getSceneState(), SCENE_SHOWN);
}

TEST_F(SceneTest, MessagesReachTheResourceBarAndTheMainMenu) {
  const engine::Node* achievementBadge = scene().findByName("Menus")->findByName("TipNode");
  scenes().showPayUI();
  step(kSettleFrames);
  db().addGold(5);
  db().updateAchievementRecord(KIND_LEVEL_WON, 1);
  // The new record alone does not light the badge; the menu looks again when the message arrives.
  EXPECT_FALSE(achievementBadge->isVisible());
  topScreen().updateUIData(MSG_DATA_CHANGED, 0);
  // No frame passes after the message, so the bar's own update each frame can't be what shows 1000
  // + 5.
  EXPECT_EQ(textOf("Gold"), "1005");
  EXPECT_TRUE(achievementBadge->isVisible());
  // The store is closed so that the one found below was opened by MSG_GO_TO.
  press("ExitBtn");

  scene().getScreens().front()->updateUIData(MSG_GO_TO, UI_STORE_GOLD);
  EXPECT_EQ(host::childScreenNames(), Names{"PayUI"});
  switchTo(SCENE_BATTLE);
  scenes().showPayUI();  // no resource bar, no store
  EXPECT_TRUE(host::screenNames().empty());
}

TEST_F(SceneTest, TheMenuLeadsToTheMapAndTheHangarAndBack) {
  // The order matters: each button belongs to the scene that the one before it led to.
  for (const auto& [button, id] :
       {std::pair{"LevelButton", SCENE_MAP}, {"exitBtn", SCENE_MAIN}, {"Factory_3", SCENE_HANGAR}}) {
    press(button);
    step(kSwitchFrames);
    EXPECT_EQ(scenes().getSceneID(), id);
  }
  GameManager::getInstance()->setStrengthen(true);
  // With the flag set, the main scene passes straight on to the hangar. That is a second switch,
  // hence the extra frames, and the flag is cleared so that it happens once.
  switchTo(SCENE_MAIN);
  step(kSwitchFrames);
  EXPECT_EQ(scenes().getSceneID(), SCENE_HANGAR);
  EXPECT_FALSE(GameManager::getInstance()->getStrengthen());
}

TEST_F(SceneTest, EachTipIsItsOwnNodeAndRemovesItself) {
  const size_t children = scene().getChildren().size();
  scenes().onTip(2, "first");
  step(50);
  scenes().onTip(2, "second");
  EXPECT_EQ(scene().getChildren().size(), children + 2);
  step(50);
  // The first tip is 100 frames old and gone by now; if it were still there, the search by name
  // could find its text instead.
  EXPECT_EQ(textOf("info"), "second");
  step(50);
  EXPECT_EQ(scene().getChildren().size(), children);
}

TEST(SceneManagerTest, AnglesComeInto360) {
  // Full turns may end at either limit: -360 becomes 360, 360 stays as it is and 720 becomes 0.
  const std::pair<float, float> cases[] = {{-30, 330}, {-360, 360},    {-0.5f, 359.5f},
                                           {360, 360}, {360.5f, 0.5f}, {720, 0}};
  for (const auto& [angle, expected] : cases) EXPECT_EQ(SceneManager::convertIn360(angle), expected) << angle;
}

}  // namespace
