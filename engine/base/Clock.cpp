/*
 * Gives the system's time, or a set second plus the whole seconds the frames have added since.
 */
#include "engine/base/Clock.h"

namespace engine {

// The fraction is cut off: 1.5 seconds since set count as 1.
int64_t Clock::now() const { return _setTo ? *_setTo + static_cast<int64_t>(_sinceSet) : std::time(nullptr); }

void Clock::set(int64_t epochSeconds) {
  _setTo = epochSeconds;
  _sinceSet = 0;
}

std::tm Clock::localTime(int64_t epochSeconds) {
  const auto time = static_cast<std::time_t>(epochSeconds);
  std::tm calendar{};
  return localtime_r(&time, &calendar) ? calendar : std::tm{};
}

}  // namespace engine
