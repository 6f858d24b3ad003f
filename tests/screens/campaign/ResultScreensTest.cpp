/*
 * Tests the victory and defeat screens that the HUD shows once a battle is over. Where the outcome
 * matters, a test starts a player with a known campaign, sets kills, HP and score in the running
 * battle, then ends it and compares the screen with the database, the session and the scene it
 * leads to. The score has been paid by the time the screen is up, so the video tests read the gold
 * after that and look at the difference.
 */
#include <filesystem>

#include "core/app/AdsManager.h"
#include "engine/base/Strings.h"
#include "framework/dialogs/TipDialogUI.h"
#include "screens/campaign/BattleScreensTest.h"
#include "screens/campaign/FailUI.h"
#include "screens/campaign/PauseUI.h"
#include "screens/campaign/SucUI.h"
#include "screens/meta/MaterialInfoUI.h"

namespace {

using namespace orvo;
using namespace engine;

constexpr const char* kStar = "gameUI(13).png";
constexpr const char* kGreyStar = "LevelUI(2).png";

struct ResultScreensTest : testsupport::BattleScreensTest {
  // A new player whose campaign is open up to `furthest`, in the battle of `level`.
  void playWithLevelsOpen(int furthest, int level) {
    // Ending the old game and deleting its data makes each case a new player, whose gold starts at
    // 1000 again.
    game.reset();
    std::filesystem::remove_all(folder / "data");
    std::map<std::string, std::string> levels{{"guide_0", "0|3"}};
    // Each level up to `furthest` is stored as open without stars, so the stars found later come
    // from this battle.
    for (int i = 0; i <= furthest; ++i) levels[format("commonLevel_%d", i)] = "1|0";
    storeBeforehand(levels);
    launchToStartPanel();
    playAnew(MODE_CAMPAIGN, level);
  }
  // The battle's kills, of 10 enemies sent, and the hero's HP left, in percent.
  static void fought(int kills, int hpLeft) {
    // Works on the battle in progress, so it comes after the launch and before the end. With 10
    // sent, 6 kills are 60 %; the HP is a share of the hero's full HP, whatever that is.
    session().recordEmitEnemy(10);
    session().recordKillEnemy(kills);
    hero().setHp(hero().getHpAll() * hpLeft / 100);
  }
  // Each row has an "icon" of its own, so the row is looked up first and then the icon inside it.
  template <typename Screen>
  static Node* rowIcon(const Screen& screen, int row) {
    return descendantNamed(descendantNamed(&screen, format("passInfo_%d", row)), "icon");
  }
  // A missing node counts as not shown, so a button that was taken off and one that was hidden
  // give the same answer.
  static bool shown(const Node* screen, const std::string& name) {
    const Node* node = descendantNamed(screen, name);
    return node && node->isVisible();
  }
  // Each interstitial step, shown or not, adds a free revive.
  static int interstitials() { return AdsManager::getInstance()->getReviveAmount(); }
};

TEST_F(ResultScreensTest, TheVictoryEarnsAStarForEachConditionMetAndRecordsIt) {
  struct Case {
    int kills, hpLeft;
    int stars;
    bool killRow, hpRow;
  };
  // Level 0 asks for 60 % of the kills and 50 % of the HP.
  const Case cases[] = {
      {6, 50, 3, true, true}, {5, 50, 2, false, true}, {6, 49, 2, true, false}, {0, 10, 1, false, false}};
  // Both limits are inclusive: 6 of 10 and exactly 50 % pass, while 5 of 10 and 49 % fail. The win
  // itself gives the first star.
  for (const Case& c : cases) {
    playWithLevelsOpen(0, 0);
    fought(c.kills, c.hpLeft);
    session().setScore(120);
    winToTheVictoryScreen();
    const SucUI* victory = onHud<SucUI>();
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->getStarCount(), c.stars) << c.kills << " " << c.hpLeft;
    EXPECT_EQ(pictureOf(rowIcon(*victory, 0)), kStar);
    EXPECT_EQ(pictureOf(rowIcon(*victory, 1)), c.killRow ? kStar : kGreyStar);
    EXPECT_EQ(pictureOf(rowIcon(*victory, 2)), c.hpRow ? kStar : kGreyStar);
    EXPECT_EQ(textIn(victory, "passInfo_1"), "Destroy 60% of the enemies");
    EXPECT_EQ(textIn(victory, "passInfo_2"), "Keep 50% of your HP");
    // The earned stars have flown in, one after another from the left.
    std::vector<Vec2> flown;
    // The icons of the rows use the same picture but lie deeper, inside their rows, so they are
    // not collected here.
    for (const auto& child : victory->getCenterPanel()->getChildByName("InfoPanel")->getChildren()) {
      if (pictureOf(child.get()) == kStar) flown.push_back(child->getPosition());
    }
    const std::vector<Vec2> places = {{310, 1185}, {540, 1235}, {775, 1185}};
    EXPECT_EQ(flown, std::vector<Vec2>(places.begin(), places.begin() + c.stars));
    EXPECT_TRUE(victory->isShown()) << "the buttons wait for the last star";

    EXPECT_EQ(textIn(victory, "Gold"), "120");
    EXPECT_EQ(db().getUser().gold, 1000 + 120 + 500) << "the score, and the level's gold drop";
    EXPECT_EQ(db().getCommonLevel(0).star, c.stars);
    // The record has also been written out, and not just changed in memory.
    EXPECT_EQ(flushed("commonLevel_0"), db().getCommonLevel(0).toString());
    EXPECT_EQ(db().getCurCommonLevel(), 1);
    EXPECT_EQ(db().getCommonLevel(1).state, LEVEL_OPEN);
  }
}

