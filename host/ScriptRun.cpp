#include "host/ScriptRun.h"

#include "engine/base/Clock.h"

namespace host {

ScriptRun::ScriptRun(const HostOptions& options, const Script& script, Started started, Launching launching)
    : _launch(options), _script(script), _started(std::move(started)), _launching(std::move(launching)) {
  launch(nullptr);
}

void ScriptRun::launch(const GameHost::Continuation* ended) {
  if (_launching) _launching();
  _game = std::make_unique<GameHost>(_launch);
  if (ended) _game->continueFrom(*ended);
  if (_started) _started(*_game);
}

void ScriptRun::play(int64_t lastFrame) {
  for (size_t next = 0;;) {
    next = _script.play(*_game, lastFrame, next);
    if (next == Script::kPlayedThrough || !_launch.relaunch) return;
    // The player opens the game again: on the same saved state, the clock where it stood.
    _launch.fresh = false;
    _launch.battle.reset();
    _launch.hashTrace.clear();  // the trace and the sound go on in the same files
    _launch.audio.clear();
    _launch.storeBeforehand.clear();
    _launch.clock = engine::Clock::getInstance().now();
    const GameHost::Continuation ended = _game->continuation();
    _game.reset();
    launch(&ended);
  }
}

}  // namespace host
