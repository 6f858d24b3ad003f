/*
 * Exercises the rules that the GameManager singleton keeps for a run: score, win conditions,
 * drops, revives, level progress and the VIP offer. setGameInfo picks the mode and level, later
 * calls feed in kills, stars or draws, and the outcome is read from getters or, for saved data,
 * through stored(). The session outlives each call, so the statements of a test build on one
 * another and their order matters. Forced random values keep the payouts and box rolls fixed.
 */
#include "battle/GameModel.h"
#include "core/data/GameManager.h"
#include "engine/base/Random.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;

struct SessionTest : testsupport::MenuTest {
  static GameManager& session() { return *GameManager::getInstance(); }
  // Reduces the drops to their counts in list order, so a whole payout compares with one vector.
  static std::vector<int> dropCounts() {
    std::vector<int> counts;
    for (const UD_Material& drop : session().getDrops()) counts.push_back(drop.count);
    return counts;
  }
};

TEST_F(SessionTest, FightCapacityGrowsByTheFormulaAndNeverWraps) {
  // Growth stops at INT_MAX: level 99 still gives 46080000, while 149 and everything tried above
  // it give the cap instead of an overflowed value.
  const std::pair<int, int> cases[] = {{0, 150},       {9, 2250},      {10, 4400},     {19, 12000},
                                       {99, 46080000}, {149, INT_MAX}, {320, INT_MAX}, {INT_MAX, INT_MAX}};
  for (const auto& [level, fc] : cases) {
    EXPECT_EQ(session().countFC(level), fc) << level;
    // getFC takes no level and returns what countFC has just worked out, so it has to be read
    // after it.
    EXPECT_EQ(session().getFC(), fc);
  }
}

TEST_F(SessionTest, EachModeSetsUpItsOwnWay) {
  // The score is planted before each set-up to see whether it survives: campaign and tutorial
  // clear it, endless at level 3 keeps the 5.
  session().addScore(5);
  session().setGameInfo(MODE_CAMPAIGN, 12);
  EXPECT_EQ(session().getScore(), 0);
  EXPECT_EQ(session().getWinRate(WIN_KILL_RATE), 63);
  EXPECT_EQ(dropCounts(), (std::vector{700, 1100, 22, 5, 4}));

  // An increase of 0.5 takes the rate from 60 to 90, which is 60 * 1.5, and resetGame takes it
  // back to 60.
  session().updateRandomPropRate(0.5f);
  EXPECT_EQ(session().getRandomPropRate(3), 90);
  session().resetGame();
  EXPECT_EQ(session().getRandomPropRate(3), 60);
  session().addScore(5);
  session().setGameInfo(MODE_ENDLESS, 3);
  EXPECT_EQ(session().getScore(), 5);  // the next round of the same run
  session().setGameInfo(MODE_TUTORIAL, 1);
  EXPECT_EQ(session().getScore(), 0);
  EXPECT_TRUE(session().getDrops().empty());
  EXPECT_EQ(session().unLockNextLevel(3), -1);
}

TEST_F(SessionTest, StarsAndRevivesHaveTheirConditions) {
  // Fixes the plane's HP at 50 %, so the HP condition can be judged without playing a battle.
  struct Wounded : GameModel {
    int getPlaneHPRate() const override { return 50; }
  };
  session().setGameInfo(MODE_CAMPAIGN, 0);  // 60 % kills, 50 % HP
  EXPECT_FALSE(session().completeWin(WIN_KILL_RATE));
  // 119 of 200 kills are 59.5 % and fall short; the 120th makes exactly 60 % and wins, so the
  // limit itself counts as reached.
  session().recordEmitEnemy(200);
  session().recordKillEnemy(119);
  EXPECT_FALSE(session().completeWin(WIN_KILL_RATE));
  session().recordKillEnemy(1);
  EXPECT_TRUE(session().completeWin(WIN_KILL_RATE));
  session().setGameModel(GameModel::create<Wounded>(0));
  EXPECT_TRUE(session().completeWin(WIN_HP_RATE));
  // With the rate at 51 the model's 50 no longer wins, although it did at the level's own 50.
  session().setHpRate(51);
  EXPECT_FALSE(session().completeWin(WIN_HP_RATE));

  EXPECT_TRUE(session().canRevive());
  // Spending 11 gems rules out the ordinary revive but leaves the free one, which goes once a
  // revive has been counted.
  db().useGem(11);
  EXPECT_TRUE(!session().canRevive() && session().canFreeRevive());
  session().setReviveNum(1);
  EXPECT_FALSE(session().canFreeRevive());
}

