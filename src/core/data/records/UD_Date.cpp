/*
 * Splits a clock time into local calendar fields.
 */
#include "core/data/records/UD_Date.h"

#include "engine/base/Clock.h"
#include "engine/math/Numbers.h"

namespace orvo {

void UD_Date::setTime(int64_t epochSeconds) {
  const std::tm time = engine::Clock::localTime(epochSeconds);
  // The library counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
  year = engine::addClamped(time.tm_year, 1900);
  month = time.tm_mon + 1;
  day = time.tm_mday;
  hour = time.tm_hour;
  minute = time.tm_min;
  second = time.tm_sec;
  yday = time.tm_yday;
  stamp = int64_t{yday - 1} * 86400 + hour * 3600 + minute * 60 + second;
}

}  // namespace orvo
