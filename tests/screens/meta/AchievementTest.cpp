/*
 * Runs the achievements screen from the recorded progress to the reward dialogs. The tests advance
 * a record or edit database entries, open the screen, tap its rows and compare dialogs, stored
 * strings and balances. The fixture's row helpers work on the screen pointer it holds, so that has
 * to be set before any of them is used. Opening a group inserts a panel into the same list that
 * holds the main rows, which shifts the rows behind it.
 */
#include "RewardScreens.h"
#include "engine/ui/LoadingBar.h"
#include "screens/meta/AchievementUI.h"
#include "screens/meta/AwardRows.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

// The picture by which the award lists below name gems, followed by " x" and the count.
const std::string kGems = "material7_(2).png";

class AchievementTest : public testsupport::RewardScreens {
 protected:
  AchievementUI* openAchievements() {
    screen = open<AchievementUI>(UI_ACHIEVEMENTS);
    EXPECT_NE(screen, nullptr);
    return screen;
  }
  ui::ListView& list() const { return *descendantNamed<ui::ListView>(screen, "ListView"); }
  // Found by tag, since positions shift while a panel is open: with group 2 open, the row of group
  // 3 is item 4.
  Node* mainPanel(int i) const {
    return descendantNamed(AwardRows::rowNode(list().getChildByTag(i)), "Panel");
  }
  Node* mainButton(int i) const { return childNamed(mainPanel(i), "btn"); }
  Node* subRow(int j) const {
    // The panel sits directly below its main row. A group has to be open: with none the index is
    // -1, and this would pick item 0, the first main row.
    Node* panel = list().getItem(screen->getOpenMainIndex() + 1);
    return panel ? panel->getChildByTag(j) : nullptr;
  }
  Node* subButton(int j) const { return descendantNamed(subRow(j), "btn"); }
  // The row is brought into view first, because the tap goes to where the button is on the screen.
  // Meant for a group that is closed, as a tap on an open one closes it.
  void openGroup(int i) {
    list().jumpToItem(i);
    tapOn(mainButton(i));
    step(8);  // the panel comes 0.1 s after the tap
  }
  // Closes the newest reward dialog and lets what follows appear.
  void confirm() { press("ConfirmBtn"); }

  // Null until a test opens the screen. The helpers above use it unchecked.
  AchievementUI* screen = nullptr;
};

TEST_F(AchievementTest, RowsComeOneByOneWithTheDotOnClaimableOnesAndClaimAllOnlyWhileSomethingIs) {
  db().updateAchievementRecord(KIND_ENDLESS_RUN, 1);  // the first of group 4
  menu().gotoUI(UI_ACHIEVEMENTS);
  step(7);
  screen = shown<AchievementUI>();
  // Caught while the list is still filling: two rows are there after seven frames, and the others
  // follow while the screen settles.
  EXPECT_EQ(screen->getMainRowCount(), 2);
  step(kSettleFrames);
  ASSERT_EQ(list().getItemCount(), MAIN_ACHIEVEMENT_COUNT);
  EXPECT_NE(mainButton(4)->getChildByName("tip"), nullptr);
  EXPECT_EQ(mainButton(3)->getChildByName("tip"), nullptr);
  EXPECT_EQ(textIn(mainPanel(4), "Point"), "0/3");
  EXPECT_EQ(textIn(mainPanel(4), "name"), "Survivor");
  EXPECT_TRUE(descendantNamed(screen, "GetAllBtn")->isVisible());

  // The claim is written straight into the database, without the screen's own claiming. Group 4 is
  // then brought up to date by hand, and the screen gets a frame to hide the button.
  db().getSubAchievement(4, 0).state = TASK_CLAIMED;
  db().updateMainAchievement(4);
  step();
  EXPECT_FALSE(descendantNamed(screen, "GetAllBtn")->isVisible());
}

TEST_F(AchievementTest, OnePanelAtATimeOpensBelowItsRowAfterATenthOfASecond) {
  openAchievements();
  tapOn(mainButton(4));
  EXPECT_EQ(list().getItemCount(), MAIN_ACHIEVEMENT_COUNT);
  EXPECT_FALSE(dynamic_cast<ui::Widget*>(mainButton(4))->isBright());
  tapOn(mainButton(5));  // ignored while the panel is on its way
  step(6);
  EXPECT_EQ(screen->getOpenMainIndex(), 4);
  ASSERT_EQ(list().getItemCount(), MAIN_ACHIEVEMENT_COUNT + 1);
  EXPECT_EQ(list().getItem(5)->getChildren().size(), 3u);
  // Opening scrolls the list by 220 for each of the four rows before group 4, 880 in all.
  EXPECT_EQ(list().getScrollDistance(), 4 * 220);

  list().jumpToItem(2);  // into view
  tapOn(mainButton(2));
  step(8);
  EXPECT_EQ(screen->getOpenMainIndex(), 2);
  // The button of the group that was open is bright again, so opening group 2 has closed group 4.
  EXPECT_TRUE(dynamic_cast<ui::Widget*>(mainButton(4))->isBright());
  EXPECT_EQ(list().getItem(3)->getChildren().size(), 3u);
  EXPECT_EQ(list().getItem(4), list().getChildByTag(3));

  // A second tap on the same button closes the group, with no wait as there is for opening. The
  // plain row count also proves that no panel of group 4 was left behind.
  tapOn(mainButton(2));
  EXPECT_EQ(screen->getOpenMainIndex(), -1);
  EXPECT_EQ(list().getItemCount(), MAIN_ACHIEVEMENT_COUNT);
}

