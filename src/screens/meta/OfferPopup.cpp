/*
 * Reports the close, then runs the base's; "ExitBtn" takes that path too.
 */
#include "screens/meta/OfferPopup.h"

namespace orvo {

void OfferPopup::onIn() {
  updateUIData(MSG_CLOSED, 0);
  RootUI::onIn();
}

void OfferPopup::onTEnd(Widget* widget) {
  if (widget->getName() == "ExitBtn") onIn();
}

}  // namespace orvo
