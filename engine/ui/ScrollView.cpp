/*
 * Scrolls by shifting the children as a whole: each change of the distance goes through one step
 * that clamps it and sets the shift. Drags and scroll orders share one route, and the handler
 * hears of Scrolling only when the clamped distance has changed.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"

namespace engine::ui {

namespace {

// A finger that strays less than this is still tapping.
constexpr float kDragThreshold = 20;
constexpr int kGlideTag = -100;

}  // namespace

ScrollView::ScrollView() {
  setTouchEnabled(true);
  setClippingEnabled(true);
}

void ScrollView::setContentSize(const Size& size) {
  Panel::setContentSize(size);
  place(_distance);
}

Size ScrollView::getInnerSize() const {
  const Size& view = getContentSize();
  return {std::max(_innerSize.width, view.width), std::max(_innerSize.height, view.height)};
}

void ScrollView::setInnerSize(const Size& size) {
  _innerSize = size;
  place(_distance);
}

float ScrollView::getMaxScrollDistance() const { return along(getInnerSize()) - along(getContentSize()); }

void ScrollView::place(float distance) {
  _distance = std::clamp(distance, 0.f, getMaxScrollDistance());
  // With y growing upward, a view 100 high over content of 300 gives -200, which puts the
  // content's top at the view's top; at the greatest distance, 200, the shift is 0.
  const float topAligned = getContentSize().height - getInnerSize().height;
  setChildShift(_direction == Direction::Vertical ? Vec2(0, topAligned + _distance)
                                                  : Vec2(-_distance, topAligned));
}

void ScrollView::move(float distance) {
  const float before = _distance;
  place(distance);
  if (_distance != before) notify(ScrollEvent::Scrolling);
}

void ScrollView::scrollTo(float distance, float seconds) {
  // A glide under way would otherwise go on pulling towards its own target, against a drag too.
  actions().stopByTag(kGlideTag);
  if (seconds <= 0) return move(distance);
  const float from = _distance, to = std::clamp(distance, 0.f, getMaxScrollDistance());
  auto* glide =
      make<Tween>(seconds, [=](Node&) { return [=](Node&, float t) { move(from + (to - from) * t); }; });
  Action* action =
      act::sequence({glide->eased(Ease::SineOut), act::call([this] { notify(ScrollEvent::ScrollEnded); })});
  action->setTag(kGlideTag);
  runAction(action);
}

bool ScrollView::trackDrag(TouchPhase phase, const Touch& touch) {
  // Dragging up, or to the left, moves further into the content.
  const auto travelSince = [&](const Vec2& from) {
    const Vec2 delta = convertToNodeSpace(touch.location) - convertToNodeSpace(from);
    return _direction == Direction::Vertical ? delta.y : -delta.x;
  };
  if (phase == TouchPhase::Began) return _dragging = false;
  if (phase != TouchPhase::Moved) {
    // Cleared before the hook runs; the old value is the answer, so the release does not count as
    // a click.
    const bool dragged = std::exchange(_dragging, false);
    if (dragged) onDragEnd();
    return dragged;
  }
  // Until the threshold is passed, travel counts from where the touch began: 15 units do nothing,
  // 24 scroll by all 24 at once. After that only the step since the last point counts.
  const float travel = travelSince(_dragging ? touch.previousLocation : touch.startLocation);
  _dragging = _dragging || std::fabs(travel) > kDragThreshold;
  if (_dragging) scrollTo(_distance + travel);
  return _dragging;
}

void ScrollView::notify(ScrollEvent event) {
  if (const ScrollHandler onScroll = _onScroll) onScroll(this, event);
}

}  // namespace engine::ui
