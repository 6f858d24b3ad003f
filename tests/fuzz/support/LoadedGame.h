#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "host/GameHost.h"

namespace fuzzsupport {

// The whole game, launched once past its start-up load and kept for the process, so that an input
// plays on a game that is loaded already: a launch costs more than most inputs. Between inputs
// it leaves every screen, and it can make the player's state start over without a launch.
class LoadedGame {
 public:
  // Over that pack, with these entries stored before the launch. The player has switched the
  // music off: its stream would be decoded in every frame of every input.
  LoadedGame(const std::string& pack, std::map<std::string, std::string> stored);
  // The one over the sample pack as it is, with nothing stored.
  static LoadedGame& onSamplePack();
  LoadedGame(const LoadedGame&) = delete;
  LoadedGame& operator=(const LoadedGame&) = delete;

  host::GameHost& game() { return *_game; }
  void step(int frames) {
    _clean = false;
    _game->step(frames);
  }
  // To a scene of no screens, without a transition, and a log of no lines.
  void leaveScene();
  // Switches to that scene without a transition and runs the frames.
  void show(int sceneId, int frames);
  // As at the launch of a game whose store holds these entries besides the launch's (going on
  // when the last input ended it): after clear(), the player's state is read again as the
  // start-up load reads it, the clock goes back to where the launch set it, and the random
  // numbers start from the seed (see seedOf). On a scene of no screens. The sound switches are
  // the launch's: the game reads them when it starts, and a new sound manager would decode every
  // sound again.
  void startOver(const std::map<std::string, std::string>& entries, uint32_t seed);
  // Back to a scene of no screens, without the managers that keep the player's state, the
  // session and the platform's answers (the next use makes them anew), and with the store
  // holding the launch's entries alone. An input that ends so leaves the process as it found
  // it: what it allocated and did not free is a leak of its own.
  void clear();

 private:
  void launch();

  host::HostOptions _options;
  std::unique_ptr<host::GameHost> _game;
  // No frame has run since the last clear() (an input ends with one, and the next need not
  // clear again).
  bool _clean = false;
};

}  // namespace fuzzsupport
