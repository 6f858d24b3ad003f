#include "fuzz/support/BattleStage.h"

#include <filesystem>
#include <fstream>

#include "battle/PoolManager.h"
#include "core/data/GameData.h"
#include "fuzz/support/Scratch.h"
#include "support/TestPaths.h"

namespace fuzzsupport {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPathsFile = "data/paths.tmx";

std::string packCopy() {
  const std::string pack = scratchFolder() + "/pack";
  fs::remove_all(pack);
  fs::copy(testsupport::assetsDir(), pack, fs::copy_options::recursive);
  return pack;
}

}  // namespace

BattleStage& BattleStage::get() {
  // Never destroyed: the game stays up until the process ends.
  static auto* stage = new BattleStage();
  return *stage;
}

// A player past the first tutorial, whom the start does not send into the tutorial battle.
BattleStage::BattleStage() : _pack(packCopy()), _game(_pack, {{"guide_0", "0|3"}}) {}

void BattleStage::startOver(const std::map<std::string, std::string>& files, uint32_t seed) {
  for (const auto& [name, content] : files) {
    std::ofstream(_pack + "/" + name, std::ios::binary) << content;
    _replaced.insert(name);
    reread(name);
  }
  _game.startOver({}, seed);
}

void BattleStage::leaveBattle() {
  _game.clear();
  // Nothing pooled outlives the input: it may keep a map that is read again now, and what the
  // pools grow to depends on the battle.
  orvo::PoolManager::getInstance()->clearPools();
  for (const std::string& name : std::exchange(_replaced, {})) {
    restore(name);
    reread(name);
  }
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
