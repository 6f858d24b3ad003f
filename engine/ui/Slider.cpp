/*
 * Turns the touch's x within the bar into a percentage; it answers false throughout, so it never
 * claims the touch as a drag.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {

bool Slider::trackDrag(TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Cancelled || getContentSize().width <= 0) return false;
  const float before = getPercent();
  setPercent(convertToNodeSpace(touch.location).x * 100 / getContentSize().width);
  if (_onChange && getPercent() != before) _onChange(getPercent());
  return false;
}

}  // namespace engine::ui
