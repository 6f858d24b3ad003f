#include "fuzz/support/GameStage.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/TmxMap.h"
#include "engine/graphics/TextureCache.h"
#include "fuzz/support/Scratch.h"
#include "support/GameRun.h"

namespace fuzzsupport {

GameStage::GameStage() : _options(testsupport::gameRunOptions(scratchFolder() + "/data")) {
  engine::LogSink::getInstance().clear();
  std::filesystem::remove_all(_options.data);
  // Each input starts the game anew, and decoding the pack's pictures and reading its maps would
  // be most of a start: what one start makes of the pack serves the next ones.
  engine::TextureCache::keepPicturesForLaterCaches(true);
  engine::TmxMap::keepMapsForLaterReads(true);
}

GameStage::~GameStage() {
  _game.reset();
  // An input that ends holding no more than it began with is not searched for leaks.
  engine::LogSink::getInstance().clear();
}

host::GameHost& GameStage::start() { return _game.emplace(_options); }

}  // namespace fuzzsupport
