#pragma once

#include "engine/ui/ScrollView.h"

namespace engine::ui {

// A scroll view that lines its children (the items) up from the top, or from the left.
class ListView : public ScrollView {
 public:
  static ListView* create() { return engine::create<ListView>(); }

  void setContentSize(const Size& size) override;
  void setItemsMargin(float margin);

  int getItemCount() const { return static_cast<int>(getChildren().size()); }
  // Null for an index outside the list.
  Node* getItem(int index) const;
  // An index past the end appends.
  void insertItem(Node* item, int index);
  void pushBackItem(Node* item) { insertItem(item, getItemCount()); }
  // An index outside the list removes nothing.
  void removeItem(int index);
  // Lines the items up again, for when their sizes have changed.
  void refresh();

  // Brings the point `fraction` of the way along the item (0 its start, 0.5 its middle) to
  // the same point of the view, or to the point `viewFraction` of the way along it, as far as
  // the list can scroll.
  void scrollToItem(int index, float seconds, float fraction = 0) {
    scrollToItem(index, seconds, fraction, fraction);
  }
  void scrollToItem(int index, float seconds, float fraction, float viewFraction);
  void jumpToItem(int index, float fraction = 0) { scrollToItem(index, 0, fraction); }
  void jumpToItem(int index, float fraction, float viewFraction) {
    scrollToItem(index, 0, fraction, viewFraction);
  }

 protected:
  // The distance from the start of the list to the start of the item.
  float getItemStart(int index) const;

 private:
  float _margin = 0;
};

}  // namespace engine::ui
