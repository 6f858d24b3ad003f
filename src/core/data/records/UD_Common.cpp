/*
 * Moves a slot on when its timer ends; other states stay, so repeating it changes nothing.
 */
#include "core/data/records/UD_Common.h"

namespace orvo {

void UD_Common::settle() {
  if (!timer.hasEnded()) return;
  if (state == SLOT_RUNNING) state = SLOT_READY;
  if (state == SLOT_COOLING) state = SLOT_FREE;
}

}  // namespace orvo
