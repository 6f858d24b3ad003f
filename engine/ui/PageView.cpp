/*
 * Steps on through the pages while the scroll distance lies past the midpoint between two starts.
 */
#include "engine/ui/PageView.h"

namespace engine::ui {

int PageView::getCurrentPageIndex() const {
  int page = 0;
  while (page + 1 < getItemCount() && getScrollDistance() > (getItemStart(page) + getItemStart(page + 1)) / 2)
    ++page;
  return page;
}

}  // namespace engine::ui
