#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/effects/SkeletonAnimation.h"
#include "fight/AllocationCounter.h"

namespace {

using namespace engine;

// The pack's boss posed frame after frame (as drawing would) as in its phase change: a looping animation
// mixing into the next on one track, another playing on a second. Allocations are counted per frame once both
// animations have started; posing a frame should make none.
void PoseABoss(benchmark::State& state) {
  host::GameHost game(bench::newPlayer());
  game.step(bench::kLoadFrames);
  RefPtr<SkeletonAnimation> boss(
      SkeletonAnimation::create("spine/boss/boss(0).skel", "spine/boss/boss(0).atlas"));
  boss->setMix("none", "start1", 0.3f);
  boss->setAnimation(0, "none", true);
  boss->setAnimation(1, "shoot1", true);
  boss->update(0.5f);
  boss->setAnimation(0, "start1", true);
  boss->addAnimation(0, "shoot1", true);
  uint64_t mallocs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const uint64_t before = AllocationCounter::mallocs();
    boss->update(1.f / 60);
    benchmark::DoNotOptimize(boss->findBoneTransform("hull"));
    mallocs += AllocationCounter::mallocs() - before;
    ++frames;
  }
  state.SetItemsProcessed(frames);
  state.counters["allocs_per_frame"] = frames ? double(mallocs) / double(frames) : 0;
}
BENCHMARK(PoseABoss)->Unit(benchmark::kMicrosecond);

}  // namespace
