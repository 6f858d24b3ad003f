/*
 * Presses experience balls in the level-up dialog and checks what they do to an item's record, to
 * the dialog's animated copy of it and to the stock of balls. The cases write the player's level,
 * the balls and the item straight into the database before the dialog opens, then drive it and
 * compare record, display, reports and sounds. The record changes at once while the shown copy
 * catches up over later frames, so the two agree only after enough steps.
 */
#include "core/data/SoundManager.h"
#include "screens/meta/OperaFixture.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

struct ExpBallTest : testsupport::OperaTest {
  // Level 50 keeps the player's level from being what refuses a ball, and ten balls of each kind
  // outlast the eight that the hold test uses. Tests that call startOver set what they need again.
  ExpBallTest() {
    db().getUser().level = 50;
    for (int id = 0; id < 4; ++id) db().getMaterial(MATERIAL_EXP_BALL, id).count = 10;
  }
  static int balls(int id) { return db().getMaterial(MATERIAL_EXP_BALL, id).count; }
  // Holds the ball's button for that many frames, then lets go.
  void hold(int id, int frames) {
    const Vec2 button = host::GameHost::centerOf(*game->findWidget("expBall_" + std::to_string(id)));
    game->touch(TouchPhase::Began, button);
    step(frames);
    game->touch(TouchPhase::Ended, button);
    step();
  }
  static std::vector<int> progress(const UD_Equip& item) { return {item.level, item.exp, item.expNeed}; }
};

TEST_F(ExpBallTest, ATapUsesABallOnReleaseAndAHeldPressOneEveryFifthOfASecondAfterTheFirst) {
  item(EQUIP_WINGMAN, 3) = {1, 0, 0, 2, 0, 4050};
  const std::vector<int> wallet = {db().getGold(), db().getGem()};
  open(OPERA_LEVEL_UP, EQUIP_WINGMAN, 3);
  struct Case {
    int frames, used;
  };
  int usedSoFar = 0;
  // One item and one stock serve the four holds, so the counts add up: 1 + 1 + 5 + 1 = 8 balls, 8
  // * 50 = 400 experience of the 4050 needed, and 10 - 8 = 2 balls left on the button.
  for (const Case& c : {Case{30, 1}, Case{80, 1}, Case{126, 5}, Case{2, 1}}) {
    SCOPED_TRACE(c.frames);
    hold(0, c.frames);
    usedSoFar += c.used;
    EXPECT_EQ(balls(0), 10 - usedSoFar);
    EXPECT_EQ(item(EQUIP_WINGMAN, 3).exp, 50 * usedSoFar);
    EXPECT_EQ(recorded(KIND_EQUIP_LEVEL + EQUIP_WINGMAN), usedSoFar);
    EXPECT_EQ(textOf("num"), "1");
  }
  step(kSettleFrames);
  EXPECT_EQ(textOf("expNum"), "400/4050");
  EXPECT_EQ(std::vector({db().getGold(), db().getGem()}), wallet);
  EXPECT_EQ(descendantNamed<ui::TextBase>(game->findWidget("expBall_0"), "num")->getString(), "2");
}

TEST_F(ExpBallTest, ABallsExperienceIsSavedAtOnceAndShownFlowingInLevelByLevel) {
  struct Case {
    int ball;
    std::vector<int> before, after;
    int levelSounds, frames;
  };
  // At stage 0 level n needs 50 * (n + 1). Ball 3 gives 1000: 50 + 100 + 150 + 200 + 250 = 750
  // lifts level 0 to level 5 and leaves 250 of 300. Ball 0's 50 flows in by 50 / 20 = 2 a report,
  // rounded down, hence 25 reports where the larger balls take 20.
  for (const Case& c : {Case{0, {0, 0, 50}, {1, 0, 100}, 1, 25}, Case{3, {0, 0, 50}, {5, 250, 300}, 5, 20},
                        Case{2, {4, 100, 1250}, {4, 600, 1250}, 0, 20}}) {
    SCOPED_TRACE(c.ball);
    startOver(SCENE_MAIN);
    db().getUser().level = 50;
    db().getMaterial(MATERIAL_EXP_BALL, c.ball).count = 1;
    // A need of 1250 at level 4 belongs to stage 1, so that case gets order 1; at stage 0 level 4
    // needs 250.
    item(EQUIP_ARMOR, 0) = {1, c.before[0], 0, c.before[0] == 4 ? 1 : 0, c.before[1], c.before[2]};
    OperaUI* dialog = open(OPERA_LEVEL_UP, EQUIP_ARMOR, 0);
    reports.clear();
    const long sounds = plays(SOUND_EXP_ADDED);
    game->tapWidget("expBall_" + std::to_string(c.ball));
    step(2);
    EXPECT_EQ(progress(item(EQUIP_ARMOR, 0)), c.after);
    EXPECT_EQ(stored("armor_0").substr(0, 4), "1|" + std::to_string(c.after[0]) + "|");
    EXPECT_EQ(dialog->getExpStep(), OperaUI::EXP_BALL_VALUE[c.ball] / 20);
    EXPECT_NE(progress(dialog->getShown()), c.after);  // still flowing in
    step(kSettleFrames);
    EXPECT_EQ(progress(dialog->getShown()), c.after);
    EXPECT_EQ(dialog->getPendingExp(), 0);
    EXPECT_EQ(reports, Reports(c.frames, {MSG_DATA_CHANGED, 0}));
    EXPECT_EQ(plays(SOUND_EXP_ADDED) - sounds, c.levelSounds);
    EXPECT_EQ(textOf("lv"), std::to_string(c.after[0] + 1));
    EXPECT_EQ(textOf("expNum"), std::to_string(c.after[1]) + "/" + std::to_string(c.after[2]));
  }
}

