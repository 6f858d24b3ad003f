/*
 * Checks the seven-day sign-in panel: which day is open, what it pays, and how its claim shows on
 * the main menu. The daily slot holds the state and the index of the current day, and beAway moves
 * the game on by a day. Tests open the panel from the menu, claim with the button or by a tap on
 * the day, then compare the reward dialog, the slot and the player's stock with the table of
 * awards.
 */
#include "RewardScreens.h"
#include "engine/base/Strings.h"
#include "screens/meta/AchievementUI.h"
#include "screens/meta/AwardRows.h"
#include "screens/meta/SevenSignUI.h"
#include "screens/meta/TaskUI.h"

namespace {

using namespace orvo;
using namespace engine;
using testsupport::Names;

// The sample pack's cycle.
const Names kDayAwards[] = {
    {"material7_(1).png x1000"},
    {"material4_(0).png x3"},
    {"material7_(2).png x10"},
    {"material1_(1).png x5"},
    {"material6_(3).png x1"},
    {"material7_(0).png x10"},
    {"material0_(1).png x10", "material0_(1).png x10", "material7_(2).png x30", "material5_(2).png x1"}};

class SevenSignTest : public testsupport::RewardScreens {
 protected:
  SevenSignUI* openSignIn() { return open<SevenSignUI>(UI_SIGN_IN); }
  static Node* day(int i) { return descendantNamed(shown<SevenSignUI>(), format("Day_%d", i)); }
  // Each day's mark: "Received.png", the locked look, or "<hidden>" for today.
  static std::string marks() {
    // One letter a day, from first to last: on the third day of a cycle the string is "RR-LLLL".
    std::string shownMarks;
    for (int i = 0; i < 7; ++i) {
      const std::string mark = pictureOf(childNamed(day(i), "lock"));
      shownMarks += mark == "Received.png" ? 'R' : mark == "signLock.png" ? 'L' : '-';
    }
    return shownMarks;
  }
  static const UD_Common& slot() { return db().getCommon(DAILY_SIGN_IN); }
  void nextDay() { beAway(kDay); }
};

TEST_F(SevenSignTest, SevenDaysPayTheirAwardsOnceEachAndTheCycleStartsOver) {
  const char* shownMarks[] = {"-LLLLLL", "R-LLLLL", "RR-LLLL", "RRR-LLL", "RRRR-LL", "RRRRR-L", "RRRRRR-"};
  for (int today = 0; today < 8; ++today) {
    // The eighth round has today = 7, which gives cycle day 0 again and so tests the restart.
    const int cycleDay = today % 7;
    SevenSignUI* panel = openSignIn();
    EXPECT_EQ(marks(), shownMarks[cycleDay]) << today;
    EXPECT_EQ(panel->getPendingAwards().size(), kDayAwards[cycleDay].size()) << today;
    // Even rounds claim by tapping the day and odd ones with the button, so both ways are covered.
    if (today % 2 == 0) {
      // The first day tries tomorrow's tile, the later even rounds try the first tile, which is
      // already past.
      tapOn(day(cycleDay == 0 ? 1 : 0));  // not today: nothing
      EXPECT_EQ(slot().state, SLOT_READY) << today;
      tapOn(day(cycleDay));
    } else {
      press("GetBtn");
    }
    step(kSettleFrames);
    EXPECT_EQ(dialogAwards(), kDayAwards[cycleDay]) << today;
    EXPECT_EQ(slot().state, SLOT_PLACED) << today;
    EXPECT_EQ(shown<SevenSignUI>(), nullptr) << today;
    press("ConfirmBtn");
    nextDay();
  }
  // The first day is paid twice, in rounds 0 and 7, on top of the 1000 gold at the start. The gems
  // are 20 at the start, 10 from the third day and 30 from the seventh.
  EXPECT_EQ(db().getGold(), 1000 + 2 * 1000);
  EXPECT_EQ(db().getGem(), 20 + 10 + 30);
  // The seventh day lists the same 10 pieces twice, and both entries count.
  EXPECT_EQ(db().getMaterial(MATERIAL_PLANE, 1).count, 20);
  EXPECT_EQ(db().getMaterial(MATERIAL_BOX, 2).count, 1);
}

TEST_F(SevenSignTest, AMissedDayIsPastAndTheNextDayPaysItsOwnAward) {
  nextDay();
  openSignIn();
  EXPECT_EQ(slot().count, 1);
  // A missed day carries the same mark as a received one, but the gold checked below shows it was
  // not paid.
  EXPECT_EQ(marks(), "R-LLLLL");
  press("GetBtn");
  step(kSettleFrames);
  EXPECT_EQ(dialogAwards(), kDayAwards[1]);
  EXPECT_EQ(db().getMaterial(MATERIAL_EXP_BALL, 0).count, 3);
  EXPECT_EQ(db().getGold(), 1000);
}

TEST_F(SevenSignTest, OnceTakenTodayNothingMoreIsPaid) {
  // The seventh day, already claimed: no tile is left open, and the button just closes the panel
  // without a reward.
  db().getCommon(DAILY_SIGN_IN) = {SLOT_PLACED, 6};
  SevenSignUI* panel = openSignIn();
  EXPECT_EQ(marks(), "RRRRRRR");
  EXPECT_TRUE(panel->getPendingAwards().empty());
  tapOn(day(6));
  EXPECT_NE(shown<SevenSignUI>(), nullptr);
  press("GetBtn");
  step(kSettleFrames);
  EXPECT_EQ(shown<SevenSignUI>(), nullptr);
  EXPECT_EQ(shown<DialogUI>(), nullptr);
  EXPECT_EQ(db().getGold(), 1000);
}

TEST_F(SevenSignTest, ADayThatTurnsWhileThePanelIsOpenPaysTheNewDay) {
  openSignIn();
  nextDay();
  press("GetBtn");
  step(kSettleFrames);
  EXPECT_EQ(dialogAwards(), kDayAwards[1]);
  // The first day would have paid 1000 gold, so an unchanged purse shows that the award of the day
  // the panel was opened on is not used.
  EXPECT_EQ(db().getGold(), 1000);
  EXPECT_EQ(slot().count, 1);
}

// The tabs of the main menu show a dot while their screen has something to claim, and lose it
// once the screen has claimed it; the backpack's tab has none.
TEST_F(SevenSignTest, TheMenuTabsDotWhatCanBeClaimed) {
  db().updateAchievementRecord(KIND_STARS, 15);
  // One character a tab, in the order achievements, tasks, sign-in, backpack.
  const auto dots = [] {
    std::string shownDots;
    for (const auto& tab : descendantNamed(&menu(), "Menus")->getChildren())
      shownDots += tab->findByName("TipNode")->isVisible() ? '*' : '.';
    return shownDots;
  };
  // The record was changed directly in the data, so the menu is told by hand before its dots are
  // read.
  menu().onCallback(MSG_DATA_CHANGED, 0);
  EXPECT_EQ(dots(), "***.");

  open<AchievementUI>(UI_ACHIEVEMENTS);
  press("GetAllBtn");
  press("ConfirmBtn");
  EXPECT_EQ(dots(), ".**.");
  press("ExitBtn");

  auto* tasks = open<TaskUI>(UI_TASKS);
  tapOn(descendantNamed(AwardRows::rowNode(descendantNamed<ui::ListView>(tasks, "ListView")->getItem(0)),
                        "btn"));
  // Read before the reward dialog is confirmed: the dot goes with the claim, not with the closing
  // of the dialog.
  EXPECT_EQ(dots(), "..*.");
  step(kSettleFrames);
  press("ConfirmBtn");
  press("ExitBtn");

  openSignIn();
  press("GetBtn");
  EXPECT_EQ(dots(), "....");
}

}  // namespace
