/*
 * Checks the flight arithmetic of a single entity by calling it directly, without a stage or frame
 * loop. With action type 0, onRun first applies the acceleration and the turn, then returns the
 * distance to fly as a vector; with action type 1 it returns zero and leaves speed and clock
 * alone. A timed acceleration adds up its elapsed time across calls, so the expected speeds depend
 * on how many steps went before. When the time is up, accelerationEndCallback gets the duration
 * and acceleration that ended and may set new ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/OrvoRef.h"
#include "support/LoggedTest.h"

namespace {

using namespace orvo;

constexpr float kStep = 0.01666f;

// The empty onUpdate leaves the flight to the tests, which call onRun and countMove themselves.
struct Flyer : OrvoRef {
  void onUpdate(float) override {}
};

TEST(OrvoRefTest, FreeFlightAddsAccelerationPerStepAndFliesAlongTheHeading) {
  struct Case {
    float angle, v, a;
    engine::Vec2 step;
  };
  // First row: 800 + 30 = 830, times 0.01666 is about 13.83 down. The 30 is added whole in each
  // step, not multiplied by the step's seconds.
  const Case cases[] = {
      {270, 800, 30, {0, -830 * kStep}},  // speed raised first, then flown
      {90, 600, 0, {0, 600 * kStep}},
      {0, 100, 0, {100 * kStep, 0}},
      {180, 100, 0, {-100 * kStep, 0}},
  };
  for (const Case& c : cases) {
    Flyer flyer;
    flyer.setActionType(0);
    flyer.setAngle(c.angle);
    flyer.setV(c.v);
    flyer.setA(c.a);
    EXPECT_AT(flyer.onRun(kStep), c.step.x, c.step.y) << c.angle;
  }
  // The turn comes before the flight: 350 + 20 = 370, so the step uses the cosine and sine of 10
  // degrees.
  Flyer spinning;
  spinning.setActionType(0);
  spinning.setAngle(350);
  spinning.setAngleA(20);
  spinning.setV(60);
  EXPECT_AT(spinning.onRun(1), 60 * 0.9848078f, 60 * 0.1736482f);  // 370 degrees, never folded
  EXPECT_FLOAT_EQ(spinning.getAngle(), 370);
}

TEST(OrvoRefTest, AnActionMovesTheEntityAndTheAccelerationWaits) {
  Flyer flyer;
  flyer.setActionType(1);
  flyer.setV(1e6f);
  flyer.setA(1e3f);
  flyer.setAtime(0.05f);
  EXPECT_AT(flyer.onRun(kStep), 0, 0);
  EXPECT_EQ(flyer.getAtimeRec(), 0);
  EXPECT_EQ(flyer.getV(), 1e6f);
  // countMove flies whatever the action type.
  EXPECT_GT(flyer.countMove(kStep).distance, 0);
}

TEST(OrvoRefTest, ATimedAccelerationEndsBeforeTheStepItRunsOutIn) {
  Flyer flyer;
  flyer.setActionType(0);
  flyer.setAtime(0.05f);
  flyer.setA(10);
  std::vector<std::pair<float, float>> ended;
  // The callback gets the values as they were set, although getAtime is 0 once the acceleration
  // has ended.
  flyer.accelerationEndCallback = [&](float duration, float acceleration) {
    ended.emplace_back(duration, acceleration);
    return true;
  };
  std::vector<float> speeds;
  for (int step = 0; step < 5; ++step) {
    flyer.onRun(kStep);
    speeds.push_back(flyer.getV());
  }
  // Elapsed 0.04998 is still short of 0.05: three raises, none in the fourth step.
  EXPECT_EQ(speeds, (std::vector<float>{10, 20, 30, 30, 30}));
  EXPECT_EQ(ended, (std::vector<std::pair<float, float>>{{0.05f, 10.f}}));
  EXPECT_EQ(flyer.getAtime(), 0);
}

TEST(OrvoRefTest, AnUntimedAccelerationNeverEnds) {
  Flyer flyer;
  flyer.setActionType(0);
  flyer.setA(2);
  // No time is set, so the acceleration stays on: 100 steps of 2 make 200.
  for (int step = 0; step < 100; ++step) flyer.onRun(kStep);
  EXPECT_EQ(flyer.getV(), 200);
}

TEST(OrvoRefTest, AnAccelerationCallbackMayReArmItselfAndTakesEffectAtOnce) {
  Flyer flyer;
  flyer.setActionType(0);
  flyer.setAtime(0.03f);
  flyer.setA(10);
  int calls = 0;
  // Speeds up, then slows down for as long, then stops re-arming.
  std::function<bool(float, float)> rearm = [&](float, float acceleration) {
    if (++calls < 3) {
      flyer.setAtime(0.03f);
      flyer.setA(-acceleration);
      // Assigning destroys what the member held, so the call in progress must not depend on the
      // member staying unchanged until it returns.
      flyer.accelerationEndCallback = rearm;  // replaces the running callable
    }
    return true;
  };
  flyer.accelerationEndCallback = rearm;
  std::vector<float> speeds;
  // The second step passes the limit, as 2 * 0.01666 = 0.03332 exceeds 0.03. It ends the +10 and
  // already applies -10, so the speed goes from 10 to 0; step 3 makes it -10, and step 4 turns
  // again. The third call comes in step 6 and sets nothing, so the speed stays at 10.
  for (int step = 0; step < 8; ++step) {
    flyer.onRun(kStep);
    speeds.push_back(flyer.getV());
  }
  // The slow-down already counts in the step the speed-up ended in.
  EXPECT_EQ(speeds, (std::vector<float>{10, 0, -10, 0, 10, 10, 10, 10}));
  EXPECT_EQ(calls, 3);
}

TEST(OrvoRefTest, ResetKeepsKindSideAndSubKind) {
  Flyer flyer;
  flyer.setClassType(CLASS_BULLET);
  flyer.setGroup(GROUP_HERO);
  flyer.setType(1);
  flyer.setState(STATE_ACTIVE);
  flyer.setActionType(0);
  flyer.setV(50);
  flyer.setResType(2);
  flyer.accelerationEndCallback = [](float, float) { return true; };
  flyer.onReset(7);
  EXPECT_EQ(flyer.getID(), 7);
  EXPECT_EQ(flyer.getState(), STATE_RESET);
  EXPECT_EQ(flyer.getActionType(), -1);
  EXPECT_EQ(flyer.getResType(), -1);
  EXPECT_EQ(flyer.getV(), 0);
  EXPECT_FALSE(flyer.accelerationEndCallback);
  EXPECT_EQ(flyer.getClassType(), CLASS_BULLET);
  EXPECT_EQ(flyer.getGroup(), GROUP_HERO);
  EXPECT_EQ(flyer.getType(), 1);
  // Both conversions are 90 minus the argument: 90 - 270 = -180, and back 90 - (-180) = 270.
  EXPECT_EQ(OrvoRef::angleToRotate(90), 0);
  EXPECT_EQ(OrvoRef::angleToRotate(270), -180);
  EXPECT_EQ(OrvoRef::rotateToAngle(-180), 270);
}

}  // namespace
