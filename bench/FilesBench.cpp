/*
 * Times reading and parsing the sample pack's property lists and JSON files through FileUtils. The
 * asset root and search paths are set before the loop, and one iteration reads a whole set of
 * files, so the figures are per set and not per file.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/files/PropertyList.h"

namespace {

using namespace engine;

void useSamplePack() {
  FileUtils& files = FileUtils::getInstance();
  files.setAssetRoot(ORVO_ASSETS);
  for (const char* folder : {"prefabs", "res", "res/en", "ui"}) files.addSearchPath(folder);
}

// The definition maps are measured as the game reads them, by LoadDefinitionMaps (GameBench.cpp).

void ReadPropertyLists(benchmark::State& state) {
  useSamplePack();
  std::vector<std::string> names{"txt/physicsBodys.plist"};
  // Names become paths such as res/hud.plist; with the physics bodies that makes thirteen files an
  // iteration.
  for (const char* sheet : {"materials", "boxes", "hud", "bombs", "gameUI", "campaign", "hangarUI", "mainUI",
                            "rewards", "shops", "payUI", "upgradeUI"})
    names.push_back(format("res/%s.plist", sheet));
  for (auto _ : state) {
    // Keeps the parsed result observable, so the compiler cannot drop the read as unused.
    for (const std::string& name : names) benchmark::DoNotOptimize(readPropertyList(name));
  }
}
BENCHMARK(ReadPropertyLists)->Unit(benchmark::kMillisecond);

void ReadJsonFiles(benchmark::State& state) {
  useSamplePack();
  for (auto _ : state) {
    for (const char* name : {"json/event.json", "json/levels.json", "json/iap.json", "json/ml.json"})
      benchmark::DoNotOptimize(readJsonFile(name));
  }
}
BENCHMARK(ReadJsonFiles)->Unit(benchmark::kMillisecond);

}  // namespace
