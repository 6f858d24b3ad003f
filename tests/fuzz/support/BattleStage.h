#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "fuzz/support/LoadedGame.h"

namespace fuzzsupport {

// The whole game on a copy of the sample pack, launched once for the process (see LoadedGame) for a
// player past the first tutorial, so that each input plays its battle on a game that is loaded
// already. An input may replace files of the copy: the game reads its definition maps and flight
// paths again, and the pack's own files come back at the input's end.
class BattleStage {
 public:
  static BattleStage& get();

  host::GameHost& game() { return _game.game(); }
  void step(int frames) { _game.step(frames); }
  // Files of the pack by their names in it ("data/paths.tmx") in place of its own, and the
  // player as the launch left them, with random numbers from that seed.
  void startOver(const std::map<std::string, std::string>& files, uint32_t seed);
  // To a scene of no screens, with nothing of the battle kept, the pack's own files back and the
  // player's state as it was before the battle. An input ends so.
  void leaveBattle();

 private:
  BattleStage();
  void restore(const std::string& name);
  static void reread(const std::string& name);

  std::string _pack;
  std::set<std::string> _replaced;
  LoadedGame _game;
};

}  // namespace fuzzsupport
