/*
 * Checks the task list: what its rows show, what a claim pays, and which reports its ways out
 * send. openTasks() puts the list on the menu, records its reports and finds the shown screen
 * again; the row helpers work on that pointer. The tests change tasks and tutorials directly in
 * the database, before opening the list when the row texts matter.
 */
#include "RewardScreens.h"
#include "engine/ui/LoadingBar.h"
#include "screens/meta/AwardRows.h"
#include "screens/meta/MaterialInfoUI.h"
#include "screens/meta/TaskUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;
using Reports = std::vector<std::pair<int, int>>;

class TaskTest : public testsupport::RewardScreens {
 protected:
  // On the menu, with the reports it sends kept here.
  void openTasks() {
    menu().pushUI(TaskUI::create(), [this](int a, int b) { reports.emplace_back(a, b); });
    step(kSettleFrames);
    screen = shown<TaskUI>();
  }
  ui::ListView& list() const { return *descendantNamed<ui::ListView>(screen, "ListView"); }
  // Rows are found by tag, and the tag equals the task's index.
  Node* panel(int i) const { return descendantNamed(AwardRows::rowNode(list().getChildByTag(i)), "Panel"); }
  void tapButton(int i) {
    // A row outside the visible part of the list cannot be tapped, so it is scrolled into view
    // first.
    list().jumpToItem(i);
    tapOn(childNamed(panel(i), "btn"));
  }

  // Not owned, and valid only while the list is open. After it has closed, openTasks() must run
  // again before the helpers are used.
  TaskUI* screen = nullptr;
  Reports reports;
};

TEST_F(TaskTest, RowsShowTheirTextProgressAndButton) {
  db().updateAchievementRecord(KIND_LEVEL_WON, 1);
  // A target of zero must neither break the percentage nor count as reached: the row shows 0/0, an
  // empty bar and "Go".
  db().getTask(2).target = 0;
  db().getTask(4).kind = KIND_CAMPAIGN_LEVEL;
  db().getTask(4).target = 3;
  openTasks();
  ASSERT_EQ(list().getItemCount(), 11);
  struct Row {
    const char* name;
    const char* info;
    float bar;
    const char* button;
  };
  // A claimable row hides its progress text and fills the bar. Otherwise the percentage is cut to
  // a whole number: 1 of 3 gives 33.
  const Row rows[] = {{"Log in", "<hidden>", 100, "Claim"},
                      {"Win 3 battles", "1/3", 33, "Go"},
                      {"Fly 0 endless runs", "0/0", 0, "Go"},
                      {"Gem wishes: 1", "0/1", 0, "Go"},
                      {"Clear planet Cinder", "0/3", 0, "Go"},
                      {"Spend 50 gems", "0/50", 0, "Go"},
                      {"Upgrade planes 2 times", "0/2", 0, "Go"},
                      {"Upgrade wingmen 2 times", "0/2", 0, "Go"},
                      {"Score 3000 in endless mode", "0/3000", 0, "Go"},
                      {"Upgrade armor 2 times", "0/2", 0, "Go"},
                      {"Finish all tasks", "1/10", 10, "Go"}};
  for (int i = 0; i < 11; ++i) {
    const auto* info = descendantNamed<ui::TextBase>(panel(i), "info");
    EXPECT_EQ(textIn(panel(i), "name"), rows[i].name) << i;
    EXPECT_EQ(info->isVisible() ? info->getString() : "<hidden>", rows[i].info) << i;
    EXPECT_EQ(descendantNamed<ui::LoadingBar>(panel(i), "bar")->getPercent(), rows[i].bar) << i;
    EXPECT_EQ(textIn(childNamed(panel(i), "btn"), "text"), rows[i].button) << i;
    EXPECT_EQ(pictureOf(panel(i)) == "taskUI(5).png", i % 2 == 0) << i;
  }
}

TEST_F(TaskTest, AClaimPaysOnceReportsAndShowsItsDialogUnlessATutorialWaits) {
  openTasks();
  tapButton(0);
  step(kSettleFrames);
  EXPECT_EQ(dialogAwards(), Names({"material7_(1).png x300", "material7_(4).png x20"}));
  // The claim reports at once, while its dialog is still open; confirming the dialog reports a
  // second time.
  EXPECT_EQ(reports, (Reports{{MSG_CLOSED, 0}}));
  EXPECT_EQ(stored("task_0"), "0|92|5|1|1");
  EXPECT_EQ(textIn(childNamed(panel(0), "btn"), "text"), "Claimed");
  press("ConfirmBtn");
  EXPECT_EQ(reports, Reports({{MSG_CLOSED, 0}, {MSG_CLOSED, 0}}));
  // A second tap on the claimed row must leave everything as it was: 1000 + 300 gold, 20
  // experience and two reports.
  tapButton(0);
  step(kSettleFrames);
  EXPECT_EQ(db().getGold(), 1300);
  EXPECT_EQ(db().getUser().exp, 20);
  EXPECT_EQ(reports.size(), 2u);

  // While a tutorial waits to start, the awards come without a dialog.
  db().getTask(1).state = TASK_CLAIMABLE;
  db().getGuide(TUTORIAL_SUPPLY).state = TUTORIAL_DUE;
  tapButton(1);
  step(kSettleFrames);
  EXPECT_EQ(shown<DialogUI>(), nullptr);
  // 1300 + 600 gold. Without a dialog to confirm, the claim adds one report, not two.
  EXPECT_EQ(db().getGold(), 1900);
  EXPECT_EQ(reports.size(), 3u);
}

TEST_F(TaskTest, GoAndExitCloseTheListWithTheirReports) {
  openTasks();
  press("ExitBtn");
  EXPECT_EQ(reports, (Reports{{MSG_DATA_CHANGED, 0}}));
  EXPECT_EQ(shown<TaskUI>(), nullptr);

  reports.clear();
  openTasks();
  tapButton(2);  // an endless run
  // The report is sent with the tap; the list is gone only after the frames that follow.
  EXPECT_EQ(reports, (Reports{{MSG_GO_TO, UI_ENDLESS_ITEMS}}));
  step(kSettleFrames);
  EXPECT_EQ(shown<TaskUI>(), nullptr);
}

TEST_F(TaskTest, AnAwardsIconShowsWhatTheAwardIs) {
  openTasks();
  list().jumpToItem(1);
  tapOn(descendantNamed(childNamed(panel(1), "award_0"), "Icon"));
  step(kSettleFrames);
  const auto* info = shown<MaterialInfoUI>();
  // The checks below use the pointer, so the test has to stop here if no screen came up.
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->getMode(), INFO_VIEW);
  EXPECT_EQ(textIn(info, "name"), "Gold");
  press("ConfirmBtn");
  EXPECT_EQ(shown<MaterialInfoUI>(), nullptr);
}

}  // namespace
