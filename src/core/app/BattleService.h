#pragma once

#include <string>

#include "core/app/Provided.h"

namespace orvo {

// What the lower layers ask of the battle as a whole. The battle implements it
// (battle/BattleProvider.h); before the library provides it, nothing happens.
class BattleService : public Provided<BattleService> {
 public:
  virtual ~BattleService() = default;

  // Readies the wave manager for a new battle.
  virtual void resetWaves() {}
  // Adds the collision outlines of a file; false (logged) when it cannot be read.
  virtual bool addBodies(const std::string& /*path*/) { return false; }
  // False (each fault logged by file and key) when the pack cannot make a sound battle of that
  // mode and level, flown with that plane.
  virtual bool isPlayable(int /*mode*/, int /*level*/, int /*plane*/) { return true; }
};

}  // namespace orvo
