#pragma once

#include "framework/RootUI.h"

namespace orvo {

// Base of the offer popups. Closing tells the opener MSG_CLOSED as the close animation starts,
// and "ExitBtn" closes. Buying is left to the purchase service, which shows the outcome; the
// popup stays open whatever it is.
class OfferPopup : public RootUI {
 public:
  void onIn() override;
  void onTEnd(Widget* widget) override;

 protected:
  OfferPopup() : RootUI(PressEffect::On) {}
};

}  // namespace orvo
