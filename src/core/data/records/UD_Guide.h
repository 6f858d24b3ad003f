#pragma once

#include "core/data/SavedIds.h"
#include "core/data/records/RecordText.h"

namespace orvo {

// A tutorial.
struct UD_Guide {
  int id = 0;
  int state = TUTORIAL_LOCKED;

  void init(const std::string& text) { RecordText::read(text, {&id, &state}); }
  std::string toString() const { return RecordText::write({id, state}); }
};

}  // namespace orvo
