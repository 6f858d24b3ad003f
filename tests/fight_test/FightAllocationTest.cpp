#include <gtest/gtest.h>

#include "fight/BattleFight.h"
#include "support/TestPaths.h"

namespace {

// Once warm, a busy battle's step takes everything it makes (shots, enemies, pickups, their
// pictures, bodies, skeletons, effects and actions) from what earlier steps let go of: the heap
// is not asked, neither by the step nor by the further waves sending their enemies. Warm means
// played long enough that the fight no longer grows: a new peak of things alive at once still
// takes memory, a quarter more than it needs, so that the peaks to come find it ready. The
// stretch from step 9600 on, where it is measured, makes none at any of these loads; a later new
// peak can still make a few. ORVO_ALLOC_TRACE=1 shows where from.
class FightAllocation : public testing::TestWithParam<int> {};

TEST_P(FightAllocation, AWarmBattleStepAllocatesNothing) {
  constexpr int kWarmUpSteps = 9600;
  const int load = GetParam();
  testsupport::TempDir data;
  host::HostOptions options;
  options.assets = testsupport::assetsDir();
  options.data = data.path();
  options.fresh = true;
  options.seed = 1;
  fight::BattleFight fight(options, load, kWarmUpSteps);
  const int killsBefore = fight.kills();
  uint64_t allocations = 0, sending = 0;
  int shots = 0, busiest = 0, firstAllocating = -1;
  for (int i = 0; i < 600; ++i) {
    const fight::StepFigures step = fight.step();
    allocations += step.allocations;
    sending += step.sendingAllocations;
    if ((step.allocations || step.sendingAllocations) && firstAllocating < 0) firstAllocating = i;
    shots += step.shotsMade;
    busiest = std::max(busiest, fight.entities());
  }
  EXPECT_EQ(allocations, 0u) << "from step " << firstAllocating << " on";
  EXPECT_EQ(sending, 0u) << "from step " << firstAllocating << " on";
  // It was a fight, the busier the higher the load: shots were fired and enemies died.
  EXPECT_GT(shots, 600 * load);
  EXPECT_GT(fight.kills(), killsBefore);
  EXPECT_GT(busiest, 100 * load);
}

INSTANTIATE_TEST_SUITE_P(Loads, FightAllocation, testing::Values(1, 2, 4),
                         [](const testing::TestParamInfo<int>& info) {
                           return "x" + std::to_string(info.param);
                         });

}  // namespace
