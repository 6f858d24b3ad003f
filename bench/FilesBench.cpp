#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Strings.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/files/PropertyList.h"
#include "engine/files/TmxMap.h"

namespace {

using namespace engine;

void useSamplePack() {
  FileUtils& files = FileUtils::getInstance();
  files.setAssetRoot(ORVO_ASSETS);
  for (const char* folder : {"prefabs", "res", "res/en", "ui"}) files.addSearchPath(folder);
}

// Every definition map of the sample pack, as the start-up load reads them.
std::vector<std::string> definitionMaps() {
  struct Family {
    const char* folder;
    const char* nameFormat;
    int count;
  };
  static constexpr Family kFamilies[] = {
      {"plane", "plane(%d)", 7},          {"missile", "missile(%d)", 7},
      {"laser", "laser(%d)", 7},          {"enemy", "enemy(%d)", 28},
      {"armor", "armor(%d)", 7},          {"boss", "boss(%d)", 10},
      {"wingman", "wingman(%d)_left", 7}, {"wingman", "wingman(%d)_right", 7},
      {"bullet", "bullet(%d)", 24},       {"enemyBullet", "enemyBullet(%d)", 15},
  };
  std::vector<std::string> names;
  for (const Family& family : kFamilies) {
    for (int i = 0; i < family.count; ++i)
      names.push_back(format("data/%s/", family.folder) + format(family.nameFormat, i) + ".tmx");
  }
  names.emplace_back("data/paths.tmx");
  return names;
}

void ReadDefinitionMaps(benchmark::State& state) {
  useSamplePack();
  const std::vector<std::string> names = definitionMaps();
  for (auto _ : state) {
    for (const std::string& name : names)
      benchmark::DoNotOptimize(TmxMap::create(name, FileUtils::IfMissing::Quiet));
    AutoreleasePool::getInstance().drain();
  }
}
BENCHMARK(ReadDefinitionMaps)->Unit(benchmark::kMillisecond);

void ReadPropertyLists(benchmark::State& state) {
  useSamplePack();
  std::vector<std::string> names{"txt/physicsBodys.plist"};
  for (const char* sheet : {"materials", "boxes", "hud", "bombs", "gameUI", "campaign", "hangarUI", "mainUI",
                            "rewards", "shops", "payUI", "upgradeUI"})
    names.push_back(format("res/%s.plist", sheet));
  for (auto _ : state) {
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
