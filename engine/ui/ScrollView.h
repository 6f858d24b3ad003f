#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

enum class ScrollEvent { Scrolling, ScrollEnded };

// A clipping window on a larger area. Its children are placed in that area; a drag, also
// one that starts on a child, scrolls it and cancels the child's click.
class ScrollView : public Panel {
 public:
  enum class Direction { Vertical, Horizontal };
  using ScrollHandler = std::function<void(Ref* sender, ScrollEvent event)>;

  static ScrollView* create() { return engine::create<ScrollView>(); }
  ScrollView();

  Direction getDirection() const { return _direction; }
  void setDirection(Direction direction) { _direction = direction; }
  void setScrollHandler(ScrollHandler handler) { _onScroll = std::move(handler); }
  void setContentSize(const Size& size) override;
  // Never smaller than the view. Resizing keeps the distance scrolled.
  Size getInnerSize() const;
  void setInnerSize(const Size& size);

  // How far the view is from the top (or left) end, and the most that can be.
  float getScrollDistance() const { return _distance; }
  float getMaxScrollDistance() const;
  // Goes there at once when seconds is 0, else in an eased glide. Targets are clamped.
  void scrollTo(float distance, float seconds = 0);
  void scrollToPercent(float percent, float seconds = 0) {
    scrollTo(getMaxScrollDistance() * percent / 100, seconds);
  }

 protected:
  bool trackDrag(TouchPhase phase, const Touch& touch) override;
  // The finger has lifted after a drag.
  virtual void onDragEnd() { notify(ScrollEvent::ScrollEnded); }
  // The component of a size along the direction.
  float along(const Size& size) const { return _direction == Direction::Vertical ? size.height : size.width; }

 private:
  void place(float distance);
  void move(float distance);
  void notify(ScrollEvent event);

  Direction _direction = Direction::Vertical;
  ScrollHandler _onScroll;
  Size _innerSize;
  float _distance = 0;
  bool _dragging = false;
};

}  // namespace engine::ui
