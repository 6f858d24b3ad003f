/*
 * Keeps a hold as a named one-shot timer with an empty handler: the button is held for as long as
 * its timer is scheduled.
 */
#include "framework/PaidTap.h"

#include <limits>

namespace orvo {

namespace {

// The prefix keeps a button's timer apart from the screen's other named timers, such as
// "onUpdate".
std::string keyOf(const std::string& button) { return "paidTap:" + button; }

}  // namespace

bool PaidTap::isHeld(engine::Node& screen, const std::string& button) {
  return screen.timers().isScheduled(keyOf(button));
}

void PaidTap::hold(engine::Node& screen, const std::string& button, float seconds) {
  const std::string key = keyOf(button);
  // Any negative time, such as kUntilReleased, becomes the largest float, so in practice only
  // release() ends the hold.
  const float delay = seconds < 0 ? std::numeric_limits<float>::max() : seconds;
  screen.timers().scheduleOnce(key, delay, [](float) {});
}

void PaidTap::release(engine::Node& screen, const std::string& button) {
  screen.timers().unschedule(keyOf(button));
}

}  // namespace orvo
