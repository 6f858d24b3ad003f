#pragma once

#include "core/app/BattleService.h"

namespace orvo {

// The battle's answers to what the lower layers ask of it (BattleService).
class BattleProvider final : public BattleService {
 public:
  // The one the library provides.
  static BattleService* instance();

  void resetWaves() override;
  bool addBodies(const std::string& path) override;
  bool isPlayable(int mode, int level, int plane) override;
};

}  // namespace orvo
