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
};

}  // namespace orvo
