#pragma once

#include <map>
#include <string>

#include "core/data/GameManager.h"
#include "engine/base/Strings.h"
#include "support/GameTest.h"

namespace testsupport {

// The whole game, with the campaign's saved levels chosen before the launch.
class CampaignTest : public GameTest {
 protected:
  // Levels 0 to `furthest` open with that many stars each, the rest locked.
  void storeLevels(int furthest, int stars, std::map<std::string, std::string> more = {}) const {
    for (int i = 0; i <= furthest; ++i)
      more[engine::format("commonLevel_%d", i)] = engine::format("1|%d", stars);
    storeBeforehand(more);
  }

  static orvo::GameManager& session() { return *orvo::GameManager::getInstance(); }
};

}  // namespace testsupport
