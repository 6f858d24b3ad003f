/*
 * Checks what time does to the daily slots, the sign-in, the reward boxes and the shop stock,
 * whether the app is in front, paused or closed. Tests move the clock through the options, beAway
 * or the clock itself and then compare slots and stored text. A new day is found by comparing the
 * clock with the saved time, so it matters when that time is written: once stored, the same
 * midnight must not count again.
 */
#include <set>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "support/GameTest.h"

namespace {

using namespace orvo;

struct DailyTest : testsupport::GameTest {
  // "state/count" of the six daily slots.
  static std::string slots() {
    std::string text;
    for (int i = 0; i < DAILY_SLOT_COUNT; ++i) {
      text += std::to_string(db().getCommon(i).state) + "/" + std::to_string(db().getCommon(i).count) + " ";
    }
    return text;
  }
  static std::string stock() {
    std::string text;
    for (int i = 0; i < SUPPLY_OFFER_COUNT; ++i) text += stored("shopMaterial_" + std::to_string(i)) + " ";
    return text;
  }
};

TEST_F(DailyTest, ClockEventsCountDaysAndResetTheSlots) {
  constexpr int64_t kNewYearsEve = 1798758000;  // 31 December 2026, 23:00
  // The values follow the preparation in the loop: a claimed sign-in, a cooling and a used-up
  // wish, two running timers and a free slot. On a new day the sign-in becomes ready with its
  // count raised from 2 to 3, and the other slots are free with a count of 0.
  const char* untouched = "5/2 26/4 7/3 2/0 2/0 6/0 ";
  const char* reset = "3/3 6/0 6/0 6/0 6/0 6/0 ";
  struct Case {
    const char* what;
    int64_t start, away;
    int days, playDay;
    const char* slots;
    bool restocked;
  };
  // After an hour the timers of 600 seconds are over and the one of 7200 is not; after three hours
  // that one is over too and the stock changes. Five days away raise the play day by one, like a
  // single midnight. A clock set back leaves slots and play day alone.
  const Case cases[] = {
      {"a minute later", kNoon, 60, 0, 1, untouched, false},
      {"short timers over", kNoon, kHour, 0, 1, "5/2 6/4 7/3 2/0 3/0 6/0 ", false},
      {"supply timer over", kNoon, 3 * kHour, 0, 1, "5/2 6/4 7/3 3/0 3/0 6/0 ", true},
      {"just past midnight", kNoon, 12 * kHour, 1, 2, reset, true},
      {"several days", kNoon, 5 * kDay, 5, 2, reset, true},
      {"clock set back", kNoon, -3 * kDay, -3, 1, untouched, false},
      {"an earlier year", kNoon, -400LL * kDay, 0, 1, untouched, false},
      {"new year", kNewYearsEve, 2 * kHour, 2, 2, reset, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    options.clock = c.start;
    startOver(SCENE_MAIN);
    EXPECT_EQ(slots(), "3/0 6/0 6/0 6/0 6/0 6/0 ");  // a first start is a new day
    const int64_t now = db().systemTime();
    db().getCommon(DAILY_SIGN_IN) = {SLOT_PLACED, 2};
    db().getCommon(DAILY_GOLD_WISH) = {SLOT_COOLING, 4, OrvoTimer::running(now, 600)};
    db().getCommon(DAILY_GEM_WISH) = {SLOT_USED_UP, 3};
    db().startCommon(DAILY_SUPPLY, 7200);
    db().startCommon(DAILY_FREE_GOLD, 600);
    const std::string oldStock = stock();

    // This is asked before the absence, because the return stores the new time that days are
    // counted from.
    EXPECT_EQ(db().passedDay(now + c.away), c.days);
    beAway(c.away);
    EXPECT_EQ(slots(), c.slots);
    EXPECT_EQ(stored("playDay"), std::to_string(c.playDay));
    EXPECT_EQ(stored("sysTimer"), std::to_string(now + c.away));
    EXPECT_EQ(stock() != oldStock, c.restocked);
    // A restock starts the 7200 seconds again from the moment of return; otherwise the timer keeps
    // its first end.
    EXPECT_EQ(db().getCommon(DAILY_SUPPLY).timer.end, (c.restocked ? now + c.away : now) + 7200);
  }
}

TEST_F(DailyTest, AMidnightPassedInTheForegroundIsCountedOnceByThePauseAndKeptForARestart) {
  options.clock = kNoon + 12 * kHour - 60;  // 23:59
  startOver(SCENE_MAIN);
  db().getCommon(DAILY_SIGN_IN).state = SLOT_PLACED;  // today's sign-in claimed
  // The claimed states are written out first, so that the reset ones found in the file below can
  // only come from the pause.
  db().saveCommon(DAILY_SIGN_IN);
  db().getTask(1).state = TASK_CLAIMED;
  db().saveTask(1);
  engine::Clock::getInstance().set(kNoon + 12 * kHour + 120);  // 00:02, the app still in front

  // The clock has crossed midnight with no absence, so the pause is what notices the new day, and
  // it must save the reset before the process may be killed.
  game->pause();
  EXPECT_EQ(flushed("playDay"), "2");
  EXPECT_EQ(flushed("common_0").substr(0, 4), "3*1*");
  EXPECT_EQ(flushed("task_1"), "1|2|-1|0|3");
  game->resume();
  // The pause has already counted this midnight, so neither a return nor a restart may raise the
  // play day to 3.
  beAway(60);
  EXPECT_EQ(db().getPlayDay(), 2);
  EXPECT_TRUE(db().haveSevenSign());
  launchToStartPanel();
  EXPECT_EQ(db().getPlayDay(), 2);
  EXPECT_TRUE(db().haveSevenSign());
}

TEST_F(DailyTest, TheSignInDayWrapsAfterTheSeventh) {
  // A claimed slot with count 6, the seventh day, goes back to 0. A ready one moves from 1 to 2,
  // while the free one keeps its 4.
  const std::pair<const char*, int> cases[] = {{"5*6", 0}, {"3*1", 2}, {"6*4", 4}};
  for (const auto& [slot, day] : cases) {
    // The old application goes before the storage is prepared, since it saves its own data when it
    // is deleted.
    game.reset();
    storeBeforehand({{"common_0", slot}, {"sysTimer", std::to_string(kNoon - kDay)}});
    launch();
    EXPECT_TRUE(db().haveSevenSign());
    EXPECT_EQ(db().getCommon(DAILY_SIGN_IN).count, day) << slot;
  }
}

TEST_F(DailyTest, TimersRunOnceAFrameEvenThroughASceneSwitch) {
  launchTo(SCENE_MAIN);
  db().startBox(0, 3);
  db().getCommon(1) = {SLOT_COOLING, 1, OrvoTimer::running(db().systemTime(), 3)};
  db().getCommon(2) = {SLOT_COOLING, 1};  // a stopped timer never ends
  switchTo(SCENE_MAP);
  // Three seconds are 180 frames, and 179 have passed with those of the switch. Timers run twice a
  // frame while two scenes overlap would already be over.
  step(179 - kSwitchFrames);
  EXPECT_EQ(db().getBox(0).state, SLOT_RUNNING);
  EXPECT_EQ(db().getCommon(1).state, SLOT_COOLING);
  step(2);
  EXPECT_EQ(db().getCommon(1).state, SLOT_FREE);
  EXPECT_EQ(db().getCommon(2).state, SLOT_COOLING);
  EXPECT_EQ(flushed("box_0").substr(0, 2), "3*");
}

TEST_F(DailyTest, BoxesFillEmptySlotsReplaceLesserWaitingOnesAndRipenWhileTheAppIsClosed) {
  launchTo(SCENE_MAIN);
  EXPECT_EQ(db().placeBox(0), 0);
  EXPECT_EQ(db().placeBox(0), 1);
  EXPECT_EQ(db().placeBox(1), 2);
  db().startBox(0, 300);
  // The three slots are taken and another box of grade 0 beats none of them, so it is refused.
  EXPECT_EQ(db().placeBox(0), -1);
  EXPECT_EQ(db().findEmptyBox(2), -1);
  // Grade 2 takes slot 1, the waiting box of the lowest grade. Slot 0 holds the same grade but is
  // running and must not be lost.
  EXPECT_EQ(db().placeBox(2), 1);

  const std::string oldStock = stock();
  // The app is closed for 400 seconds, more than the 300 the box needs but still the same day, so
  // the stock stays.
  options.clock = kNoon + 400;
  launchToStartPanel();
  EXPECT_EQ(db().getBox(0).state, SLOT_READY);
  EXPECT_EQ(db().getBox(1).count, 2);
  EXPECT_EQ(stock(), oldStock);
}

TEST_F(DailyTest, AStockIsSevenDistinctPiecesInLotsOfOneTwoOrFive) {
  launchToStartPanel();
  // A lot drawn for each of the 28 pieces, type by type, then seven picks from those left.
  engine::Random::getInstance().force({0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2,  3, 0,  1,  2, 3,  0, 1,
                                       2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 27, 0, 13, 20, 5, 21, 1});
  // Draws 0, 1, 2 and 3 give lots of 1, 2, 5 and 1. A pick counts among the pieces left: 27 takes
  // the last, type 3 piece 6, then 0 takes the first, and 13 then means piece 14 of the full list,
  // type 2 piece 0, with draw 2 and so a lot of 5.
  db().updateShopMaterials();
  EXPECT_EQ(stock(), "3|6|1|-1 0|0|1|-1 2|0|5|-1 3|1|5|-1 0|6|5|-1 3|4|2|-1 0|2|5|-1 ");

  std::set<int> counts;
  for (int draw = 0; draw < 50; ++draw) {
    db().updateShopMaterials();
    std::set<int> pieces;
    for (const UD_Material& offer : db().getShopMaterials()) {
      EXPECT_LE(offer.type, MATERIAL_MISSILE);
      // Piece ids stay below 10, so type and id together give a distinct number, and a repeated
      // piece would leave fewer than seven in the set.
      pieces.insert(offer.type * 10 + offer.id);
      counts.insert(offer.count);
    }
    EXPECT_EQ(pieces.size(), 7u);
  }
  EXPECT_EQ(counts, (std::set{1, 2, 5}));
}

}  // namespace
