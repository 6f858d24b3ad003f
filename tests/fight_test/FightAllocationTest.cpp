#include <gtest/gtest.h>

#include "fight/BattleFight.h"
#include "support/TestPaths.h"

namespace {

// Once warm, a busy battle's step takes everything it makes (shots, enemies, pickups, their
// pictures, bodies, skeletons, effects and actions) from what earlier steps let go of: the heap
// is not asked. Warm means played long enough that the fight no longer grows: a new peak of
// things alive at once still takes memory, a quarter more than it needs, so that the peaks to
// come find it ready. This fight makes about 1600 allocations in its second stretch of 600 steps
// and a few dozen a stretch after 3000 steps; the stretch from step 9600 on, where it is measured,
// makes none. A later new peak can still make some (about 140 around step 12000).
// ORVO_ALLOC_TRACE=1 shows where from.
TEST(FightAllocation, AWarmBattleStepAllocatesNothing) {
  constexpr int kWarmUpSteps = 9600;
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
