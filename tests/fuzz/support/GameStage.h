#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/GameHost.h"

namespace fuzzsupport {

// The whole game as every game test runs it (support/GameRun.h), driven as the host drives it,
// over a data folder that starts empty for every input.
class GameStage {
 public:
  // Enough for any scene switch of the pack to end and its screens to settle.
  static constexpr int kSwitchFrames = 96;

  GameStage();
  ~GameStage();
  GameStage(const GameStage&) = delete;
  GameStage& operator=(const GameStage&) = delete;

  // Before the start: entries of the saved state, as a saved game would hold them.
  void store(const std::map<std::string, std::string>& entries) const;
  // Starts the game; no frame has run yet.
  host::GameHost& start();
  // Starts the game and runs its start-up load until the start panel shows.
  host::GameHost& launch();
  host::GameHost& game() { return *_game; }
  void step(int frames) { _game->step(frames); }
  // Switches to that scene and lets it settle.
  void switchTo(int sceneId);

 private:
  host::HostOptions _options;
  std::optional<host::GameHost> _game;
};

}  // namespace fuzzsupport
