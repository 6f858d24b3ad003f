#include <gtest/gtest.h>

#include "fight/BattleFight.h"
#include "support/TestPaths.h"

namespace {

// Once warm, a busy battle's step takes everything it makes (shots, enemies, pickups, their
// pictures, bodies and actions) from what earlier steps let go of: the heap is not asked.
// Not yet true: the battle keeps reaching new peaks of shots, pickups and effects alive at once,
// and each one past the last peak is made anew (about 7 allocations a step 600 steps in, 0.1 a
// step 6000 steps in).
TEST(FightAllocation, DISABLED_AWarmBattleStepAllocatesNothing) {
  testsupport::TempDir data;
  host::HostOptions options;
  options.assets = testsupport::assetsDir();
  options.data = data.path();
  options.fresh = true;
  options.seed = 1;
  fight::BattleFight fight(options, 1);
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
  EXPECT_EQ(allocations, 0u) << "from step " << firstAllocating
                             << " on (ORVO_ALLOC_TRACE=1 shows where from)";
  // It was a fight: shots were fired and enemies died.
  EXPECT_GT(shots, 600);
  EXPECT_GT(fight.kills(), killsBefore);
  EXPECT_GT(busiest, 100);
}

}  // namespace
