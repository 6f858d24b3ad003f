#pragma once

#include "screens/meta/OfferPopup.h"

namespace orvo {

// Offers the gem package: gems, and no more ads.
class GemPackageUI : public OfferPopup {
 public:
  static GemPackageUI* create() { return engine::create<GemPackageUI>(); }

  bool initUI(const std::string&) override { return RootUI::initUI("ui/GemPackageUI.csb"); }
  void onEnter() override;
  void onTEnd(Widget* widget) override;
};

}  // namespace orvo