TEST_F(AchievementTest, SubRowsShowTheirProgressTheirNamesAndTheirButton) {
  db().updateAchievementRecord(KIND_LEVEL_WON, 1);  // group 1: 1, 20 and 100 won levels
  // A goal of 0 must not upset the percentage, which would otherwise divide by zero: the row is to
  // show 1/0 with an empty bar.
  db().getSubAchievement(1, 2).target = 0;
  openAchievements();
  openGroup(1);
  struct Row {
    std::string info, name, button;
    float bar;
  };
  // One won level against each goal: 1 of 1 fills the bar, 1 of 20 is 5 percent.
  const Row rows[] = {{"1/1", "Win 1 battles", "Claim", 100},
                      {"1/20", "Win 20 battles", "Go", 5},
                      {"1/0", "Win 0 battles", "Go", 0}};
  for (int j = 0; j < 3; ++j) {
    const Node* row = subRow(j);
    EXPECT_EQ(textIn(row, "info"), rows[j].info) << j;
    EXPECT_EQ(textIn(row, "name"), rows[j].name) << j;
    EXPECT_EQ(textIn(subButton(j), "text"), rows[j].button) << j;
    EXPECT_EQ(descendantNamed<ui::LoadingBar>(row, "bar")->getPercent(), rows[j].bar) << j;
    // The claimable row hides its progress text, though the text is still set and was read above.
    EXPECT_EQ(descendantNamed(row, "info")->isVisible(), j != 0) << j;
  }
  step(6);  // the rows have slid in
  EXPECT_AT(subRow(2)->getPosition(), 500, 100);

  // The first of a group counts as one step until it is complete.
  openGroup(0);
  EXPECT_EQ(textIn(subRow(0), "info"), "0/1");
  EXPECT_EQ(textIn(subRow(2), "name"), "Clear planet Cinder");
}

TEST_F(AchievementTest, ClaimingTheLastOfAGroupPaysTheMainAwardsInASecondDialog) {
  db().updateAchievementRecord(KIND_GEM_WISH, 25);  // group 6: both of its two
  openAchievements();
  openGroup(6);
  tapOn(subButton(0));
  step(kSettleFrames);
  EXPECT_EQ(dialogAwards(), Names{kGems + " x5"});
  EXPECT_EQ(textIn(subButton(0), "text"), "Claimed");
  // The third field is 5 once a sub-achievement is claimed. In the main achievement it goes 3, 4,
  // 5 through this test: one of two claimed, both claimed with the main awards still due, and
  // paid. Its last two fields are the claimed ones and the total.
  EXPECT_EQ(stored("subAchievement_6_0"), "0|10|5|25|1");
  EXPECT_EQ(stored("mainAchievement_6"), "6|10|3|1|2");
  confirm();
  EXPECT_EQ(shown<DialogUI>(), nullptr);

  tapOn(subButton(1));
  step(kSettleFrames);
  EXPECT_EQ(dialogAwards(), Names{kGems + " x10"});
  EXPECT_EQ(stored("mainAchievement_6"), "6|10|4|2|2");
  confirm();
  // The main awards come only after the dialog of the last sub-achievement is confirmed. Until
  // then the group is stored as complete but unpaid, so a game that ends in between can still pay
  // it later.
  EXPECT_EQ(dialogAwards(), Names({kGems + " x50", "material5_(0).png x1"}));
  EXPECT_EQ(stored("mainAchievement_6"), "6|10|5|2|2");
  EXPECT_TRUE(descendantNamed(mainPanel(6), "get")->isVisible());
  confirm();
  EXPECT_EQ(shown<DialogUI>(), nullptr);
  EXPECT_EQ(db().getGem(), 20 + 5 + 10 + 50);
  EXPECT_EQ(db().getMaterial(MATERIAL_BOX, 0).count, 1);

  tapOn(subButton(1));  // claimed: nothing more
  step(kSettleFrames);
  EXPECT_EQ(shown<DialogUI>(), nullptr);
}

