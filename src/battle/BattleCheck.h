#pragma once

#include <set>
#include <string>

#include "engine/base/Value.h"

namespace engine {
class TmxMap;
}

namespace orvo {

// Looks over what a battle will be built from before it starts: the wave map and the waves of
// every group the battle can draw, the flight paths they fly, the definition map of every entity
// it will make (the hero's plane and gear, the enemies and bosses of each tier it can draw, the
// bullets and lasers of all their launchers) and the bodies these ask for. Each fault is logged
// by file and key as a broken packaged file. A battle with any is not to be started: it could be
// won for nothing or never end. Nothing of the game's state is read but the pack and the saved
// equipment, and nothing is changed.
class BattleCheck {
 public:
  // A battle of that mode and level, flown with that plane on its saved equipment. Before the
  // start-up load has read the definition maps, true.
  static bool isPlayable(int mode, int level, int plane);

 private:
  enum class Side { Hero, Enemy };

  void checkHero(int mode, int plane);
  void checkWaves(int mode, int level);
  void checkWave(const engine::TmxMap& map, const std::string& what, const engine::ValueMap& wave, int mode,
                 int level);
  void checkScript(const std::string& what, const std::string& key, const std::string& script);
  // The map of that name and what it makes in turn; each map is looked at once.
  void needMap(const std::string& name, Side side);
  void checkNumbers(const std::string& file, const std::string& what, const engine::ValueMap& values);
  void checkLaunchers(const engine::TmxMap& map, const std::string& file, Side side);
  void needBody(const std::string& name, const std::string& forWhat);
  void fail(const std::string& file, const std::string& problem);

  bool _playable = true;
  std::set<std::string> _maps;
};

}  // namespace orvo
