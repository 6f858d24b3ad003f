#pragma once

// Kept as they are, though they look wrong: `statsSuppyRefresh`.

#include <rapidjson/document.h>

#include <string>

#include "core/app/RootObject.h"

namespace orvo {

enum LEVEL_STATE_EVENT : int { LEVEL_EVENT_LOST = 0, LEVEL_EVENT_WON = 1, LEVEL_EVENT_STARTED = 9 };

// Analytics. Five events reach the Java part; the other hooks have no service behind them.
class StatsManager final : public Singleton<StatsManager> {
 public:
  StatsManager();

  // Sent for campaign levels (numbered from 1) and the tutorial battle (0) only.
  void statsLevelState(int event, int level);
  void statsIapPurchase(const std::string& productId, int level);
  void statsIapFailed(const std::string& productId, const std::string& message);
  void statsIapSuccess(const std::string& productId, int level);
  void statsVideo(int result, const std::string& placement);

  void statsCommonLevel(int /*levelNumber*/) {}
  void statsUserLv(int /*level*/) {}
  void statsIapInitialization(const std::string&) {}
  void statsIapView(const std::string&) {}
  void statsBox(int /*event*/, int /*boxKind*/) {}
  void statsDaily(int /*day*/) {}
  void statsRate(const std::string& /*outcome*/) {}
  void statsUnlockEquip(const std::string& /*event*/, int /*item*/) {}
  void statsSuppyRefresh() {}
  void statsWish(const std::string&) {}
  void statsShare(int /*state*/, const std::string& /*outcome*/) {}
  void statsLogin(int, const std::string&) {}

  void onInit() {}
  void onPause() {}
  void onResume() {}
  void onLog(const std::string&) {}

 private:
  rapidjson::Document _events;
};

}  // namespace orvo