TEST_F(ResultScreensTest, TheVictoryOffersTheMapOnlyAfterTheFurthestLevelAndTheVideoFromLevelFive) {
  struct Case {
    int furthest, level;
    bool map, video;
  };
  const Case cases[] = {{0, 0, true, false}, {4, 4, true, false}, {5, 2, false, true}, {5, 5, true, true}};
  // The video depends on the furthest level and not on the one played: a replay of level 2 offers
  // it when level 5 is open. The map button needs the level played to be the furthest one, else
  // the retry button takes its place.
  for (const Case& c : cases) {
    playWithLevelsOpen(c.furthest, c.level);
    winToTheVictoryScreen();
    const SucUI* victory = onHud<SucUI>();
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(shown(victory, "MapBtn"), c.map) << c.furthest << " " << c.level;
    EXPECT_EQ(shown(victory, "RetryBtn"), !c.map) << c.furthest << " " << c.level;
    EXPECT_EQ(shown(victory, "VideoBtn"), c.video) << c.furthest << " " << c.level;
  }
}

TEST_F(ResultScreensTest, TheVictorysVideoTriplesTheGoldOnlyWhenWatched) {
  struct Case {
    int result;
    int gold;
    bool buttonStays, tip;
  };
  const Case cases[] = {{java::VIDEO_WATCHED, 300, false, false},
                        {java::VIDEO_CANCELLED, 100, false, true},
                        {java::VIDEO_FAILED, 100, true, true}};
  for (const Case& c : cases) {
    playWithLevelsOpen(5, 5);
    session().setScore(100);
    winToTheVictoryScreen();
    // The screen has paid the 100 already. Watching makes it 300 in all, so the difference is 300
    // - 100 = 200, and 0 for the other two results.
    const int before = db().getUser().gold;
    game->java().reportVideo(c.result);
    press("VideoBtn");
    step(kSecond);
    const SucUI* victory = onHud<SucUI>();
    EXPECT_EQ(db().getUser().gold - before, c.gold - 100) << c.result;
    EXPECT_EQ(textIn(victory, "Gold"), std::to_string(c.gold)) << c.result;
    EXPECT_EQ(shown(victory, "VideoBtn"), c.buttonStays) << c.result;
    EXPECT_EQ(childScreen<TipDialogUI>(*victory) != nullptr, c.tip) << c.result;
  }
}

