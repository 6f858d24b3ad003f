#pragma once

#include "screens/meta/OfferPopup.h"

namespace orvo {

// A gift popup whose item buttons only report to the statistics. Nothing opens it, so it has
// no create().
class GiftUI : public OfferPopup {
 public:
  bool initUI(const std::string&) override { return RootUI::initUI("ui/GiftUI.csb"); }
  void onEnter() override;
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
