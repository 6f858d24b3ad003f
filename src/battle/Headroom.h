#pragma once

#include <cstdint>

#include "engine/app/Director.h"

namespace orvo {

// How many more of a kind to make, and keep aside, when the battle has just had to make one
// because none was free: the kind has reached a new peak. A quarter of those there are, as a
// growing array takes room ahead, so that a kind whose peak creeps up through a long fight is
// made anew a few times, not one at a time in the middle of later steps. Once a frame at most:
// what is made ahead may be free only once the frame has let go of it.
class Headroom {
 public:
  // `kept` is how many of the kind are there, the one just made included.
  int aheadOf(size_t kept) {
    const int64_t frame = engine::Director::getInstance().getFrameCount();
    if (frame == _frame) return 0;
    _frame = frame;
    return static_cast<int>(kept / 4);
  }

 private:
  int64_t _frame = -1;
};

}  // namespace orvo