TEST_F(SessionTest, OnlyTheFirstThreeStarWinPaysTheFullDrop) {
  struct Win {
    int stars, result, starSum;
    const char* record;
    std::vector<int> paid;
  };
  const std::vector<int> reduced = {100, 500, 5, 1, 3}, full = {100, 500, 20, 5, 4};
  // The rows share one save and must stay in this order. One star after two leaves the record at
  // 1|2, the first three-star win pays in full, and repeating it pays the reduced drop again.
  for (const Win& win : {Win{2, 1, 2, "1|2", reduced},
                         {1, 0, 2, "1|2", reduced},
                         {3, 0, 3, "3|3", full},
                         {3, 0, 3, "3|3", reduced}}) {
    session().setGameInfo(MODE_CAMPAIGN, 0);
    EXPECT_EQ(session().unLockNextLevel(win.stars), win.result);
    // Forced anew in each round, before the payout that draws on it.
    engine::Random::getInstance().force({3});
    session().getCommonDropMatrials();
    EXPECT_EQ(dropCounts(), win.paid);
    EXPECT_EQ(stored("commonLevel_0"), win.record);
    EXPECT_EQ(db().getStarSum(), win.starSum);
  }
  EXPECT_EQ(stored("commonLevel_1"), "1|0");
  EXPECT_EQ(db().getCurCommonLevel(), 1);
  // The 8 is the sum of the fourth counts paid above: 1 + 1 + 5 + 1.
  EXPECT_EQ(stored("material_0_0"), "0|0|8|-1");
  EXPECT_EQ(stored("achievementRecord_13"), "0|13|2|3|0");
  // Level 99 is the last one, so there is nothing to unlock and the result is -1.
  session().setGameInfo(MODE_CAMPAIGN, 99);
  EXPECT_EQ(session().unLockNextLevel(1), -1);
}

TEST_F(SessionTest, TheNextPlanetNeedsItsStars) {
  struct Case {
    int level, stars;
    bool open;
    int levelAfter;
  };
  // The level moves on even when the answer is false: from 9 with 27 stars it becomes 10, yet 28
  // stars are needed for true. Only the last level, 99, stays where it is.
  for (const Case& c : {Case{8, 0, true, 9},
                        {9, 27, false, 10},
                        {9, 28, true, 10},
                        {89, 267, false, 90},
                        {99, 300, false, 99}}) {
    db().setStarSum(c.stars);
    session().setGameInfo(MODE_CAMPAIGN, c.level);
    EXPECT_EQ(session().gotoNextLevel(), c.open) << c.level;
    EXPECT_EQ(session().getLevel(), c.levelAfter);
  }
}

TEST_F(SessionTest, EndlessRunsRollBoxesByLevelAndPayTheirDropsOnce) {
  // Before any mode has been set up a roll gives -1.
  EXPECT_EQ(session().randomBox(), -1);
  session().setGameInfo(MODE_ENDLESS, 30);
  engine::Random::getInstance().force({23, 22, 8, 7, 100});
  for (int slot : {0, 1, 2, 0, -1}) EXPECT_EQ(session().randomBox(), slot);
  EXPECT_EQ(std::vector({session().getBox(0), session().getBox(1), session().getBox(2)}),
            (std::vector{1, 2, 1}));
  // Called twice on purpose: the stored count must be that of a single payout.
  session().getDropMatrials();
  session().getDropMatrials();
  EXPECT_EQ(stored("material_5_1"), "5|1|2|-1");
}

TEST_F(SessionTest, TheVipOfferShowsOnceARunFromTheSecondDay) {
  EXPECT_FALSE(session().needShowVip());
  beAway(kDay);
  EXPECT_TRUE(session().needShowVip());
  // A reset alone does not bring the offer back on the same day.
  session().resetGame();
  EXPECT_FALSE(session().needShowVip());
}

}  // namespace