TEST_F(ResultScreensTest, TheVictorysVideoWatchedAfterTheScreenHasGonePaysTheBattlesScoreAllTheSame) {
  playWithLevelsOpen(5, 5);
  session().setScore(100);
  winToTheVictoryScreen();
  const int before = db().getUser().gold;
  // No answer for now, so the video is still pending when the screen goes.
  game->java().reportVideo(std::nullopt);
  press("VideoBtn");
  onHud<SucUI>()->onIn();  // the waiting box covers its buttons
  step(kSettleFrames);
  ASSERT_EQ(onHud<SucUI>(), nullptr);
  session().setScore(0);  // the session has moved on
  game->java().reportVideo(java::VIDEO_WATCHED);
  step();
  // Two more shares of the 100 that the battle had scored; a payment worked out from the session
  // now would be 0.
  EXPECT_EQ(db().getUser().gold - before, 200);
}

TEST_F(ResultScreensTest, TheVictorysButtonsLeaveAfterAnInterstitial) {
  struct Case {
    const char* button;
    bool endlessTutorialDue;
    int scene, level, interstitials;
  };
  const Case cases[] = {{"MainBtn", false, SCENE_MAIN, -1, 1},
                        {"MapBtn", false, SCENE_BATTLE, 1, 1},
                        {"MainBtn", true, SCENE_MAIN, -1, 1},
                        {"MapBtn", true, SCENE_MAIN, -1, 0},
                        {"RetryBtn", true, SCENE_MAIN, -1, 0}};
  // With the endless tutorial due, the map and retry buttons lead to the main menu without an
  // interstitial. Without it the map button goes on to level 1.
  for (const Case& c : cases) {
    // The retry button is there just for a level behind the furthest, so level 1 has to be open
    // too.
    playWithLevelsOpen(c.button == std::string("RetryBtn") ? 1 : 0, 0);
    if (c.endlessTutorialDue) db().getGuide(TUTORIAL_ENDLESS).state = TUTORIAL_DUE;
    winToTheVictoryScreen();
    const int before = interstitials();
    ASSERT_TRUE(game->tapWidget(c.button));
    step(2);
    if (c.interstitials) {
      EXPECT_FALSE(onHud<SucUI>()->isShown()) << "no second button counts";
    }
    step(kSwitchFrames + 6 * kSecond);
    EXPECT_EQ(interstitials() - before, c.interstitials) << c.button << " " << c.endlessTutorialDue;
    EXPECT_EQ(scenes().getSceneID(), c.scene) << c.button << " " << c.endlessTutorialDue;
    EXPECT_EQ(session().getLevel(), c.level) << c.button << " " << c.endlessTutorialDue;
  }

  // A replay of an older level plays that level again.
  playWithLevelsOpen(3, 1);
  winToTheVictoryScreen();
  press("RetryBtn");
  step(kSwitchFrames + 6 * kSecond);
  EXPECT_EQ(scenes().getSceneID(), SCENE_BATTLE);
  EXPECT_EQ(session().getLevel(), 1);
  EXPECT_EQ(session().getGameMode(), MODE_CAMPAIGN);
}

TEST_F(ResultScreensTest, ANextLevelThatThePackCannotMakeLeadsToTheMainMenuWithADialog) {
  replaceAsset("data/boss/boss(0).tmx", std::nullopt);  // the boss of level 9
  // Winning level 8 makes level 9 the next one, so the map button asks for the battle that cannot
  // be made.
  playWithLevelsOpen(8, 8);
  winToTheVictoryScreen();
  press("MapBtn");
  step(kSwitchFrames + 6 * kSecond);
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAIN);
  EXPECT_NE(find<TipDialogUI>(), nullptr);
  EXPECT_TRUE(tookError("data/boss/boss(0).tmx: missing or unreadable"));
}

