#pragma once

#include "core/data/records/RecordText.h"
#include "engine/math/Numbers.h"

namespace orvo {

// A duration. Its text is only ever written.
struct UD_Timer {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int total = 0;
  int reserve1 = 0;
  int reserve2 = 0;

  template <typename Self>
  static auto fields(Self& timer) {
    return RecordText::fieldList(timer.hour, timer.minute, timer.second, timer.total, timer.reserve1,
                                 timer.reserve2);
  }
  // Brings `total` up to date first.
  std::string toString() {
    total = engine::clampToInt(hour * 3600.0 + minute * 60.0 + second);
    return RecordText::write(fields(*this));
  }
};

}  // namespace orvo
