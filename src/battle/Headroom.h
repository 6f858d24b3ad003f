#pragma once

#include <cstdint>

#include "engine/app/Director.h"

namespace orvo {

// Counts what the battle makes of one kind because none was free, each time a new peak of that
// kind, and answers how many more to make then and keep aside: a quarter of all made so far, as a
// growing array takes room ahead, so that a kind whose peak creeps up through a long fight is
// made anew a few times, not one at a time in the middle of later steps. Once a frame at most:
// what is made ahead is free only once the frame has let go of it.
class Headroom {
 public:
  int madeOne() {
    ++_made;
    const int64_t frame = engine::Director::getInstance().getFrameCount();
    if (frame == _frame) return 0;
    _frame = frame;
    const int more = _made / 4;
    _made += more;
    return more;
  }

 private:
  int _made = 0;
  int64_t _frame = -1;
};

}  // namespace orvo
