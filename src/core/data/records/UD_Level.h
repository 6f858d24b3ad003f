#pragma once

#include "core/data/SavedIds.h"
#include "core/data/records/RecordText.h"

namespace orvo {

// A campaign level.
struct UD_Level {
  int state = LEVEL_LOCKED;
  int star = 0;

  void init(const std::string& text) { RecordText::read(text, {&state, &star}); }
  std::string toString() const { return RecordText::write({state, star}); }
};

}  // namespace orvo
