/*
 * Times whole-game work on a hosted game with a new player: launch, the definition load, main menu
 * frames and saving. Apart from the launch benchmark, the game is first stepped through its
 * start-up load outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "core/data/GameData.h"
#include "core/data/UserDefaultDB.h"
#include "framework/SceneManager.h"

namespace {

using namespace orvo;

using bench::kLoadFrames;
using bench::newPlayer;

// From launch to the start panel and out again, the first save included.
void FirstStart(benchmark::State& state) {
  // The host is a temporary, so its construction, the 34 frames and its destruction all fall
  // within one iteration.
  for (auto _ : state) host::GameHost(newPlayer()).step(kLoadFrames);
}
BENCHMARK(FirstStart)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start-up load's longest frame.
void LoadDefinitionMaps(benchmark::State& state) {
  host::GameHost game(newPlayer());
  game.step(kLoadFrames);
  for (auto _ : state) {
    GameData::getInstance()->onLoadPlanes();
    game.step();
  }
}
BENCHMARK(LoadDefinitionMaps)->Unit(benchmark::kMillisecond);

void MainMenuFrame(benchmark::State& state) {
  host::GameHost game(newPlayer());
  game.step(kLoadFrames);
  SceneManager::getInstance()->onReplaceScene(SCENE_MAIN, TRANSITION_FADE);
  // Lets the scene change and its fade pass before timing begins.
  game.step(120);
  for (auto _ : state) game.step();
}
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond);

// What going to the background costs.
void SaveAll(benchmark::State& state) {
  host::GameHost game(newPlayer());
  game.step(kLoadFrames);
  for (auto _ : state) {
    // Changes the gold before the save, so successive saves do not hold the same amount.
    UserDefaultDB::getInstance()->addGold(1);
    UserDefaultDB::getInstance()->saveAll();
  }
}
// Wall time includes waiting for the disk, which CPU time would leave out.
BENCHMARK(SaveAll)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
