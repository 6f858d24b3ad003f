#include <gtest/gtest.h>

#include "fight/BattleFight.h"
#include "support/TestPaths.h"

namespace {

// Once warm, a busy battle's step takes everything it makes (shots, enemies, pickups, their
// pictures, bodies, skeletons, effects and actions) from what earlier steps let go of: the heap
// is not asked. Warm means played long enough that the fight no longer reaches new peaks: a shot,
// pickup or effect alive at once beyond the most there have been so far is still built new. This
// fight builds about 4000 things in its second stretch of 600 steps, a few dozen a stretch after
// 6000 steps and none in the five stretches from step 26400 on, where it is measured; a later
// new peak can still build some (a few dozen at step 31200). ORVO_ALLOC_TRACE=1 shows where from.
TEST(FightAllocation, AWarmBattleStepAllocatesNothing) {
  constexpr int kWarmUpSteps = 27000;
  testsupport::TempDir data;
  host::HostOptions options;
  options.assets = testsupport::assetsDir();
  options.data = data.path();
  options.fresh = true;
  options.seed = 1;
  fight::BattleFight fight(options, 1, kWarmUpSteps);
  const int killsBefore = fight.kills();
  uint64_t allocations = 0;
  int shots = 0, busiest = 0, firstAllocating = -1;
  for (int i = 0; i < 600; ++i) {
    const fight::StepFigures step = fight.step();
    allocations += step.allocations;
    if (step.allocations && firstAllocating < 0) firstAllocating = i;
    shots += step.shotsMade;
    busiest = std::max(busiest, fight.entities());
  }
  EXPECT_EQ(allocations, 0u) << "from step " << firstAllocating << " on";
  // It was a fight: shots were fired and enemies died.
  EXPECT_GT(shots, 600);
  EXPECT_GT(fight.kills(), killsBefore);
  EXPECT_GT(busiest, 100);
}

}  // namespace
