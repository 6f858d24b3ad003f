#include "fuzz/support/GameStage.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/Shutdown.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/SceneManager.h"
#include "fuzz/support/Scratch.h"
#include "support/TestPaths.h"

namespace fuzzsupport {

namespace fs = std::filesystem;

GameStage::GameStage() {
  setenv("TZ", "UTC", 1);
  tzset();
  engine::LogSink::getInstance().clear();
  _options.assets = testsupport::assetsDir();
  _options.data = scratchFolder() + "/data";
  _options.frame = engine::Size{1080, 1920};
  _options.seed = 1;
  _options.clock = 1781524800;
  fs::remove_all(_options.data);
}

GameStage::~GameStage() { _game.reset(); }

void GameStage::store(const std::map<std::string, std::string>& entries) const {
  fs::create_directories(_options.data);
  engine::FileUtils::getInstance().setWritablePath(_options.data);
  for (const auto& [key, value] : entries) engine::KeyValueStore::getInstance().setString(key, value);
  engine::shutdown();
}

host::GameHost& GameStage::start() { return _game.emplace(_options); }

host::GameHost& GameStage::launch() {
  start();
  step(kSwitchFrames);
  return *_game;
}

void GameStage::switchTo(int sceneId) {
  orvo::SceneManager::getInstance()->onReplaceScene(sceneId, orvo::TRANSITION_FADE);
  step(kSwitchFrames);
}

}  // namespace fuzzsupport
