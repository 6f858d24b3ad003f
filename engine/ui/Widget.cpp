/*
 * Turns touches into highlights, clicks and reports to the handler. Each phase also goes to the
 * drag tracking of the widget and its ancestors, and when one of them answers a release with true,
 * it is reported as Cancelled and makes no click.
 */
#include "engine/ui/Widget.h"

namespace engine::ui {

void Widget::setTouchEnabled(bool enabled) {
  if (enabled == _touchEnabled) return;
  _touchEnabled = enabled;
  _highlighted = false;
  listeners().touch = !enabled ? TouchListener()
                               : TouchListener{[this](const Touch& touch) { return onTouchBegan(touch); },
                                               [this](const Touch& touch) { onTouchMoved(touch); },
                                               [this](const Touch& touch) { onTouchEnded(touch); },
                                               [this](const Touch& touch) { onTouchCancelled(touch); }, true};
}

bool Widget::onTouchBegan(const Touch& touch) {
  if (!hitTest(touch.location)) return false;
  _highlighted = true;
  // The answer does not matter here; the call lets the trackers start afresh for the new touch.
  isDragged(TouchPhase::Began, touch);
  report(TouchPhase::Began);
  return true;
}

void Widget::onTouchMoved(const Touch& touch) {
  _highlighted = !isDragged(TouchPhase::Moved, touch) && hitTest(touch.location);
  report(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
  // The press effect shrinks a widget, so a finger that has not moved counts as inside.
  const bool inside = touch.location == touch.startLocation ? isVisibleInTree() : hitTest(touch.location);
  // The trackers are asked first, so that they hear of the end even when the finger lifts outside.
  const bool clicked = !isDragged(TouchPhase::Ended, touch) && inside;
  _highlighted = false;
  if (clicked) onClick();
  report(clicked ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Widget::onTouchCancelled(const Touch& touch) {
  isDragged(TouchPhase::Cancelled, touch);
  _highlighted = false;
  report(TouchPhase::Cancelled);
}

bool Widget::isDragged(TouchPhase phase, const Touch& touch) {
  bool dragged = false;
  // Goes on after one has answered true, since the others must see the phase too. The RefPtr keeps
  // a node alive while its tracker runs handlers that may remove it.
  for (RefPtr<Node> node = this; node; node = node->getParent()) {
    auto* widget = dynamic_cast<Widget*>(node.get());
    if (widget && widget->_touchEnabled && widget->trackDrag(phase, touch)) dragged = true;
  }
  return dragged;
}

void Widget::report(TouchPhase type) {
  // A copy, since the handler may replace itself.
  if (const TouchHandler handler = _handler) handler(this, type);
}

}  // namespace engine::ui
