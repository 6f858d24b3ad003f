/*
 * Holds a tutorial's id and state and converts them to and from "id|state".
 */
#pragma once

#include "core/data/SavedIds.h"
#include "core/data/records/RecordText.h"

namespace orvo {

// A tutorial.
struct UD_Guide {
  int id = 0;
  int state = TUTORIAL_LOCKED;

  template <typename Self>
  static auto fields(Self& guide) {
    // Pieces are matched by position, so reordering these would misread saved text.
    return RecordText::fieldList(guide.id, guide.state);
  }
  void init(const std::string& text) { RecordText::read(text, fields(*this)); }
  std::string toString() const { return RecordText::write(fields(*this)); }
};

}  // namespace orvo
