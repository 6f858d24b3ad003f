/*
 * Checks the screen that ends an endless run: it pays the score as gold, updates the records,
 * shows the boxes won, offers a video for more gold and leads on to the next scene. Each test
 * prepares the run first, then endWith() sets the score and the state that brings up the screen.
 * Payment and records happen as it appears, so gold and record values to compare with are mostly
 * read before that call.
 */
#include "core/app/AdsManager.h"
#include "core/app/PlatformManager.h"
#include "engine/base/Strings.h"
#include "framework/dialogs/TipDialogUI.h"
#include "screens/campaign/BattleScreensTest.h"
#include "screens/campaign/EndUI.h"
#include "screens/meta/MaterialInfoUI.h"

namespace {

using namespace orvo;
using namespace engine;

struct EndlessResultTest : testsupport::BattleScreensTest {
  // Replaces the campaign battle that the base class has started.
  EndlessResultTest() { playAnew(MODE_ENDLESS, 4); }

  // The run won these boxes, as the battle's box rolls would have: each in the box room's slots
  // and in the run's drops.
  static void won(const std::vector<int>& kinds) {
    for (int kind : kinds) {
      // A box that finds no place ends the helper before it is added to the drops, so the two
      // never disagree.
      ASSERT_NE(db().placeBox(kind), -1);
      session().addLevelDropMaterial({MATERIAL_BOX, kind, 1});
    }
  }
  // The run is over with that score: the result screen, shown.
  EndUI& endWith(int score) {
    // The score goes in before the state, because the screen that the state brings up shows and
    // pays it.
    session().setScore(score);
    battle().setGameState(GAME_ENDLESS_OVER);
    step(kSettleFrames);
    EndUI* result = onHud<EndUI>();
    EXPECT_NE(result, nullptr);
    return *result;
  }
  static Node* box(const EndUI& result, int kind) { return descendantNamed(&result, format("Box_%d", kind)); }
  static int record(int kind) { return db().getAchievementRecord(kind).progress; }
  void tapOn(const Node* node) {
    game->tap(host::GameHost::centerOf(*node));
    step(kSettleFrames);
  }
};

TEST_F(EndlessResultTest, TheResultPaysTheScoreRecordsTheRunAndShowsTheBoxesWonWithoutPayingThemAgain) {
  const int gold = db().getGold();
  won({0, 2, 2});
  const int runs = record(KIND_ENDLESS_RUN);
  EndUI& result = endWith(25000);
  EXPECT_EQ(textIn(&result, "score"), "25000");
  EXPECT_EQ(textIn(&result, "Gold"), "25000");
  // One gold for each point: a score of 25000 pays 25000.
  EXPECT_EQ(db().getGold(), gold + 25000);
  EXPECT_EQ(record(KIND_ENDLESS_RUN), runs + 1);
  EXPECT_EQ(record(KIND_ENDLESS_SCORE), 25000);

  // From the boxes 0, 2, 2: one of kind 0, none of kind 1, two of kind 2.
  const char* counts[] = {"1", "0", "2"};
  for (int kind = 0; kind < 3; ++kind) {
    EXPECT_EQ(textIn(box(result, kind), "num"), counts[kind]) << kind;
    // The boxes were placed when they were won; a count here would mean that the result screen had
    // paid them a second time.
    EXPECT_EQ(db().getMaterial(MATERIAL_BOX, kind).count, 0) << "the boxes wait in the box room only";
  }
  EXPECT_EQ(stored("box_0"), "5*0*-1|0.0000|0.0000|0.0000");
  EXPECT_EQ(stored("box_2"), "5*2*-1|0.0000|0.0000|0.0000");
  EXPECT_EQ(session().getBox(2), 2) << "the run's drops are kept for the box buttons";

  // A lower score leaves the best one.
  launchToStartPanel();
  playAnew(MODE_ENDLESS, 4);
  // The saved records outlive the relaunch: the best score stays at 25000, while the number of
  // runs rises again.
  endWith(8000);
  EXPECT_EQ(record(KIND_ENDLESS_SCORE), 25000);
  EXPECT_EQ(record(KIND_ENDLESS_RUN), runs + 2);
}

TEST_F(EndlessResultTest, EachBoxOpensItsViewOnlyPanelWithTheCountWonEvenNone) {
  // Kind 1 was won and kind 2 was not, so the loop covers a box with a count and one with none.
  won({1});
  EndUI& result = endWith(10);
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    Node* button = box(result, kind);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.6f);
    // The tap is split into its two events so that the button can be measured while the finger is
    // down: 0.6 at rest, 0.55 pressed.
    game->touch(engine::TouchPhase::Began, host::GameHost::centerOf(*button));
    step();
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.55f);
    game->touch(engine::TouchPhase::Ended, host::GameHost::centerOf(*button));
    step(kSettleFrames);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.6f);
    const auto* panel = childScreen<MaterialInfoUI>(result);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMode(), INFO_VIEW);
    // Names count from one, kinds from zero: kind 1 is "Box 2".
    EXPECT_EQ(textIn(panel, "name"), format("Box %d", kind + 1));
    press("ConfirmBtn");
    EXPECT_EQ(childScreen<MaterialInfoUI>(result), nullptr);
    EXPECT_TRUE(result.isShown());
  }
}

