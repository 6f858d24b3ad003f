#include "fuzz/support/GameStage.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "fuzz/support/Scratch.h"
#include "support/GameRun.h"

namespace fuzzsupport {

GameStage::GameStage() : _options(testsupport::gameRunOptions(scratchFolder() + "/data")) {
  engine::LogSink::getInstance().clear();
  std::filesystem::remove_all(_options.data);
}

GameStage::~GameStage() { _game.reset(); }

host::GameHost& GameStage::start() { return _game.emplace(_options); }

}  // namespace fuzzsupport
