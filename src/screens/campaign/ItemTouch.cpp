/*
 * Turns the touch phases of one item into a sound, a scale and the answer whether the caller
 * should act.
 */
#include "screens/campaign/ItemTouch.h"

#include "core/data/SoundManager.h"

namespace orvo {

namespace {

constexpr float kPressedScale = 0.98f;

}  // namespace

bool ItemTouch::released(engine::ui::Widget& item, engine::TouchPhase type, bool gateOpen) {
  using engine::TouchPhase;
  if (type == TouchPhase::Began) SoundManager::getInstance()->playSound(SOUND_BUTTON, false);
  if (!gateOpen || type == TouchPhase::Moved) return false;
  // Cancelled restores the full size too, but returns false.
  item.setScale(type == TouchPhase::Began ? kPressedScale : 1);
  return type == TouchPhase::Ended;
}

}  // namespace orvo
