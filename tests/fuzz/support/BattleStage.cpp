#include "fuzz/support/BattleStage.h"

#include <filesystem>
#include <fstream>

#include "battle/PoolManager.h"
#include "core/data/GameData.h"
#include "engine/base/Log.h"
#include "framework/SceneManager.h"
#include "fuzz/support/Scratch.h"
#include "support/GameRun.h"
#include "support/TestPaths.h"

namespace fuzzsupport {

namespace fs = std::filesystem;

namespace {

// Enough for the start-up load to end and the start panel to show.
constexpr int kLaunchFrames = 96;
constexpr int kNoTransition = 2;
// No scene has this id: the switch makes a scene without screens, the cheapest to make.
constexpr int kEmptyScene = 0;
constexpr const char* kPathsFile = "data/paths.tmx";

}  // namespace

BattleStage& BattleStage::get() {
  // Never destroyed: the game stays up until the process ends.
  static auto* stage = new BattleStage();
  return *stage;
}

BattleStage::BattleStage() : _pack(scratchFolder() + "/pack") {
  fs::remove_all(_pack);
  fs::copy(testsupport::assetsDir(), _pack, fs::copy_options::recursive);
  host::HostOptions options = testsupport::gameRunOptions(scratchFolder() + "/battle-data");
  options.assets = _pack;
  fs::remove_all(options.data);
  // A player past the first tutorial, whom the start does not send into the tutorial battle.
  testsupport::storeBeforehand(options.data, {{"guide_0", "0|3"}});
  _game = new host::GameHost(options);
  step(kLaunchFrames);
  leaveBattle();
}

void BattleStage::leaveBattle() {
  orvo::SceneManager::getInstance()->onReplaceScene(kEmptyScene, kNoTransition);
  step(2);
  engine::LogSink::getInstance().clear();
}

void BattleStage::replaceFiles(const std::map<std::string, std::string>& files) {
  std::set<std::string> changed = std::exchange(_replaced, {});
  for (const std::string& name : changed) restore(name);
  for (const auto& [name, content] : files) {
    std::ofstream(_pack + "/" + name, std::ios::binary) << content;
    _replaced.insert(name);
    changed.insert(name);
  }
  // Nothing pooled may keep a map that is read again.
  if (!changed.empty()) orvo::PoolManager::getInstance()->clearPools();
  for (const std::string& name : changed) reread(name);
}

void BattleStage::restore(const std::string& name) {
  const std::string own = testsupport::assetsDir() + "/" + name;
  if (fs::exists(own)) {
    fs::copy_file(own, _pack + "/" + name, fs::copy_options::overwrite_existing);
  } else {
    fs::remove(_pack + "/" + name);
  }
}

void BattleStage::reread(const std::string& name) {
  orvo::GameData* data = orvo::GameData::getInstance();
  if (name == kPathsFile) return data->reloadPaths();
  // A definition map: "data/enemy/enemy(4).tmx" holds "enemy(4)". The wave map is read at each battle.
  const std::string map = fs::path(name).stem().string();
  if (orvo::GameData::mapFile(map) == name) data->reloadTmx(map);
}

}  // namespace fuzzsupport
