#pragma once

#include "core/data/SavedIds.h"
#include "core/data/records/OrvoTimer.h"

namespace orvo {

// A timed slot: one of the daily offers, or a box slot.
struct UD_Common {
  int state = SLOT_EMPTY;
  // The sign-in day, today's free uses, or the box kind (-1 for no box).
  int count = -1;
  OrvoTimer timer{};

  // Once the timer has ended, a running slot is ready and a cooling one is free again.
  void settle();

  // The TimedSlotText: "state*count*timer text".
  template <typename Self>
  static auto fields(Self& slot) {
    return RecordText::fieldList(slot.state, slot.count, slot.timer);
  }
  void init(const std::string& text) { RecordText::read(text, fields(*this), INFO_SEPARATOR); }
  std::string toString() const { return RecordText::write(fields(*this), INFO_SEPARATOR); }
};

}  // namespace orvo
