#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BenchGame.h"
#include "fight/BattleFight.h"

namespace {

double microseconds(std::chrono::nanoseconds d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// The share-th of the sorted figures.
double at(const std::vector<double>& sorted, double share) {
  return sorted.empty() ? 0 : sorted[static_cast<size_t>(share * double(sorted.size() - 1))];
}

// The battle scene's whole fixed step (waves, the model's step, the world's step with its
// contacts, the state hash) in a fight at the argument's load: ten wave schedulers a load.
// Wall and thread CPU time of a step (median, 99th percentile, largest), heap allocations per
// step once warm (from step 6000 on; apart, those of the further waves sending their enemies
// outside the step), and per 1000 steps the kills, with the shots made, the contacts touching
// and the entities alive per step (and of them the enemies, shots and pickups), and the median
// CPU time of a step per entity. The fight is seeded, so that every run plays the same course
// and two builds' runs compare.
void BattleFixedStep(benchmark::State& state) {
  host::HostOptions options = bench::newPlayer();
  options.seed = 1;
  fight::BattleFight fight(options, static_cast<int>(state.range(0)));
  std::vector<double> wall, cpu;
  wall.reserve(1 << 16);
  cpu.reserve(1 << 16);
  uint64_t allocations = 0, sending = 0, shots = 0, contacts = 0, entities = 0, enemies = 0, pickups = 0,
           flying = 0;
  const int killsBefore = fight.kills();
  for (auto _ : state) {
    const fight::StepFigures step = fight.step();
    state.SetIterationTime(std::chrono::duration<double>(step.wall).count());
    if (wall.size() < wall.capacity()) {
      wall.push_back(microseconds(step.wall));
      cpu.push_back(microseconds(step.cpu));
    }
    allocations += step.allocations;
    sending += step.sendingAllocations;
    shots += static_cast<uint64_t>(step.shotsMade);
    contacts += static_cast<uint64_t>(step.contacts);
    const fight::BattleFight::Alive alive = fight.alive();
    entities += static_cast<uint64_t>(alive.entities());
    enemies += static_cast<uint64_t>(alive.enemies);
    flying += static_cast<uint64_t>(alive.shots);
    pickups += static_cast<uint64_t>(alive.pickups);
  }
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  const auto steps = static_cast<double>(state.iterations());
  const double perStep = steps > 0 ? 1 / steps : 0;
  state.counters["wall_p50_us"] = at(wall, 0.5);
  state.counters["wall_p99_us"] = at(wall, 0.99);
  state.counters["wall_max_us"] = at(wall, 1);
  state.counters["cpu_p50_us"] = at(cpu, 0.5);
  state.counters["cpu_p99_us"] = at(cpu, 0.99);
  state.counters["cpu_max_us"] = at(cpu, 1);
  state.counters["allocs_per_step"] = static_cast<double>(allocations) * perStep;
  state.counters["wave_allocs_per_step"] = static_cast<double>(sending) * perStep;
  state.counters["kills_per_k"] = (fight.kills() - killsBefore) * 1000 * perStep;
  state.counters["shots_per_step"] = static_cast<double>(shots) * perStep;
  state.counters["contacts_per_step"] = static_cast<double>(contacts) * perStep;
  state.counters["entities"] = static_cast<double>(entities) * perStep;
  state.counters["enemies"] = static_cast<double>(enemies) * perStep;
  state.counters["shots"] = static_cast<double>(flying) * perStep;
  state.counters["pickups"] = static_cast<double>(pickups) * perStep;
  state.counters["ns_per_entity"] =
      entities ? at(cpu, 0.5) * 1000 / (static_cast<double>(entities) * perStep) : 0;
}
BENCHMARK(BattleFixedStep)
    ->ArgName("x")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
