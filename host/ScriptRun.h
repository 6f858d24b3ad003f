#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "host/GameHost.h"
#include "host/Script.h"

namespace host {

// A script played on the game as the program plays it. With `relaunch`, a game that ends before
// the script does (its exit dialog confirmed, say) is started again on the same saved state, with
// the clock where it stood, and the script goes on in it.
class ScriptRun {
 public:
  // Called with every game once it is made, before its first frame.
  using Started = std::function<void(GameHost&)>;
  // Called before every game is made, the one before it gone.
  using Launching = std::function<void()>;

  // Starts the first game.
  ScriptRun(const HostOptions& options, const Script& script, Started started = nullptr,
            Launching launching = nullptr);

  // Plays up to that frame. A failed line throws HostError, the game left where it stood.
  void play(int64_t lastFrame);
  GameHost& game() const { return *_game; }
  // Ends the game that runs, before the end of the process (GameHost::close); answers whether
  // all it saved reached the file.
  bool end() { return _game->close(GameHost::Then::ProcessEnd); }

 private:
  HostOptions _launch;
  const Script& _script;
  Started _started;
  Launching _launching;
  std::unique_ptr<GameHost> _game;

  void launch(const GameHost::Continuation* ended);
};

}  // namespace host
