#include "core/data/records/OrvoTimer.h"

#include <algorithm>
#include <cinttypes>

#include "engine/base/Strings.h"

namespace orvo {

void OrvoTimer::catchUp(int64_t now) {
  if (state == RUNNING && static_cast<double>(now) >= current)
    current = static_cast<double>(std::min(now, end));
}

std::string OrvoTimer::format(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  const int64_t hours = seconds / 3600;
  const int64_t minutes = (seconds - 3600 * hours) / 60;
  return engine::format("%.2" PRId64 ":%.2" PRId64 ":%.2" PRId64, hours, minutes,
                        seconds - 3600 * hours - 60 * minutes);
}

}  // namespace orvo
