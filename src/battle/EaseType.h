#pragma once

#include "engine/actions/Tween.h"

namespace orvo {

// The eases of the motion scripts and emit actions; any other value eases nothing.
enum EASE_TYPE : int { EASE_SINE_OUT = 1, EASE_SINE_IN = 2, EASE_SINE_IN_OUT = 3, EASE_BACK_OUT = 4 };

// The motion itself, eased by an EASE_TYPE.
inline engine::Tween* withEase(engine::Tween* motion, int easeType) {
  switch (easeType) {
    case EASE_SINE_OUT:
      return motion->eased(engine::Ease::SineOut);
    case EASE_SINE_IN:
      return motion->eased(engine::Ease::SineIn);
    case EASE_SINE_IN_OUT:
      return motion->eased(engine::Ease::SineInOut);
    case EASE_BACK_OUT:
      return motion->eased(engine::Ease::BackOut);
    default:
      return motion;
  }
}

}  // namespace orvo
