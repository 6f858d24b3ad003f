#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace orvo {

// The conditions of a campaign level's three stars as the level popup and the result screens
// word them: 0 the win, 1 the session's kill rate, 2 its HP rate. The language texts of rows 1
// and 2 take the rate and "%" into their first "%d" and "%s" and nothing else.
class StarConditions {
 public:
  static constexpr int kRows = 3;

  // Rows 1 and 2 are cut to at most maxBytes bytes.
  static std::string text(int row, size_t maxBytes = std::string::npos);
  // Writes the rows into "passInfo_0" to "passInfo_2" under the panel; a row that `met` refuses
  // shows the grey star in its "icon". Answers how many rows were met.
  static int show(engine::Node* panel, const std::function<bool(int row)>& met);
};

}  // namespace orvo
