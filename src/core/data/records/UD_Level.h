/*
 * Holds a campaign level's state and stars, saved as "state|star".
 */
#pragma once

#include "core/data/SavedIds.h"
#include "core/data/records/RecordText.h"

namespace orvo {

// A campaign level.
struct UD_Level {
  int state = LEVEL_LOCKED;
  int star = 0;

  template <typename Self>
  static auto fields(Self& level) {
    // A text with one piece sets only the state and leaves star as it was.
    return RecordText::fieldList(level.state, level.star);
  }
  void init(const std::string& text) { RecordText::read(text, fields(*this)); }
  std::string toString() const { return RecordText::write(fields(*this)); }
};

}  // namespace orvo
