#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

#include "engine/base/Instance.h"

namespace engine {

// The wall clock. It follows the system's until set(); from then on it moves only
// with the frames, so that a run can be repeated exactly.
class Clock {
 public:
  static Clock& getInstance() { return Instance<Clock>::get(); }

  // Whole seconds since the epoch.
  int64_t now() const;
  void set(int64_t epochSeconds);
  // Moves a set clock on; the director calls it every frame.
  void advance(double seconds) { _sinceSet += seconds; }

  // The local calendar time of a second; all zero for one the calendar cannot hold.
  static std::tm localTime(int64_t epochSeconds);

 private:
  std::optional<int64_t> _setTo;
  double _sinceSet = 0;
};

}  // namespace engine