TEST_F(AchievementTest, ClaimAllMergesTheAwardsOfEveryOpenGroupIntoOneDialog) {
  db().updateAchievementRecord(KIND_LEVEL_WON, 20);
  db().updateAchievementRecord(KIND_ENDLESS_RUN, 1);
  // The awards are replaced by known ones of two kinds spread over two groups, so merging shows:
  // gold 100 + 50 makes one entry of 150, and the gems stay 5.
  db().getSubAchievement(1, 0).awards = {{MATERIAL_SPECIAL, SPECIAL_GOLD, 100}};
  db().getSubAchievement(1, 1).awards = {{MATERIAL_SPECIAL, SPECIAL_GEM, 5}};
  db().getSubAchievement(4, 0).awards = {{MATERIAL_SPECIAL, SPECIAL_GOLD, 50}};
  // A paid main achievement keeps its sub-achievements as they are.
  db().updateAchievementRecord(KIND_STARS, 15);
  db().getMainAchievement(2).state = TASK_CLAIMED;
  openAchievements();
  openGroup(1);

  press("GetAllBtn");
  EXPECT_EQ(dialogAwards(), Names({"material7_(1).png x150", kGems + " x5"}));
  EXPECT_EQ(db().getGold(), 1000 + 150);
  EXPECT_EQ(db().getGem(), 20 + 5);
  EXPECT_EQ(textIn(subButton(1), "text"), "Claimed");
  // 20 won levels reach the goals of 1 and 20 but not that of 100, hence two of three.
  EXPECT_EQ(textIn(mainPanel(1), "Point"), "2/3");
  EXPECT_EQ(db().getSubAchievement(2, 0).state, TASK_CLAIMABLE);
  // The button goes although group 2 still has a claimable entry: a paid group does not count for
  // it.
  EXPECT_FALSE(descendantNamed(screen, "GetAllBtn")->isVisible());
}

TEST_F(AchievementTest, AMainAchievementLeftCompleteAndUnpaidIsPaidWhenTheScreenOpens) {
  // The game ended while the dialog of the group's last sub-achievement was showing.
  game.reset();
  // Both sub-achievements are saved as claimed, with 5 in the third field, while the main one
  // stands at 4 with two of two. This is written while no game runs, so that the launch finds it.
  storeBeforehand({{"subAchievement_9_0", "0|19|5|30|5"},
                   {"subAchievement_9_1", "1|19|5|30|30"},
                   {"mainAchievement_9", "9|19|4|2|2"}});
  launchTo(SCENE_MAIN);
  openAchievements();
  step(kSettleFrames);  // the dialog comes once the screen has appeared
  EXPECT_EQ(dialogAwards(), Names({kGems + " x50", "material5_(0).png x1"}));
  EXPECT_EQ(stored("mainAchievement_9"), "9|19|5|2|2");
  // The starting 20 plus the 50 of the main awards. The sub-achievements are not paid a second
  // time.
  EXPECT_EQ(db().getGem(), 70);
  confirm();
  EXPECT_EQ(shown<DialogUI>(), nullptr);
  EXPECT_TRUE(descendantNamed(mainPanel(9), "get")->isVisible());
}

TEST_F(AchievementTest, GoLeadsWhereTheGoalAdvancesAndExitReportsTheClose) {
  // A negative kind is included: it has a destination as well, the hangar.
  const std::pair<int, int> table[] = {
      {0, UI_MAP},           {3, UI_MAP},     {8, UI_MAP},           {13, UI_MAP},
      {14, UI_MAP},          {93, UI_MAP},    {4, UI_ENDLESS_ITEMS}, {5, UI_ENDLESS_ITEMS},
      {7, UI_ENDLESS_ITEMS}, {9, UI_WISH},    {12, UI_WISH},         {6, UI_HANGAR},
      {15, UI_HANGAR},       {92, UI_HANGAR}, {94, UI_HANGAR},       {-1, UI_HANGAR}};
  for (const auto& [kind, id] : table) EXPECT_EQ(AwardRows::goToScreen(kind), id) << kind;

  std::vector<std::pair<int, int>> reports;
  // Pushed here directly and not through openAchievements, so that the test's own callback
  // receives the reports.
  menu().pushUI(AchievementUI::create(), [&](int a, int b) { reports.emplace_back(a, b); });
  step(kSettleFrames);
  press("ExitBtn");
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{MSG_CLOSED, 0}}));
  EXPECT_EQ(shown<AchievementUI>(), nullptr);

  openAchievements();
  openGroup(0);
  // Nothing was recorded for group 0, so its button leads to the goal and claims nothing. The tap
  // leaves the menu for the map scene.
  tapOn(subButton(0));  // in progress
  step(kSwitchFrames);
  EXPECT_EQ(scenes().getSceneID(), SCENE_MAP);
}

}  // namespace
