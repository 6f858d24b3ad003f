#pragma once

#include <map>
#include <set>
#include <string>

#include "host/GameHost.h"

namespace fuzzsupport {

// The whole game on a copy of the sample pack, launched once past its start-up load and kept for the
// process, so that each input plays its battle on a game that is already loaded. An input may
// replace files of the copy: the game reads its definition maps and flight paths again, and the
// pack's own files come back for the next input.
class BattleStage {
 public:
  static BattleStage& get();

  host::GameHost& game() { return *_game; }
  void step(int frames) { _game->step(frames); }
  // Files of the pack by their names in it ("data/paths.tmx"); the last input's go back first.
  void replaceFiles(const std::map<std::string, std::string>& files);
  // To a scene of no screens, without a transition, and a log of no lines.
  void leaveBattle();

 private:
  BattleStage();
  void restore(const std::string& name);
  static void reread(const std::string& name);

  std::string _pack;
  std::set<std::string> _replaced;
  host::GameHost* _game = nullptr;
};

}  // namespace fuzzsupport
