#pragma once

#include "engine/ui/ListView.h"

namespace engine::ui {

// A horizontal list that settles on the nearest page when a drag ends.
class PageView : public ListView {
 public:
  static PageView* create() { return engine::create<PageView>(); }
  PageView() { setDirection(Direction::Horizontal); }

  // The page nearest to the view's start; 0 when there are none.
  int getCurrentPageIndex() const;
  void scrollToPage(int index) { scrollToItem(index, kTurnSeconds); }

 protected:
  void onDragEnd() override { scrollToPage(getCurrentPageIndex()); }

 private:
  static constexpr float kTurnSeconds = 0.3f;
};

}  // namespace engine::ui