// A ball raises the record with all its experience, up to the last level of the item's stage;
// the player's level only decides whether the next ball may be used.
TEST_F(ExpBallTest, ABallRaisesTheItemToTheLastLevelOfItsStageWhateverThePlayersLevel) {
  struct Case {
    const char* what;
    int playerLevel, order, level, exp;
    std::vector<int> after;
    bool closes;
    std::string secondTip;
  };
  // In the second case 400 + 1000 pays the 450 that level 8 needs and leaves 950, which is cut to
  // the 500 of level 9, the last level of stage 0.
  for (const Case& c :
       {Case{"stage 2 ends at level 34", 50, 2, 33, 5600, {34, 900, 5750}, true, commonText(17)},
        Case{"the last level fills its bar", 50, 0, 8, 400, {9, 500, 500}, true, commonText(17)},
        Case{"several levels past the player's", 1, 0, 0, 0, {5, 250, 300}, false, commonText(16)},
        Case{"an item above the player's level", 2, 0, 4, 10, {4, 10, 250}, false, commonText(16)}}) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    reports.clear();
    db().getUser().level = c.playerLevel;
    db().getMaterial(MATERIAL_EXP_BALL, 3).count = 5;
    item(EQUIP_PLANE, 1) = {1, c.level, 0, c.order, c.exp, UD_Equip::expNeedFor(c.order, c.level)};
    OperaUI* dialog = open(OPERA_LEVEL_UP, EQUIP_PLANE, 1);
    // The last case's item is above the player's level from the start, so its first press is
    // skipped and the press further down is already the refused one.
    const bool takes = c.after[0] > c.level;
    if (takes) press("expBall_3");
    EXPECT_EQ(progress(item(EQUIP_PLANE, 1)), c.after);
    if (takes && !c.closes) {
      EXPECT_EQ(progress(dialog->getShown()), c.after);
    }
    EXPECT_EQ(std::count(reports.begin(), reports.end(), Report{MSG_CLOSED, 0}), c.closes ? 1 : 0);
    // Reaching the stage's last level closes the dialog, so it has to be opened again before the
    // second press.
    if (c.closes) {
      step(kSettleFrames);
      open(OPERA_LEVEL_UP, EQUIP_PLANE, 1);
    }
    press("expBall_3");
    EXPECT_EQ(balls(3), takes ? 4 : 5);
    EXPECT_EQ(recorded(KIND_EQUIP_LEVEL + EQUIP_PLANE), takes ? 1 : 0);
    EXPECT_EQ(progress(item(EQUIP_PLANE, 1)), c.after);
    EXPECT_EQ(tips().back(), c.secondTip);
  }
}

// The preview counts 100 a level from the record as last shown, and lets the item go one level
// past the player's: from level 0 with the player at level 1, 50 + 200 experience.
TEST_F(ExpBallTest, ThePreviewLetsTheItemGoOneLevelPastThePlayersAt100ALevel) {
  struct Case {
    const char* what;
    int playerLevel, order, level, exp, amount, accepted;
  };
  for (const Case& c : {Case{"at the player's level", 1, 0, 0, 0, 50, 5}, Case{"above it", 0, 0, 1, 0, 50, 0},
                        Case{"one ball ends the preview", 0, 0, 0, 0, 1000, 1},
                        Case{"the stage's last level", 50, 1, 19, 0, 1000, 3},
                        Case{"a full bar at the last level", 50, 0, 9, 500, 50, 0}}) {
    SCOPED_TRACE(c.what);
    startOver(SCENE_MAIN);
    db().getUser().level = c.playerLevel;
    item(EQUIP_ARMOR, 2) = {1, c.level, 0, c.order, c.exp, UD_Equip::expNeedFor(c.order, c.level)};
    OperaUI* dialog = open(OPERA_LEVEL_UP, EQUIP_ARMOR, 2);
    // The bound of 20 ends the loop even if the preview refuses nothing, so that shows as a wrong
    // count and not as a hang.
    int accepted = 0;
    while (accepted < 20 && dialog->onAddTempExp(c.amount)) ++accepted;
    EXPECT_EQ(accepted, c.accepted);
    // A refusal because of the player's level gives a tip; the cases with a level 50 player stop
    // at the stage's last level, without one.
    EXPECT_EQ(tips().empty(), c.playerLevel == 50);
  }
}

TEST_F(ExpBallTest, WithNoBallLeftNothingIsUsedOrCounted) {
  db().getMaterial(MATERIAL_EXP_BALL, 1).count = 0;
  open(OPERA_LEVEL_UP, EQUIP_PLANE, 0);
  const long sounds = plays(SOUND_EXP_BALL);
  press("expBall_1");
  EXPECT_EQ(tips(), Names{commonText(7)});
  EXPECT_EQ(plays(SOUND_EXP_BALL) - sounds, 1);
  EXPECT_EQ(recorded(KIND_EQUIP_LEVEL + EQUIP_PLANE), 0);
  EXPECT_EQ(item(EQUIP_PLANE, 0).exp, 0);
}

}  // namespace
