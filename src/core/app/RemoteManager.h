#pragma once

#include <string>

#include "core/app/RootObject.h"

namespace orvo {

// The remote configuration: two values that pace interstitial ads. They are not saved.
class RemoteManager final : public Singleton<RemoteManager> {
 public:
  static constexpr int kDefaultTrigger = 1;

  void onInit() { _levelTrigger = _timesTrigger = kDefaultTrigger; }
  // The Java part takes no key: it fetches everything.
  void fetchRemoteConfig(const std::string& key);
  // Takes the pacing members that hold whole numbers; a level below 0 or a count below 1 gives
  // the default. What cannot be used is logged as an error and changes nothing else.
  void fetchCallback(const std::string& json);
  int getAds() const { return 0; }

  // Interstitials show from this campaign level on...
  int getLevelTrigger() const { return _levelTrigger; }
  void setLevelTrigger(int level) { _levelTrigger = level; }
  // ...at every this many opportunities.
  int getTimesTrigger() const { return _timesTrigger; }
  void setTimesTrigger(int times) { _timesTrigger = times; }

  void onPause() {}
  void onResume() {}
  void onLog(const std::string&) {}

 private:
  int _levelTrigger = kDefaultTrigger;
  int _timesTrigger = kDefaultTrigger;
};

}  // namespace orvo
