/*
 * Checks how reported events move achievements, daily tasks, tutorials and the hangar badge. One
 * call, updateAchievementRecord, feeds the lifetime record of a kind as well as the
 * sub-achievements and daily tasks that count that kind. The last daily task counts the finished
 * ones among the others. Tests write states straight into the records in memory to reach a
 * situation, then ask the database for the outcome.
 */
#include <set>

#include "core/data/GameData.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;
using testsupport::Names;
using ProgressTest = testsupport::MenuTest;

// The order of the reports tells the three rules apart: setting ends at 20, raising keeps the
// highest, 25, and adding gives 45. The final 0 must not wipe a kind that is set. Kind 50 shows
// that a kind without a name here adds.
TEST_F(ProgressTest, KindsSetRaiseOrAdd) {
  // The progress after reports of 25, 20 and 0.
  const std::pair<int, int> cases[] = {{KIND_CAMPAIGN_LEVEL, 20}, {KIND_PLAYER_LEVEL, 20}, {KIND_STARS, 25},
                                       {KIND_ENDLESS_SCORE, 25},  {KIND_LEVEL_WON, 45},    {50, 45}};
  for (const auto& [kind, progress] : cases) {
    for (int n : {25, 20, 0}) db().updateAchievementRecord(kind, n);
    EXPECT_EQ(stored("achievementRecord_" + std::to_string(kind)),
              (UD_Task{0, kind, 2, progress}).toString());
  }
}

TEST_F(ProgressTest, AMainAchievementFollowsItsGroupUntilItIsClaimed) {
  const auto mainState = [] {
    db().updateMainAchievement(1);
    return db().getMainAchievement(1).state;
  };
  EXPECT_FALSE(db().haveNewAchievement());
  db().updateAchievementRecord(KIND_LEVEL_WON, 1);
  // The fields are id, kind, state, progress and target. One win reaches the target of 1, and the
  // same report also moves the next entry of the group.
  EXPECT_EQ(stored("subAchievement_1_0"), "0|2|3|1|1");
  EXPECT_EQ(db().getSubAchievement(1, 1).progress, 1);
  EXPECT_TRUE(db().haveNewAchievement());

  // One claimed entry is not enough; the main achievement is done only when its whole group is
  // claimed.
  db().getSubAchievement(1, 0).state = TASK_CLAIMED;
  EXPECT_EQ(mainState(), TASK_IN_PROGRESS);
  for (UD_Task& sub : db().getSubAchievementVector(1)) sub.state = TASK_CLAIMED;
  EXPECT_EQ(mainState(), TASK_ALL_DONE);
  db().getMainAchievement(1).state = TASK_CLAIMED;
  // Once claimed, the main achievement stays claimed even if an entry of its group changes
  // afterwards.
  db().getSubAchievement(1, 0).state = TASK_CLAIMABLE;
  EXPECT_EQ(mainState(), TASK_CLAIMED);
}

TEST_F(ProgressTest, ThePackHasElevenDailyTasksFromTheLoginToTheOneThatCountsTheOthers) {
  // The events that the game reports, with the five of an item counted by its equipment type.
  std::set<int> reported = {
      KIND_CAMPAIGN_LEVEL, KIND_LEVEL_WON, KIND_ENDLESS_RUN, KIND_ENDLESS_SCORE, KIND_BATTLE_ITEM_USED,
      KIND_GOLD_WISH,      KIND_GEM_WISH,  KIND_GEMS_SPENT,  KIND_STARS,         KIND_PLAYER_LEVEL};
  // Each of these kinds is the first of four consecutive numbers, one per equipment type.
  for (int kind :
       {KIND_EQUIP_UNLOCKED, KIND_EQUIP_LEVEL, KIND_EQUIP_ADVANCE, KIND_EQUIP_STAR, KIND_EQUIP_MAXED})
    for (int type = 0; type < 4; ++type) reported.insert(kind + type);
  const std::vector<UD_Task>& tasks = db().getTasks();
  ASSERT_EQ(tasks.size(), 11u);
  EXPECT_EQ(tasks.front().kind, KIND_DAILY_LOGIN);
  EXPECT_EQ(tasks.front().target, 1);
  EXPECT_EQ(tasks.back().kind, KIND_ALL_TASKS);
  EXPECT_EQ(tasks.back().target, 10);
  std::set<int> kinds;
  for (int i = 0; i < 11; ++i) {
    const UD_Task& task = tasks[i];
    EXPECT_EQ(task.id, i);
    EXPECT_FALSE(task.awards.empty()) << i;
    EXPECT_NE(GameData::getInstance()->getSubAchievementNameVector(task.kind), "NONE") << i;
    // The login and the counting task are left out because their kinds are not among the reported
    // events listed above.
    if (i == 0 || i == 10) continue;
    EXPECT_TRUE(reported.count(task.kind)) << "task " << i << " of kind " << task.kind << " never advances";
    EXPECT_GT(task.target, 0) << i;
    // insert reports false for a kind already seen, which would mean that one event advances two
    // tasks.
    EXPECT_TRUE(kinds.insert(task.kind).second) << "task " << i << " repeats kind " << task.kind;
  }
}