TEST_F(EndlessResultTest, TheVideoIsOfferedFromLevelFiveAndWatchedTriplesTheGoldAnyOtherEndHidesItQuietly) {
  struct Case {
    int furthest, result;
    bool offered;
    // Gold for the whole run with a score of 100: 100 as the screen appears and 200 more for a
    // watched video make 300.
    int gold;
  };
  const Case cases[] = {{4, java::VIDEO_WATCHED, false, 100},
                        {5, java::VIDEO_WATCHED, true, 300},
                        {5, java::VIDEO_CANCELLED, true, 100},
                        {5, java::VIDEO_FAILED, true, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.furthest << " " << c.result);
    // Set before the result appears, as the furthest level decides whether the video button is
    // there.
    db().getUser().curCommonLevel = c.furthest;
    const int before = db().getGold();
    EndUI& result = endWith(100);
    ASSERT_EQ(result.getVideoBtn()->isVisible(), c.offered);
    if (c.offered) {
      // The outcome is laid down before the tap that asks for the video.
      game->java().reportVideo(c.result);
      press("VideoBtn");
      step(60);
      EXPECT_FALSE(result.getVideoBtn()->isVisible());
      // A cancelled or failed video opens no message; the button just goes.
      EXPECT_EQ(childScreen<TipDialogUI>(result), nullptr);
    }
    EXPECT_EQ(textIn(&result, "Gold"), std::to_string(c.gold));
    EXPECT_EQ(textIn(&result, "score"), "100");
    EXPECT_EQ(db().getGold() - before, c.gold);
    launchToStartPanel();
    playAnew(MODE_ENDLESS, 4);
  }
}

TEST_F(EndlessResultTest, TheVideoWatchedAfterTheScreenHasGonePaysTheRunsScoreAllTheSame) {
  db().getUser().curCommonLevel = 5;
  EndUI& result = endWith(100);
  // Read after the screen has paid its 100, so the difference below is the video's share alone: 2
  // * 100.
  const int before = db().getGold();
  // No outcome yet: the video stays open while the screen goes away.
  game->java().reportVideo(std::nullopt);
  press("VideoBtn");
  result.onIn();  // the waiting box covers its buttons
  step(kSettleFrames);
  ASSERT_EQ(onHud<EndUI>(), nullptr);
  session().setScore(0);  // the session has moved on
  game->java().reportVideo(java::VIDEO_WATCHED);
  step();
  // A bonus worked out from the session's score, now 0, would pay nothing; 200 shows that the
  // run's own score was kept.
  EXPECT_EQ(db().getGold() - before, 200);
}

TEST_F(EndlessResultTest, ItLeadsToAnotherRunOrToTheMainMenuAfterAnInterstitial) {
  struct Case {
    const char* button;
    int scene, mode, level;
  };
  // Another run has started its first round, level 4.
  for (const Case& c :
       {Case{"ContinueBtn", SCENE_BATTLE, MODE_ENDLESS, 4}, Case{"MainBtn", SCENE_MAIN, MODE_NONE, -1}}) {
    SCOPED_TRACE(c.button);
    // A box among the drops gives the last check something that must be cleared.
    won({0});
    // Both counters are compared as differences, since they carry on from one case to the next.
    const int tally = PlatformManager::getInstance()->getInterstitialTally();
    endWith(50);
    EXPECT_EQ(PlatformManager::getInstance()->getInterstitialTally() - tally, 2) << "counted as it appears";
    const int free = AdsManager::getInstance()->getReviveAmount();
    // Followed by two frames only, so the screen is caught while it is leaving and can be seen to
    // take no more taps.
    ASSERT_TRUE(game->tapWidget(c.button));
    step(2);
    EXPECT_FALSE(onHud<EndUI>()->isShown()) << "no second button counts";
    step(kSwitchFrames + 6 * kSecond);
    EXPECT_EQ(AdsManager::getInstance()->getReviveAmount() - free, 1) << "one interstitial step";
    EXPECT_EQ(scenes().getSceneID(), c.scene);
    EXPECT_EQ(session().getGameMode(), c.mode);
    EXPECT_EQ(session().getLevel(), c.level);
    EXPECT_EQ(session().getBox(0), 0) << "the next run starts without this one's boxes";
    // The first case ends in a battle and the second in the main menu; a relaunch brings both back
    // to the same start.
    launchToStartPanel();
    playAnew(MODE_ENDLESS, 4);
  }
}

}  // namespace
