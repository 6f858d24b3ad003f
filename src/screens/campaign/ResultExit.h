#pragma once

#include <functional>

#include "framework/RootUI.h"

namespace orvo {

// How a result screen leaves the battle: from the tap on no other button counts, and the exit
// runs once the interstitial step is over, unless the screen has gone by then.
class ResultExit {
 public:
  static void afterInterstitial(RootUI& screen, std::function<void()> leave);
  // The exit that plays the same battle again: the screen closes, the battle's results and drops
  // are cleared, and the battle loads anew.
  static void replay(RootUI& screen);
};

}  // namespace orvo