TEST_F(ProgressTest, TheLastTaskCountsTheOthersAndANewDayResetsThemAll) {
  EXPECT_EQ(stored("task_0"), "0|92|3|1|1");
  // A claimed task no longer lights the badge but still counts as finished: the 3 expected in task
  // 10 below are the login, the wins and the gem wish.
  db().getTask(0).state = TASK_CLAIMED;
  EXPECT_FALSE(db().haveCompleteTask());
  db().updateAchievementRecord(KIND_LEVEL_WON, 3);
  db().updateAchievementRecord(KIND_GEM_WISH, 1);
  EXPECT_TRUE(db().haveCompleteTask());
  EXPECT_EQ(stored("task_10"), "10|93|-1|3|10");
  // Each of the others' events, as often as it asks.
  for (int i = 1; i < 10; ++i) {
    const UD_Task& task = db().getTask(i);
    // Tasks finished earlier in the test are skipped. Reporting the full target at once finishes
    // the rest, which brings the last task to 10 of 10.
    if (task.state == TASK_IN_PROGRESS) db().updateAchievementRecord(task.kind, task.target);
    EXPECT_EQ(db().getTask(i).state, TASK_CLAIMABLE) << i;
  }
  EXPECT_EQ(stored("task_10"), "10|93|3|10|10");

  db().setVip(true);
  db().setVipRewarded(true);
  // An hour away stays within the same day, so the progress and the collected VIP reward must
  // survive.
  beAway(kHour);
  EXPECT_FALSE(db().isVipReward());
  EXPECT_EQ(stored("task_1"), "1|2|3|3|3");
  beAway(kDay);
  EXPECT_TRUE(db().isVipReward());
  // The new day clears task 1, while the login is finished again at once and already counts as 1
  // for the last task.
  EXPECT_EQ(stored("task_0") + " " + stored("task_1") + " " + stored("task_10"),
            "0|92|3|1|1 1|2|-1|0|3 10|93|-1|1|10");
}

TEST_F(ProgressTest, TutorialsUnlockOnceWithTheirTipsAndBadges) {
  EXPECT_FALSE(db().haveWish() || db().haveSupply() || db().haveInstitute());
  db().unlockGuide(4);
  EXPECT_EQ(textOf("Info"), "The supply shop is open!");
  db().unlockGuide(9);
  EXPECT_EQ(host::screenNames(), Names({"MainUI", "CommonUI", "TipDialogUI", "TipDialogUI"}));
  EXPECT_EQ(stored("guide_4"), "4|1");
  db().unlockInstitute();
  EXPECT_TRUE(db().haveWish() && db().haveSupply() && db().haveInstitute());
  // Opening the institute fills the empty first slot; only the start of the text is compared,
  // since timestamps follow it.
  EXPECT_EQ(stored("box_0").substr(0, 4), "5*0*");

  startOver(SCENE_MAIN);
  // A slot that is already filled keeps its box when the institute opens.
  db().placeBox(2);
  db().unlockInstitute();
  EXPECT_EQ(db().getBox(0).count, 2);
  EXPECT_TRUE(db().isNeedGuide(TUTORIAL_BOX_ROOM));
}

TEST_F(ProgressTest, TheHangarBadgeShowsWhenSomeItemCanBeImproved) {
  struct Case {
    const char* wingman;  // unlock|level|star|order
    int pieces, gold, gems, playerLevel;
    bool badge;
  };
  // Each group puts a passing case next to ones that miss a single condition: 10 pieces to unlock,
  // 750 gold and player level 3 to level up from 2, and 20 pieces with 40 gems to advance. At
  // order 4 no amount of pieces, gold or gems brings the badge.
  const Case cases[] = {
      {"0|0|0|0", 9, 9999, 0, 9, false},     {"0|0|0|0", 10, 0, 0, 0, true},  // unlock
      {"1|2|0|0", 0, 750, 0, 3, true},       {"1|2|0|0", 0, 749, 0, 3, false},
      {"1|2|0|0", 0, 750, 0, 2, false},                                               // level
      {"1|19|0|1", 20, 0, 40, 0, true},      {"1|19|0|1", 19, 99999, 40, 50, false},  // advance
      {"1|0|0|4", 99, 99999, 999, 50, false}};
  // Puts the first plane at its last stage so that it does not light the badge itself and the
  // wingman alone decides.
  db().getPlane(0).order = 4;
  for (const Case& c : cases) {
    db().getWingman(3).init(c.wingman);
    db().getMaterial(MATERIAL_WINGMAN, 3).count = c.pieces;
    db().getUser() = {c.playerLevel, 0, 0, 150, c.gold, c.gems};
    EXPECT_EQ(db().haveArsenal(), c.badge) << c.wingman << " case " << &c - cases;
  }
  db().setVip(true);  // locked planes now count as owned
  EXPECT_TRUE(db().haveArsenal());
}

}  // namespace
