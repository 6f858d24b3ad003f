/*
 * Brings a timer up to the wall clock and turns remaining seconds into text.
 */
#include "core/data/records/OrvoTimer.h"

#include <algorithm>
#include <cinttypes>

#include "engine/base/Strings.h"

namespace orvo {

void OrvoTimer::catchUp(int64_t now) {
  // With end 100 and current 40, a now of 130 gives 100, which hasEnded accepts; a now of 30
  // changes nothing.
  if (state == RUNNING && static_cast<double>(now) >= current)
    current = static_cast<double>(std::min(now, end));
}

int64_t OrvoTimer::secondsLeft() const {
  const double left = static_cast<double>(end) - current;
  return left > 0 ? static_cast<int64_t>(std::min(left, 1e15)) : 0;  // NaN counts as nothing left
}

std::string OrvoTimer::format(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  // 3725 seconds give "01:02:05".
  return engine::format("%.2" PRId64 ":%.2" PRId64 ":%.2" PRId64, seconds / 3600, seconds % 3600 / 60,
                        seconds % 60);
}

}  // namespace orvo
