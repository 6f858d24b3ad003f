#include "fuzz/support/GameStage.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "framework/SceneManager.h"
#include "fuzz/support/Scratch.h"
#include "support/GameRun.h"

namespace fuzzsupport {

namespace fs = std::filesystem;

GameStage::GameStage() : _options(testsupport::gameRunOptions(scratchFolder() + "/data")) {
  engine::LogSink::getInstance().clear();
  fs::remove_all(_options.data);
}

GameStage::~GameStage() { _game.reset(); }

void GameStage::store(const std::map<std::string, std::string>& entries) const {
  testsupport::storeBeforehand(_options.data, entries);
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