TEST_F(ResultScreensTest, TheVictorysDropsOpenTheirMaterialPanel) {
  winToTheVictoryScreen();
  const Node* info = onHud<SucUI>()->getCenterPanel()->getChildByName("InfoPanel");
  std::vector<float> places;
  const Node* lastIcon = nullptr;
  for (const auto& child : info->getChildren()) {
    if (const Node* icon = child->getChildByName("Icon")) {
      places.push_back(child->getPosition().x);
      lastIcon = icon;
    }
  }
  EXPECT_EQ(places.size(), session().getDrops().size());
  EXPECT_EQ(places.front(), 300);
  // The drops stand 170 apart from x 300, so three would be at 300, 470 and 640.
  EXPECT_EQ(places.back(), 300 + 170.f * static_cast<float>(places.size() - 1));
  game->tap(host::GameHost::centerOf(*lastIcon));
  step(kSettleFrames);
  const auto* panel = childScreen<MaterialInfoUI>(*onHud<SucUI>());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getMode(), INFO_VIEW);
  press("ConfirmBtn");
  EXPECT_EQ(childScreen<MaterialInfoUI>(*onHud<SucUI>()), nullptr);
  EXPECT_TRUE(onHud<SucUI>()->isShown());
}

TEST_F(ResultScreensTest, TheDefeatPaysTheScoreAndShowsTheConditionsMetButNeverTheWin) {
  struct Case {
    int kills, hpLeft;
    bool killRow, hpRow;
  };
  const Case cases[] = {{6, 100, true, true}, {2, 100, false, true}, {6, 20, true, false}};
  for (const Case& c : cases) {
    playWithLevelsOpen(0, 0);
    fought(c.kills, c.hpLeft);
    session().setScore(c.kills * 10);
    // Giving up from the pause screen counts as a defeat, even with both conditions met as in the
    // first case.
    press("pauseBtn");
    press("exitBtn");
    const FailUI* defeat = onHud<FailUI>();
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(onHud<PauseUI>(), nullptr);
    EXPECT_EQ(battle().getGameState(), GAME_DEFEAT);
    EXPECT_EQ(pictureOf(rowIcon(*defeat, 0)), kGreyStar);
    EXPECT_EQ(pictureOf(rowIcon(*defeat, 1)), c.killRow ? kStar : kGreyStar) << c.kills;
    EXPECT_EQ(pictureOf(rowIcon(*defeat, 2)), c.hpRow ? kStar : kGreyStar) << c.hpLeft;
    EXPECT_EQ(textIn(defeat, "Gold"), std::to_string(c.kills * 10));
    EXPECT_EQ(db().getUser().gold, 1000 + c.kills * 10);
    EXPECT_EQ(flushed("commonLevel_0"), "1|0") << "no stars";
    EXPECT_EQ(db().getCurCommonLevel(), 0) << "no level opens";
  }
  EXPECT_EQ(javaCalls("jniStatsLevelState").back(), "0,1") << "the lost level, reported";
}

TEST_F(ResultScreensTest, TheDefeatLeadsToAReplayOrThroughTheMainMenuToTheHangar) {
  withGems(0);
  loseTo(GAME_DEFEAT);
  press("ContinueBtn");
  step(kSwitchFrames + 6 * kSecond);
  EXPECT_EQ(scenes().getSceneID(), SCENE_BATTLE);
  EXPECT_EQ(session().getLevel(), 0);
  EXPECT_EQ(session().getGameMode(), MODE_CAMPAIGN);
  // The replay has to be running before it can be lost in its turn.
  playUntilRunning();

  withGems(0);
  loseTo(GAME_DEFEAT);
  const int before = interstitials();
  press("MapBtn");
  // The way leads over two scenes, the main menu and the hangar, so it takes two switches.
  step(2 * kSwitchFrames + 6 * kSecond);
  EXPECT_EQ(interstitials() - before, 1);
  EXPECT_EQ(scenes().getSceneID(), SCENE_HANGAR);
  EXPECT_FALSE(session().getStrengthen()) << "the hangar has taken the request";
}

}  // namespace
