/*
 * Connects a screen's widgets to its touch methods. Unless a handler is passed in, touches go
 * through onTouch, which plays the sound, hands the phase to the matching onT method and then
 * scales the widget. Scroll views report to onScrollViewTouch instead.
 */
#include "core/data/GuideManager.h"
#include "core/data/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Slider.h"
#include "framework/RootUI.h"
#include "framework/UITool.h"

namespace orvo {

using namespace engine;

void RootUI::foreachAddTouchEventListener(Node* node) {
  UITool::forEachWidget(node, [this](Widget* widget) { addTouchListener(widget); });
}

// Sliders are skipped, and a scroll view ignores the handler passed in. The default handlers hold
// a bare pointer to this screen, not a reference that keeps it alive.
void RootUI::addTouchListener(Widget* widget, TouchHandler handler) {
  if (!widget || !widget->isTouchEnabled() || dynamic_cast<ui::Slider*>(widget)) return;
  if (auto* view = dynamic_cast<ui::ScrollView*>(widget)) {
    return view->setScrollHandler(
        [this](Ref* sender, ui::ScrollEvent event) { onScrollViewTouch(sender, event); });
  }
  if (!handler) handler = [this](Ref* sender, TouchPhase type) { onTouch(sender, type); };
  widget->setTouchHandler(std::move(handler));
}

void RootUI::onTouch(Ref* sender, TouchPhase type) {
  auto* widget = dynamic_cast<Widget*>(sender);
  if (!widget) return;
  const RefPtr<RootUI> keepAlive(this);  // a handler may close the screen at once
  if (type == TouchPhase::Began) SoundManager::getInstance()->playSound(SOUND_BUTTON, false);
  // The guide's flag and a hidden screen hold back only the dispatch; the sound and the press
  // effect do not depend on them.
  if (GuideManager::getInstance()->isTouchFlag(widget->getName()) && isShown()) dispatchTouch(*widget, type);

  if (_pressEffect == PressEffect::Off || type == TouchPhase::Moved) return;
  if (UITool::isContainsString(widget->getName(), "Panel")) return;
  // Ended and Cancelled share the end action, so a cancelled press also grows back to scale 1.
  widget->runAction(type == TouchPhase::Began ? touchBeginAction(0) : touchEndAction(0));
}

void RootUI::dispatchTouch(Widget& widget, TouchPhase type) {
  switch (type) {
    case TouchPhase::Began:
      return onTBegin(&widget);
    case TouchPhase::Moved:
      return onTMove(&widget);
    case TouchPhase::Ended:
      return onTEnd(&widget);
    case TouchPhase::Cancelled:
      return onTCancle(&widget);
  }
}

Action* RootUI::touchBeginAction(int) {
  return act::sequence({act::scaleTo(0.2f, 0.9f), act::scaleTo(0.1f, 0.98f)});
}
Action* RootUI::touchEndAction(int) {
  return act::sequence({act::scaleTo(0.2f, 1.05f), act::scaleTo(0.1f, 1)});
}

}  // namespace orvo
