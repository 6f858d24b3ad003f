/*
 * Lays the children out in a row or column with a margin between them, and turns item indexes into
 * scroll distances. Child order is list order, which the item lookup, the start distances and the
 * layout all rely on. Changes of size, margin or items end in a new layout.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

void ListView::setContentSize(const Size& size) {
  ScrollView::setContentSize(size);
  refresh();
}

void ListView::setItemsMargin(float margin) {
  _margin = margin;
  refresh();
}

Node* ListView::getItem(int index) const {
  return index >= 0 && index < getItemCount() ? getChildren()[index].get() : nullptr;
}

void ListView::insertItem(Node* item, int index) {
  // An item's z order is its index, which keeps the children in list order.
  index = std::clamp(index, 0, getItemCount());
  int position = 0;
  for (const auto& other : Children(getChildren())) {
    // Opens a gap at the index: inserting at 1 into three items keeps 0 and moves 1 and 2 to 2 and
    // 3.
    other->setLocalZOrder(position < index ? position : position + 1);
    ++position;
  }
  addChild(item, index);
  refresh();
}

void ListView::removeItem(int index) {
  removeChild(getItem(index));
  refresh();
}

float ListView::getItemStart(int index) const {
  float start = 0;
  for (int i = 0; i < index; ++i) start += along(getItem(i)->getContentSize()) + _margin;
  return start;
}

void ListView::refresh() {
  const bool vertical = getDirection() == Direction::Vertical;
  // The start past the last item includes a margin after it, taken off here: two items of 50 with
  // margin 10 give 120 - 10 = 110.
  const float length = getItemStart(getItemCount()) - _margin;
  setInnerSize(vertical ? Size(0, length) : Size(length, 0));

  Vec2 topLeft(0, getInnerSize().height);
  for (const auto& item : getChildren()) {
    const Size& size = item->getContentSize();
    const Vec2& anchor = item->getAnchorPoint();
    item->setPosition(topLeft + Vec2(size.width * anchor.x, size.height * (anchor.y - 1)));
    topLeft += vertical ? Vec2(0, -size.height - _margin) : Vec2(size.width + _margin, 0);
  }
}

void ListView::scrollToItem(int index, float seconds, float fraction, float viewFraction) {
  const Node* item = getItem(index);
  if (!item) return;
  // With both fractions 0.5, an item of 40 starting at 200 in a view of 100 gives 200 + 20 - 50 =
  // 170.
  scrollTo(
      getItemStart(index) + along(item->getContentSize()) * fraction - along(getContentSize()) * viewFraction,
      seconds);
}

}  // namespace engine::ui
