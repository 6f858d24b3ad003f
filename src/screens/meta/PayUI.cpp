#include "screens/meta/PayUI.h"

namespace orvo {

PayUI* PayUI::createOnPage(int page) {
  PayUI* store = create();
  return store && store->onInit(page) ? store : nullptr;
}

bool PayUI::onInit(int page) {
  _page = page;
  return true;
}

void PayUI::onTEnd(Widget* widget) {
  if (widget->getName() != "ExitBtn") return;
  onIn();
  updateUIData(MSG_STORE_CLOSED, 0);
}

}  // namespace orvo
