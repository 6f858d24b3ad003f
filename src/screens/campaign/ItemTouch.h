#pragma once

#include "engine/ui/Widget.h"

namespace orvo {

// The touch of a planet on the map or of a level in the list: the button sound on press
// whatever else happens, then, when the gate lets it through, a slight squeeze while pressed.
struct ItemTouch {
  // True for a release that the gate let through, on which the item acts.
  static bool released(engine::ui::Widget& item, engine::TouchPhase type, bool gateOpen);
};

}  // namespace orvo
