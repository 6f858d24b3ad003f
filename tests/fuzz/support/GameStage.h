#pragma once

#include <optional>

#include "host/GameHost.h"

namespace fuzzsupport {

// The whole game as every game test runs it (support/GameRun.h), driven as the host drives it,
// over a data folder that starts empty for every input. For an input that needs a launch of its
// own; the others play on a LoadedGame. The launches of a process share the pictures and maps
// read from the pack, as long as its files do not change.
class GameStage {
 public:
  GameStage();
  ~GameStage();
  GameStage(const GameStage&) = delete;
  GameStage& operator=(const GameStage&) = delete;

  // Starts the game; no frame has run yet.
  host::GameHost& start();

 private:
  host::HostOptions _options;
  std::optional<host::GameHost> _game;
};

}  // namespace fuzzsupport
