#include "core/data/records/OrvoTimer.h"

#include <algorithm>

namespace orvo {

void OrvoTimer::catchUp(int64_t now) {
  if (state == RUNNING && static_cast<double>(now) >= current)
    current = static_cast<double>(std::min(now, end));
}

}  // namespace orvo
