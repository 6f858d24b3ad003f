#pragma once

#include <functional>

#include "framework/RootUI.h"

namespace orvo {

// How a result screen leaves the battle: from the tap on no other button counts, and the exit
// runs once the interstitial step is over, unless the screen has gone by then.
class ResultExit {
 public:
  static void afterInterstitial(RootUI& screen, std::function<void()> leave);
};

}  // namespace orvo
