#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace orvo {

// A paid button acts on one tap until what it bought has been shown: a second tap that comes
// sooner, a double tap say, pays for nothing. The hold lives in the screen's timers, so it ends
// with the screen.
class PaidTap {
 public:
  // What a purchase takes to be shown where its screen plays nothing longer.
  static constexpr float kShownSeconds = 0.5f;
  // For a hold that only release() ends.
  static constexpr float kUntilReleased = -1;

  static bool isHeld(engine::Node& screen, const std::string& button);
  // Holds the button for that long after it has paid.
  static void hold(engine::Node& screen, const std::string& button, float seconds = kShownSeconds);
  static void release(engine::Node& screen, const std::string& button);
};

}  // namespace orvo
