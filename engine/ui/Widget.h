#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine::ui {

// A node that takes touches; anchored at its middle. A touch-enabled widget swallows the
// touches that begin on it. It reports Ended only for a release inside, else Cancelled.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(Ref* sender, TouchPhase type)>;

  Widget() { setAnchorPoint({0.5f, 0.5f}); }

  bool isTouchEnabled() const { return _touchEnabled; }
  void setTouchEnabled(bool enabled);
  // Replaces the handler.
  void setTouchHandler(TouchHandler handler) { _handler = std::move(handler); }
  // A dimmed widget still takes touches.
  bool isBright() const { return _bright; }
  void setBright(bool bright) { _bright = bright; }
  // A finger is down on it.
  bool isHighlighted() const { return _highlighted; }

 protected:
  // Answers true to claim the touch.
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchMoved(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  virtual void onTouchCancelled(const Touch& touch);
  // A release inside, just before the handler hears of it.
  virtual void onClick() {}
  // Sees the touches on this widget and on the widgets inside it. Answers true once the
  // touch has become a drag, which then cannot end as a click.
  virtual bool trackDrag(TouchPhase, const Touch&) { return false; }

 private:
  bool isDragged(TouchPhase phase, const Touch& touch);
  void report(TouchPhase type);

  TouchHandler _handler;
  bool _touchEnabled = false;
  bool _bright = true;
  bool _highlighted = false;
};

}  // namespace engine::ui
